/*
 * Gets the remote configuration by HTTP or from a "config" event and answers look-ups by key. Both
 * ways lead through Adopt, which stores the values in fetched_ and in the kept file. Value does
 * not see them until Activate has copied them to active_, and falls back on the defaults for a key
 * that is missing there.
 */
#include "kits/cloud/desktop/desktop_config.h"

#include "engine/clock.h"
#include "engine/files.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/desktop/cloud_socket.h"
#include "kits/cloud/desktop/server_calls.h"

namespace {

constexpr auto kKeptFile = "remote_config.json";

}  // namespace

DesktopConfig::DesktopConfig(CloudSocket& socket) {
  const auto kept = DataFolder::IsOpen() ? ReadFile(DataFolder::Path(kKeptFile)) : std::nullopt;
  if (kept) fetched_ = FromJsonText<Fetched>(*kept).value_or(Fetched());
  socket.EventReceived.Subscribe(this, [this](const Json& event) {
    if (TextMember(event, "event") == "config") Updated.Raise(Adopt(Member(event, "values")));
  });
}

void DesktopConfig::Fetch(KitCallback<> done) {
  const qint64 now = Clock::UnixMs();
  // With an interval of 3,600,000 ms, values adopted 1,000,000 ms ago are still fresh and no
  // request is sent. A time later than now, left by a clock that was set back, does not count as
  // fresh.
  if (fetched_.unixMs <= now && fetched_.unixMs > now - settings_.minimum_fetch_interval_ms) {
    return MainQueue::Answer(done, KitResult<>());
  }
  const auto answer = [this, done](const HttpReply& reply) {
    done(reply.Succeeded() ? Adopt(ParseJson(reply.body).value_or(Json()))
                           : KitResult<>::Fault(FailureText(reply)));
  };
  Http::Send(
      {.url = CloudApp::Endpoint("config"), .timeout_seconds = settings_.fetch_timeout_ms / 1000.0},
      {this, answer});
}

QString DesktopConfig::Value(const QString& key) const {
  for (const ConfigTable* table : {&active_, &defaults_}) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  return {};
}

KitResult<> DesktopConfig::Adopt(const Json& values) {
  const auto table = values.is_object() ? FromJson<ConfigTable>(values) : std::nullopt;
  if (!table) return KitResult<>::Fault("The configuration could not be read.");
  // Reached only with a readable table, so bad values leave the last good ones in place. A push
  // restarts the fetch interval as well.
  fetched_ = {Clock::UnixMs(), *table};
  if (DataFolder::IsOpen()) ReplaceFile(DataFolder::Path(kKeptFile), ToJsonText(fetched_).toUtf8());
  return {};
}
