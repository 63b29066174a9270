/*
 * Builds a JSON entry for each event, user id or property and appends it to one shared journal;
 * the two ids are simply returned.
 */
#include "kits/analytics.h"

#include "engine/clock.h"
#include "kits/installation.h"
#include "kits/journal.h"

namespace {

constexpr auto kJournal = "analytics.jsonl";

}  // namespace

void Analytics::LogEvent(const QString& name, const AnalyticsParameters& parameters) {
  Json entry = {{"event", ToJson(name)}};
  for (const AnalyticsParameter& parameter : parameters) {
    // The "parameters" object appears only if there is at least one, and a repeated name keeps its
    // last value.
    entry["parameters"][parameter.name.toStdString()] =
        std::visit([](const auto& value) { return ToJson(value); }, parameter.value);
  }
  AppendToJournal(kJournal, entry);
}

void Analytics::LogScreenView(const QString& screen_name) {
  if (!screen_name.isEmpty()) LogEvent("screen_view", {{"screen_name", screen_name}});
}

void Analytics::SetUserId(const QString& user_id) {
  AppendToJournal(kJournal, {{"user_id", ToJson(user_id)}});
}

void Analytics::SetUserProperty(const QString& name, const QString& value) {
  AppendToJournal(kJournal, {{"property", ToJson(name)}, {"value", ToJson(value)}});
}

QString Analytics::InstanceId() { return Installation::AnalyticsId(); }

qint64 Analytics::SessionId() {
  // Worked out on the first call and then kept, so later clock changes cannot alter it: at Unix
  // second 1,000 after running 40 seconds, it is 960.
  static const qint64 began = Clock::UnixMs() / 1000 - static_cast<qint64>(Clock::RealTime());
  return began;
}
