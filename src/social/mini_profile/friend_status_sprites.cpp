/*
 * Turns a player's friendship status into a button with a caption and one pending action, and a
 * player's presence into a coloured word. UpdateState remembers the record and puts an action in
 * onTap_; Tap runs it, and the action sends its request with the button off. The reply changes the
 * record, which its handler keeps alive, and redraws the button if Shows finds the same record
 * still up. A made-up profile has no record and sends no request: its tap only changes the button
 * and the match's seat.
 */
#include "social/mini_profile/friend_status_sprites.h"

#include "account/player/pelmora_player.h"
#include "engine/text.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "game/seats/player.h"
#include "social/friend_list/friend_list_section.h"
#include "social/friends/friend_list_manager.h"
#include "social/mini_profile/match_seats.h"

namespace {

// Codes that arrive through the success handlers, so such a reply can still be a refusal.
// AddFriend has worked on kRequestSent and AcceptRequest on kAccepted; kLimitReached is looked for
// in both.
constexpr int kRequestSent = 201;
constexpr int kAccepted = 200;
constexpr int kLimitReached = 216;
constexpr int kArabic = 1;

void Say(const QString& key) {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(key));
}

void SayError() { Say("General-Error-Occurred-Title"); }

QString UnfriendQuestion(const QString& name) {
  const QString shown = IsolateName(FixRtlLetters(name));
  return Language::Current() == kArabic ? " هل تريد إزالة\n" + shown + "\nمن قائمة اصدقائك؟"
                                        : "Unfriend " + shown;
}

}  // namespace

// Clears the action left by the state before, so a caller must set onTap_ after this call, not
// ahead of it. It leaves interactable alone; the callers set that themselves.
void FriendStatusSprites::ShowState(FriendStatus status, const QString& captionKey) {
  set_state(int(status));
  set_ButtonCaption(Translation::Get(captionKey));
  onTap_ = nullptr;
}

// Compares the record object, not the user id. Two openings of one player with separate records
// count as different, so a reply to the first leaves the second's button alone. Once
// UpdateFakeProfile has reset shown_, lock() gives null and no handler's record matches.
bool FriendStatusSprites::Shows(const std::shared_ptr<PlayerMiniProfile>& record) const {
  return shown_.lock() == record;
}

void FriendStatusSprites::UpdateState(std::shared_ptr<PlayerMiniProfile> record) {
  shown_ = record;
  set_interactable(true);
  switch (record->FriendshipStatus.Status) {
    case FriendStatus::Default:
      ShowState(FriendStatus::Default, "Add-Friend");
      // The action holds the record itself, while shown_ is only a weak reference, so the record
      // lives at least until ShowState drops the action.
      onTap_ = [this, record] { Add(record); };
      break;
    case FriendStatus::Friends:
      ShowState(FriendStatus::Friends, "Remove-Friend");
      onTap_ = [this, record] { Remove(record); };
      break;
    case FriendStatus::RequestSent:
      ShowState(FriendStatus::RequestSent, "Request-Sent");
      set_interactable(false);
      break;
    case FriendStatus::RequestRecieved:
      ShowState(FriendStatus::RequestRecieved, "Accept-Request");
      onTap_ = [this, record] { Accept(record); };
      break;
    case FriendStatus::Blocked:
      // Kept from an earlier opening, the button would befriend or unfriend another player.
      ShowState(FriendStatus::Default, "Add-Friend");
      set_interactable(false);
      break;
  }
}

void FriendStatusSprites::Tap() {
  if (interactable() && onTap_) onTap_();
}

void FriendStatusSprites::Add(std::shared_ptr<PlayerMiniProfile> record) {
  set_interactable(false);
  FriendListManager::AddFriend(record->UserId, Bind([this, record](int code) {
                                 if (code == kRequestSent)
                                   record->FriendshipStatus.Status = FriendStatus::RequestSent;
                                 // A sent request shows its caption, and a tap on it does nothing.
                                 if (Shows(record) && code == kRequestSent) UpdateState(record);
                                 // After a refusal the Add action is still in onTap_, so the
                                 // player can try again. After kRequestSent, ShowState has already
                                 // emptied it.
                                 if (Shows(record)) set_interactable(true);
                                 Say(code == kRequestSent    ? "Friend-Request-Sent"
                                     : code == kLimitReached ? "Friends-Limit-Reached"
                                                             : "General-Error-Occurred-Title");
                               }),
                               Bind([this, record](SocialNetwork::ErrorCode) {
                                 if (Shows(record)) set_interactable(true);
                                 SayError();
                               }));
}

void FriendStatusSprites::Remove(std::shared_ptr<PlayerMiniProfile> record) {
  set_interactable(false);
  GenericPopUp::SimpleMessagePopUp()
      .SetMessage(UnfriendQuestion(record->DisplayName))
      .SetType(ButtonType::TwoButtons)
      .SetBackBackable(false)
      .OnCancel(Translation::Get("Cancel"), Bind([this, record] {
                  // The question was opened with the button off, so cancelling has to turn it on;
                  // onTap_ still holds Remove.
                  if (Shows(record)) set_interactable(true);
                }))
      .OnSubmit(Translation::Get("Submit"), Bind([this, record] {
                  FriendListManager::RemoveFriend(record->UserId, Bind([this, record] {
                                                    record->FriendshipStatus.Status =
                                                        FriendStatus::Default;
                                                    if (Shows(record)) UpdateState(record);
                                                    // The local count is lowered here without waiting
                                                    // for fresh stats; the floor keeps 0 at 0, while 5
                                                    // becomes 4.
                                                    PelmoraPlayer::Stats().Friends = std::max(
                                                        0, PelmoraPlayer::Stats().Friends - 1);
                                                    Say("Friend-Removed");
                                                  }),
                                                  Bind([this, record](SocialNetwork::ErrorCode) {
                                                    if (Shows(record)) set_interactable(true);
                                                    SayError();
                                                  }));
                }))
      .Show();
}

// A refused answer leaves the button off until the popup opens again: the request may be gone.
void FriendStatusSprites::Accept(std::shared_ptr<PlayerMiniProfile> record) {
  set_interactable(false);
  FriendListManager::AcceptRequest(
      record->FriendshipStatus.RequestId, Bind([this, record](int code) {
        if (code != kAccepted)
          return Say(code == kLimitReached ? "Friends-Limit-Reached"
                                           : "General-Error-Occurred-Title");
        // Set before AddNewFriend gets the record, so the list receives a player already marked as
        // a friend.
        record->FriendshipStatus.Status = FriendStatus::Friends;
        // The new friend is listed at once, and so offered by the invitation screens, which
        // read the friends list rather than fetching it.
        if (auto* friends = FriendListSection::Instance()) friends->AddNewFriend(*record);
        if (Shows(record)) UpdateState(record);
        Say("Request-Accepted");
      }),
      Bind([this, record](SocialNetwork::ErrorCode) {
        // A failed call, unlike a refusal, leaves Accept ready for another tap.
        if (Shows(record)) set_interactable(true);
        SayError();
      }));
}

void FriendStatusSprites::UpdateFakeProfile(int status, int playerIndex) {
  // Replies still on their way for a real player must not redraw the button now.
  shown_.reset();
  if (status == int(FriendStatus::RequestSent)) {
    ShowState(FriendStatus::RequestSent, "Request-Sent");
    set_interactable(false);
  } else if (status == int(FriendStatus::Default)) {
    ShowState(FriendStatus::Default, "Add-Friend");
    set_interactable(true);
    onTap_ = [this, playerIndex] {
      set_interactable(false);
      UpdateFakeProfile(int(FriendStatus::RequestSent), playerIndex);
      Say("Friend-Request-Sent");
    };
  }
  // Both the opening and the call made by a tap pass here, so the seat is told of the sent status
  // as well as of the one it opened with. Outside a match there is no seat to tell.
  if (MatchSeats* match = MatchSeats::Current()) match->SetSeatStatus(playerIndex, status);
}

// The three room states share one text and colour. There is no default case, so a state without a
// case here would keep the text and colour of the call before.
void OnlineBadge::UpdateStatus(SocialNetwork::PlayerState status) {
  using State = SocialNetwork::PlayerState;
  const bool arabic = Language::Current() == kArabic;
  switch (status) {
    case State::InFriendlyRoom:
    case State::InCompetitiveRoom:
    // Waiting for a match to start is being in a room too; left as it was, the badge would
    // show the presence of the player shown before.
    case State::WaitingForToGameStart:
      set_StatusText(arabic ? FixRtlLetters("في غرفة") : "In Room");
      set_color(FeedbackManager::InRoomColor);
      break;
    case State::Online:
      set_StatusText(arabic ? FixRtlLetters("أونلاين") : "Online");
      set_color(FeedbackManager::OnlineColor);
      break;
    case State::Offline:
      set_StatusText(arabic ? FixRtlLetters("أوفلاين") : "Offline");
      set_color(FeedbackManager::OfflineColor);
      break;
  }
}
