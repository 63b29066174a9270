/*
 * Fills a pooled row from a player's profile and sends the player's answer to a friend request. A
 * press on accept or reject remembers the request id, swaps the buttons for the spinner and sends.
 * The reply compares that id with the one the row shows by then, because the pool may have given
 * the row to another player meanwhile. That comparison decides only what happens to the row: the
 * toasts, the friend count and the list of notified requests are dealt with either way.
 */
#include "social/friend_list/friend_element.h"

#include "account/player/pelmora_player.h"
#include "engine/find.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "social/friends/friend_list_manager.h"
#include "social/friends/friend_requests_manager.h"
#include "social/social_links.h"

namespace {

constexpr int kAccepted = 200;
constexpr int kLimitReached = 216;

void Fail(const QString& key) {
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get(key));
}

}  // namespace

void FriendElement::SetFriendElement(const QString& displayName, const PlayerMiniProfile& profile,
                                     const QString& requestId, Kind kind) {
  profile_ = profile;
  set_kind(kind);
  set_UserId(profile.UserId);
  set_PlayerId(profile.PlayerId);
  set_AvatarUrl(profile.AvatarUrl);
  set_HasSeasonPass(profile.HasSeasonPass());
  // A name goes to a plain-text label: whatever looks like markup in it is shown as typed.
  set_Name(FixRtlLetters(displayName));
  set_RequestId(requestId);
  setObjectName("Friend_" + profile.UserId);
  // A reused row may still hold the hidden, disabled buttons of an answer that was refused.
  set_Loading(false);
  set_ButtonsShown(true);
  set_ButtonsInteractable(true);
  set_StatusBadgeShown(kind != Kind::Result);
  SetIsOnline(profile.State);
}

void FriendElement::SetIsOnline(SocialNetwork::PlayerState state) {
  set_State(int(state));
  set_IsOnline(state != SocialNetwork::PlayerState::Offline);
}

QString FriendElement::AcceptedText(const QString& displayName, bool arabic) {
  const QString firstWord = displayName.section(' ', 0, 0);
  return arabic ? IsolateName(firstWord) + " أصبح صديقًا!" : firstWord + " is now a friend!";
}

// ButtonsInteractable is more than a look: AcceptButton and RemoveButton test it, so a busy row
// takes no second answer.
void FriendElement::SetBusy(bool busy) {
  set_Loading(busy);
  set_ButtonsShown(!busy);
  set_ButtonsInteractable(!busy);
}

void FriendElement::AcceptButton() {
  const QString requestId = RequestId();
  // A row without a request, such as a friend's or a search result's, stops here, and so does a
  // second press while the first answer is on its way.
  if (requestId.isEmpty() || !ButtonsInteractable()) return;
  SetBusy(true);
  // Copied now, since profile_ may describe somebody else by the time the reply comes.
  const PlayerMiniProfile sender = profile_;
  const int before = PelmoraPlayer::Stats().Friends;
  FriendListManager::AcceptRequest(requestId,
                                   {this,
                                    [this, requestId, sender, before](int status) {
                                      if (status == kAccepted) {
                                        return Befriend(requestId, sender, before);
                                      }
                                      // A reply that arrives can still be a refusal: 216 gets the
                                      // text about the friends limit, and other statuses than 200
                                      // get the general one. Both leave the buttons hidden,
                                      // whereas a call that failed brings them back for another
                                      // try.
                                      Refused(requestId, status == kLimitReached
                                                             ? "Friends-Limit-Reached"
                                                             : "General-Error-Occurred-Title");
                                    }},
                                   {this, [this, requestId](SocialNetwork::ErrorCode) {
                                      if (Shows(requestId)) SetBusy(false);
                                      Fail("General-Error-Occurred-Title");
                                    }});
}

void FriendElement::Befriend(const QString& requestId, const PlayerMiniProfile& sender,
                             int friendsBefore) {
  if (Shows(requestId)) {
    set_Loading(false);
    SetActive(false);
  }
  FeedbackManager::Instance()->ShowSuccess(Feedback::Profile,
                                           AcceptedText(sender.DisplayName, Language::IsArabic()));
  // Elsewhere than in the menu there is no friends list to show the new friend in.
  if (Scenes::Current() == SceneId::Main && onAccepted) onAccepted(sender);
  // The server's own count is published after its answer, but may still reach this client first:
  // then it already holds the new friend.
  if (PelmoraPlayer::Stats().Friends == friendsBefore) {
    // With 12 friends when the request was sent, a count still at 12 is raised to 13 here; one
    // that already reads 13 is left alone, or the friend would count twice.
    ++PelmoraPlayer::Stats().Friends;
    PelmoraPlayer::PlayerStatsUpdated.Raise();
  }
  if (auto* requests = FriendRequestsManager::Instance()) {
    std::erase(requests->RequestsNotified, requestId);
  }
}

// The buttons stay away until the list is made again: the same answer would come back.
void FriendElement::Refused(const QString& requestId, const QString& key) {
  if (Shows(requestId)) set_Loading(false);
  Fail(key);
}

// Follows the same steps as accepting, but success is silent: the row goes away, and neither the
// friend count nor the friends list changes. If the row shows another request by then, a
// successful reply has nothing left to do.
void FriendElement::RemoveButton() {
  const QString requestId = RequestId();
  if (requestId.isEmpty() || !ButtonsInteractable()) return;
  SetBusy(true);
  FriendListManager::RejectRequest(requestId,
                                   {this,
                                    [this, requestId] {
                                      if (!Shows(requestId)) return;
                                      set_Loading(false);
                                      SetActive(false);
                                    }},
                                   {this, [this, requestId](SocialNetwork::ErrorCode) {
                                      if (Shows(requestId)) SetBusy(false);
                                      Fail("General-Error-Occurred-Title");
                                    }});
}

void FriendElement::ProfileButton() { SocialLinks::ShowCard(UserId()); }

void FriendElement::SendGiftButton() { SocialLinks::ShowCardGifts(UserId()); }
