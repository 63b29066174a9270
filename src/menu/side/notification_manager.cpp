/*
 * Gathers notices from the menu link and from cloud messages, and keeps the unread count across
 * scene loads. AddNotification lists a notice when the side menu exists and otherwise delays it
 * until the main scene loads. Count changes are published to the nav bar and the menu through
 * SetNotificationCounter, except while a toast is up, when the number is raised silently and
 * published after the toast. Guild notices use the keyed counting methods, which change the count
 * without adding a row here.
 */
#include "menu/side/notification_manager.h"

#include "account/player/pelmora_player.h"
#include "backend/cloud_messaging.h"
#include "base/social/player_mini_profile.h"
#include "engine/json.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/string_extension.h"
#include "menu/nav/nav_bar.h"
#include "menu/notifications/mission_progress_popup.h"
#include "menu/side/sidebar_menu.h"
#include "social/mini_profile/mini_profile.h"

namespace {

struct NewFriendPush {
  PlayerMiniProfile Profile;
  RECORD(NewFriendPush, Profile)
};

void ShowMiniProfile(const QString& userId) {
  MiniProfile* popup = MiniProfile::Current();
  if (popup && !userId.isEmpty()) popup->Show(userId);
}

}  // namespace

void NotificationManager::OnCreate() {
  // The hook captures nothing and looks the manager up on each call, so it does nothing once the
  // manager has been destroyed.
  MenuLinks::AddNotice = [](const QString& text, Type type, VoidCallback onClick,
                            const QString& key) {
    if (NotificationManager* notices = Instance()) {
      notices->AddNotification(text, type, onClick, key);
    }
  };
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) { OnSceneLoaded(scene); });
  CloudMessaging::OnMessageRecieved.Subscribe(
      this, [this](const QString&, const QString& body, const CloudMessaging::Data& data) {
        OnMessageRecieved(FixRtlLetters(body), data);
      });
}

void NotificationManager::OnSceneLoaded(SceneId scene) {
  if (scene == SceneId::SignIn) return Destroy();
  if (scene != SceneId::Main) return;
  // The newly loaded bar and menu know nothing of the count kept from before, so it is published
  // to them first.
  SetNotificationCounter(counter_);
  // The list is emptied before the loop, since AddNotification may append to it again if there is
  // still no menu.
  for (const Notification& notice : std::exchange(DelayedNotifications, {})) {
    AddNotification(notice.Text, notice.type, notice.onClick, notice.key);
  }
}

void NotificationManager::AddNotification(const QString& text, Type type, VoidCallback onClick,
                                          const QString& key) {
  const Notification notice{text, type, std::move(onClick), key};
  SidebarMenu* menu = SidebarMenu::Instance();
  if (!menu) {
    // Among the delayed notices a later one replaces an earlier one with the same key and goes to
    // the end of the queue.
    if (!key.isEmpty())
      std::erase_if(DelayedNotifications,
                    [&](const Notification& delayed) { return delayed.key == key; });
    return DelayedNotifications.push_back(notice);
  }

  if (!key.isEmpty()) {
    // The pointer is null for a new key and for a row that has been destroyed, so Delete reaches
    // only a living row.
    if (NotificationElement* earlier = keyed_[key]) earlier->Delete();
  }
  auto* row = menu->Add<NotificationElement>(notice);
  if (!key.isEmpty()) keyed_[key] = row;
  menu->notificationElements()->Insert(0, row);
  FeedbackManager::PlayHaptic(Haptic::Medium);
  // A friendly invite is counted at once and gets no toast.
  if (type == Type::FriendlyInvite) {
    SetNotificationCounter(counter_ + 1);
  } else if (menu->notificationPopUp()->shown()) {
    ++counter_;  // The badge follows when the toast has gone.
  } else {
    // The callback reads the count when the toast has gone. With 3 unread, a toast for one notice
    // and a second arriving meanwhile, the count goes silently to 4 and then to 5, which is
    // published.
    menu->notificationPopUp()->Show(notice, Bind([this] { SetNotificationCounter(counter_ + 1); }));
  }
}

void NotificationManager::SetNotificationCounter(int count) {
  counter_ = std::max(count, 0);
  if (NavBar* bar = NavBar::Instance()) bar->set_notificationCount(counter_);
  if (SidebarMenu* menu = SidebarMenu::Instance()) menu->set_unread(counter_);
}

bool NotificationManager::CountOnce(const QString& key) {
  // The key's presence decides, not its value, so a notice that was uncounted is not counted again
  // here.
  if (counted_.contains(key)) return false;
  counted_[key] = true;
  SetNotificationCounter(counter_ + 1);
  return true;
}

void NotificationManager::Count(const QString& key) {
  // A new key starts as false and is counted. From 2, Count gives 3, a second Count leaves 3, and
  // after Uncount it can count again.
  bool& counted = counted_[key];
  if (counted) return;
  counted = true;
  SetNotificationCounter(counter_ + 1);
}

void NotificationManager::Uncount(const QString& key) {
  auto found = counted_.find(key);
  if (found == counted_.end() || !found->second) return;
  // The key stays in the map as false, so CountOnce still remembers it and a second Uncount
  // changes nothing.
  found->second = false;
  SetNotificationCounter(counter_ - 1);
}

void NotificationManager::OnMessageRecieved(const QString& body, const CloudMessaging::Data& data) {
  // Messages that arrive in the main scene are dropped here, as are those without a type.
  if (Scenes::Current() == SceneId::Main || !data.contains("Type")) return;
  const QString& type = data.at("Type");
  if (type == "New-Friend" && data.contains("FriendProfile")) {
    AddNewFriend(body, data.at("FriendProfile"));
  } else if ((type == "New-Like" || type == "OnlineFriend") && data.contains("otherUserId")) {
    // The id is copied into the callback, because the tap comes long after the message data is
    // gone.
    AddNotification(body, Type::Like, Bind([id = data.at("otherUserId")] { ShowMiniProfile(id); }));
  }
  if (type == "MissionProgress" && data.contains("ProgressData")) {
    const auto record =
        FromJsonText<MissionProgressPopup::MissionProgressData>(data.at("ProgressData"));
    if (!record)
      return VlDebugLogger::General().LogError(
          "[NotificationManager]: a mission notice could not be read");
    MissionProgressPopup::Instance()->Enqueue(*record);
  }
}

void NotificationManager::AddNewFriend(const QString& body, const QString& profile) {
  // The profile is kept as text and read at each tap. The flag lives in the callback, so the first
  // tap raises the friend count and later ones only open the profile.
  AddNotification(body, Type::FriendRequestApproved, Bind([profile, counted = false]() mutable {
                    const auto push = FromJsonText<NewFriendPush>(profile);
                    if (push) ShowMiniProfile(push->Profile.UserId);
                    if (!std::exchange(counted, true)) ++PelmoraPlayer::Stats().Friends;
                  }));
}
