/*
 * Opens behind a loading veil, refreshes the known friends and lists those who are online. An
 * invitation names its friend by row index and carries the room of the current session. The row is
 * disabled while the request runs, stays so once it is sent, and is enabled again if sending
 * fails.
 */
#include "room/invites/invite_friend_panel.h"

#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/lobby/online_friends.h"
#include "social/friend_list/friend_list_section.h"
#include "social/game_invites/game_invites.h"

namespace {
constexpr double kVeilAlpha = 0.85;
}  // namespace

void InviteFriendPanel::Show() {
  Open();
  set_loading(true);
  GenericPopUp::ShowLoading(kVeilAlpha);
  FriendListSection::RefreshKnownFriends(Bind([this] {
    GenericPopUp::HideLoading();
    Fill();
  }));
}

void InviteFriendPanel::Fill() {
  set_loading(false);
  set_friends(OnlineFriendRows());
}

void InviteFriendPanel::Invite(int row) {
  const QVariantList rows = friends();
  if (row < 0 || row >= rows.size()) return;
  // The room that the session holds, whatever setup a match before it left behind.
  const RoomSession& session = ColyseusManager::Instance()->Session();
  // Both conditions are needed: the session must have been entered as a friendly one, and the
  // connection must be in a room now.
  if (!session.entry().Friendly() || !ColyseusWrapper::IsInRoom()) return;
  set_friends(WithRowInteractable(rows, row, false));
  const QString userId = rows[row].toMap()["userId"].toString();
  const auto sent = [] {
    FeedbackManager::Instance()->ShowSuccess(Feedback::RequestSent,
                                             Translation::Get("Invitation-Sent-Success"));
  };
  // A failure edits the list as it stands by then, not the copy taken above, so rows disabled in
  // the meantime stay disabled.
  const GameInvites::CheckPlayerStateResult notSent{
      this, [this, row](SocialNetwork::PlayerState) {
        FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                 Translation::Get("Invitation-Sent-Failure"));
        set_friends(WithRowInteractable(friends(), row, true));
      }};
  GameInvites::SendFriendlyInvite(userId, session.room(), Bind(sent), notSent);
}
