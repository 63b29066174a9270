/*
 * Builds the news carousel from the published messages and moves between its banners. OnStart
 * builds from the remote configuration and, after a delay, queues the panel if something was new;
 * CheckNews builds from the database instead. The popup queue's hold is kept from opening until
 * closing begins. `position` is where the carousel stands, in pages, and `currentIndex` the banner
 * it is heading for.
 */
#include "menu/news/remote_messages.h"

#include "backend/firebase_database_client.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/active_window.h"
#include "base/profile/local_player.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/widgets/animation_curves.h"
#include "menu/news/news_element.h"

namespace {

constexpr auto kSeenKey = "NewsIDs";
constexpr double kAutoOpenDelay = 2.3;
constexpr int kLastQuietLevel = 3;
constexpr double kSwitchSeconds = 0.25;
// Prints only while support has switched on the player's debug logging.
const VlDebugLogger DebugLogger(DebugLoggingLevel::ErrorsOnly, "[RemoteMessages]: ");

bool Display(const RemoteMessage& message) {
  return IsAppVersionWithin(message.MinVersion, message.MaxVersion) &&
         (!message.Timed || IsNowBetween(message.StartDate, message.EndDate));
}

}  // namespace

RemoteMessages::RemoteMessages() : banners_(new ObjectList(this)) {
  // The next popup need not wait for this one to slide away.
  connect(this, &LevelThreePanel::closingChanged, this, [this] {
    if (closing()) turn_.Release();
  });
  // The banners' pictures are large: they are loaded only while the news shows.
  connect(this, &Screen::shownChanged, this, [this] {
    for (int i = 0; i < banners()->count(); ++i) banners()->At<NewsElement>(i)->SetWanted(shown());
  });
}

void RemoteMessages::OnStart() {
  CheckNewsRemoteConfig();
  After(kAutoOpenDelay, [this] {
    // Judged when the delay ends, so news opened by hand in the meantime is not queued. Level 4 is
    // the first that gets it unasked.
    if (newMsg_ && !shown() && LocalPlayer::Level() > kLastQuietLevel) Enqueue();
  });
}

void RemoteMessages::Enqueue() {
  QueuingManager::Instance()->EnqueueHeld(Bind([this](Hold turn) {
    // The player may have opened the news while this waited for its turn.
    if (shown()) return;
    // Kept in a member, since a local hold would end with this callback instead of lasting while
    // the news is open.
    turn_ = std::move(turn);
    Open();
  }));
}

void RemoteMessages::CheckNewsRemoteConfig() {
  DebugLogger.Log("Fetching Remote Messages...");
  if (!RemoteValues::NewsData || RemoteValues::NewsData->messages.empty()) return;
  DebugLogger.Log("Found " + QString::number(RemoteValues::NewsData->messages.size()) +
                  " Messages.");
  Build(RemoteValues::NewsData->messages);
}

void RemoteMessages::CheckNews() {
  const auto loaded = Bind([this](const QString& json) {
    const auto messages = FromJsonText<std::vector<RemoteMessage>>(json);
    messages ? Build(*messages) : Hide();
  });
  FirebaseDatabaseClient::GetRawDataFromLocation({"RemoteMessages-V2"}, loaded, {},
                                                 {.access = DatabaseOptions::Access::Public});
}

void RemoteMessages::Build(const std::vector<RemoteMessage>& messages) {
  if (messages.empty()) return;
  QStringList seen = StoredSettings::GetString(kSeenKey).split(',');
  for (const RemoteMessage& message : messages) {
    // A message skipped here is not marked as seen, so it still counts as new when its time comes.
    if (!message.IsActive || !Display(message)) continue;
    auto* banner = Add<NewsElement>(message);
    // A banner built while the news is open gets no change of `shown` to start its loading.
    banner->SetWanted(shown());
    banners()->Append(banner);
    // Seen messages keep their banner and only fail to count as new. With "a,b" stored, a message
    // "c" sets `newMsg_` and leaves "a,b,c".
    if (seen.contains(message.ID)) continue;
    seen << message.ID;
    newMsg_ = true;
  }
  StoredSettings::SetString(kSeenKey, seen.join(','));
  HasNews.Raise(banners()->count() > 0);
}

void RemoteMessages::SwitchNews(int nextIndex) {
  // Also covers Snap on an empty carousel, which asks for banner 0 of none.
  if (nextIndex < 0 || nextIndex >= banners()->count()) return;
  set_currentIndex(nextIndex);
  Tween::To(position_property(), nextIndex, kSwitchSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

void RemoteMessages::DragTo(double page) {
  // A slide still running would pull the carousel away from the finger.
  Tween::Kill(position_property());
  // The inner maximum keeps the upper bound from falling to -1 without banners, as std::clamp
  // needs its bounds in order.
  set_position(std::clamp(page, 0.0, std::max(banners()->count() - 1.0, 0.0)));
}

// Halfway between two banners, the earlier one wins.
void RemoteMessages::Snap() { SwitchNews(int(std::ceil(position() - 0.5))); }
