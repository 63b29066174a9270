/*
 * Keeps the list of reported messages in the device's settings, decides whether the player may
 * write in the open chats, posts messages through a cloud call and looks up the cosmetics sent
 * with them. The reported list is read from the settings on each use, with no copy in memory, so a
 * report holds from the next lookup on. A post carries the sender's picture, name and two cosmetic
 * indices, and reports back through a success or a failure callback.
 */
#include "social/chat/chat_threads.h"

#include "account/player/pelmora_player.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "app/game_statics.h"
#include "app/item_selection.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "cloud/calls/cloud_call.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"

namespace NewThreadReporting {

namespace {

// A missing setting and one that does not parse both give an empty list.
NewThreadReportingInfo Stored() {
  if (!StoredSettings::HasKey(kSetting)) return {};
  return FromJsonText<NewThreadReportingInfo>(StoredSettings::GetString(kSetting))
      .value_or(NewThreadReportingInfo{});
}

}  // namespace

void Add(const QString& messageId) {
  // The whole list is read, extended and written back; an id added twice is stored twice, which
  // makes no difference to IsReported.
  NewThreadReportingInfo reported = Stored();
  reported.ThreadIds.push_back(messageId);
  StoredSettings::SetString(kSetting, ToJsonText(reported));
}

bool IsReported(const QString& messageId) {
  const NewThreadReportingInfo reported = Stored();
  return std::ranges::find(reported.ThreadIds, messageId) != reported.ThreadIds.end();
}

}  // namespace NewThreadReporting

namespace NewChatThreadsMan {

namespace {

const CloudCall::Wording kWording = {
    .prefix = "",
    .otherStatus =
        "[AddMessageToThread]: An error occurred while adding a new message to thread, error: {0}",
    .error = "An error occurred while sending a 'Add Chat Message' request, error: {0}"};

}  // namespace

bool MayWrite(const QString& levelText) {
  if (Authentication::IsAnonymous()) {
    GenericPopUp::SimpleMessagePopUp()
        .SetTitle(Translation::Get("Guest-Restriction"))
        .SetMessage(Translation::Get("Guest-Restriction-Chat"))
        .SetType(ButtonType::TwoButtons)
        .OnSubmit(Translation::Get("Connect"),
                  {AppOwner(),
                   [] {
                     if (auto* link = LevelThreeParent::Get<LinkedAccountsPopup>()) link->Show();
                   }})
        .OnCancel(Translation::Get("Cancel"))
        .Show();
    return false;
  }
  const auto catalogue = Catalogue::Current;
  // Without a catalogue the level is 0, which holds back nobody whose own level is 0 or more.
  const int unlock = catalogue ? catalogue->UnlockLevels.Chat : 0;
  if (RemoteValues::EnableOnboarding && LocalPlayer::Level() < unlock) {
    GenericPopUp::Notice({}, levelText + QString::number(unlock)).Show();
    return false;
  }
  return true;
}

// Once a run, whichever chat it is posted to.
void NoteFirstPost() {
  // Lives as long as the process, so a restart logs the event again.
  static bool SENT_FIRST_CHAT_MESSAGE = false;
  if (SENT_FIRST_CHAT_MESSAGE) return;
  OnlineManager::LogEvent("sent_first_chat_message");
  SENT_FIRST_CHAT_MESSAGE = true;
}

void AddMessageToThread(const QString& threadId, const QString& message, VoidCallback onComplete,
                        IntegerCallback onFailed) {
  const UserMiniProfile& me = PelmoraPlayer::MiniProfile();
  CloudCall("AddThreadMessage_V3")
      .Worded(kWording)
      .Timeout(60)
      .Field("threadId", threadId)
      .Field("message", message)
      .Field("AvatarUrl", me.AvatarUrl)
      .Field("DisplayName", me.DisplayName)
      .Field("bubbleIndex", ChatLooks::EquippedBubble())
      .Field("fontColorIndex", ChatLooks::EquippedFontColor())
      .GameVersion()
      .On(200, "[AddMessageToThread]: A new message added to thread successfully",
          [onComplete] { onComplete(); })
      .FailWithStatus(onFailed, 0)
      .Send();
}

}  // namespace NewChatThreadsMan

namespace ChatLooks {

// With 5 entries the indices 0 to 4 pass, while -1 and 5 become 0. A count of 0 gives 0 too, so
// the result alone does not prove that an entry exists.
int Checked(int index, int count) { return index >= 0 && index < count ? index : 0; }

namespace {

// Kind names the slot to look in through kKind; an equipped item that the shipped list lacks gives
// a null look and so index 0.
template <class Kind>
int EquippedIndex() {
  const Kind* look =
      Unlockables::Shipped().Find<Kind>(ItemSelection::Current().Equipped(Kind::kKind));
  return look ? look->index : 0;
}

}  // namespace

int EquippedBubble() { return EquippedIndex<BubbleStats>(); }
int EquippedFontColor() { return EquippedIndex<FontColorStats>(); }

}  // namespace ChatLooks
