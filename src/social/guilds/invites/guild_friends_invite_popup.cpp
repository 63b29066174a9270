/*
 * Lists the player's friends outside the guild and lets each be invited, or accepted if they have
 * asked to join. Show builds the rows from the friend list, and each row takes its first state
 * from the friend's own record. Later changes of the guild's requests reach the rows through
 * Reinit, which overrides that state. Invite and Accept put up a loading veil and take it down on
 * success and on failure alike.
 */
#include "social/guilds/invites/guild_friends_invite_popup.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/friends.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/invites/guild_refusals.h"
#include "social/social_links.h"

namespace {

constexpr double kVeil = 0.85;

void Tell(const char* key) {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(key));
}

}  // namespace

void GuildFriendInviteElement::Init(const PlayerMiniProfile& profile) {
  profile_ = profile;
  set_UserId(profile.UserId);
  set_PlayerId(profile.PlayerId);
  set_AvatarUrl(profile.AvatarUrl);
  set_HasSeasonPass(profile.HasSeasonPass());
  set_Name(FixRtlLetters(profile.DisplayName));
  set_filtered(false);
  const QString& guildId = PelmoraPlayer::Stats().GuildId;
  // Invite unless an entry for this guild is found; entries of other guilds are skipped and the
  // first match decides. An entry that is a request came from the friend, so it can be accepted,
  // while an invitation only waits for the friend.
  State state = State::Invite;
  for (const PlayerGuildRequestData& entry : profile.GuildRequests.Data) {
    if (entry.GuildId != guildId) continue;
    state = entry.IsRequest ? State::Accept : State::Pending;
    break;
  }
  SetState(state);
  SetActive(true);
}

// The same choice from the guild's side, matched by user id. Null or no match returns the row to
// Invite, so a declined invitation can be sent again.
void GuildFriendInviteElement::ReinitButtons(const GuildRequests* requests) {
  State state = State::Invite;
  if (requests) {
    for (const GuildRequestData& entry : requests->Data) {
      if (entry.GuildPlayerActionData_.UserId != UserId()) continue;
      state = entry.IsRequest ? State::Accept : State::Pending;
      break;
    }
  }
  SetState(state);
}

// Exactly one of the three buttons shows after this call.
void GuildFriendInviteElement::SetState(State state) {
  set_invite(state == State::Invite);
  set_pending(state == State::Pending);
  set_accept(state == State::Accept);
}

void GuildFriendInviteElement::Invite() {
  // The state is tested first, because GuildIsFull shows a message when it refuses.
  if (!invite() || GuildRefusals::GuildIsFull()) return;
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::GuildInvite(PelmoraPlayer::Stats().GuildId, profile_.DisplayName,
                                   profile_.AvatarUrl, profile_.UserId,
                                   {this,
                                    [this] {
                                      // Pending shows at once, without waiting for the requests
                                      // node to report the invitation.
                                      SetState(State::Pending);
                                      Tell("Invitation-Sent");
                                      GenericPopUp::HideLoading();
                                    }},
                                   {this, [] {
                                      Tell("General-Error-Occurred-Title");
                                      GenericPopUp::HideLoading();
                                    }});
}

void GuildFriendInviteElement::Accept() {
  if (!accept() || GuildRefusals::GuildIsFull()) return;
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::Accept_RejectGuildRequest(PelmoraPlayer::Stats().GuildId,
                                                 profile_.DisplayName, profile_.AvatarUrl,
                                                 profile_.UserId, true,
                                                 {this,
                                                  [this] {
                                                    // The friend is a member now, so none of the three
                                                    // states fits and the row is hidden. ReinitButtons
                                                    // doesn't activate a row, so later changes of the
                                                    // requests leave it hidden.
                                                    set_invite(false);
                                                    set_pending(false);
                                                    set_accept(false);
                                                    SetActive(false);
                                                    GenericPopUp::HideLoading();
                                                  }},
                                                 {this, [] { GenericPopUp::HideLoading(); }});
}

void GuildFriendInviteElement::ShowProfile() { SocialLinks::ShowMenuCard(profile_.UserId); }

GuildFriendsInvitePopup::GuildFriendsInvitePopup() {
  friends_ = new ObjectList(this);
  searchInputField_ = new InputField(this);
  searchInputField_->set_placeholder(Translation::Get("GuildInvite-Search"));
  searchInputField_->onValueChanged.Subscribe(this, [this](const QString& text) { Search(text); });
  // Subscribed from construction, so rows built earlier follow the requests while the popup is
  // closed too.
  GuildManager::Instance()->RequestsChanged.Subscribe(
      this, [this](const GuildRequests* requests) { Reinit(requests); });
}

void GuildFriendsInvitePopup::ShowInvites() {
  if (auto* popup = LevelThreeParent::Get<GuildFriendsInvitePopup>()) popup->Show();
}

void GuildFriendsInvitePopup::Show() {
  // Clear comes after the loop, which still needs the list to reach each row.
  for (int i = friends_->count() - 1; i >= 0; --i) friends_->At<Component>(i)->Destroy();
  friends_->Clear();
  const QString& guildId = PelmoraPlayer::Stats().GuildId;
  for (const PlayerMiniProfile& friendProfile : KnownFriends::FriendList) {
    // The test for an empty id matters when the player has no guild: two empty ids would match,
    // and friends without a guild would be left out.
    if (!friendProfile.GuildId.isEmpty() && friendProfile.GuildId == guildId) continue;
    auto* row = Add<GuildFriendInviteElement>();
    row->Init(friendProfile);
    friends_->Append(row);
  }
  set_noFriends(friends_->count() == 0);
  searchInputField_->set_text({});
  LevelThreePanel::Open(false);
}

void GuildFriendsInvitePopup::Reinit(const GuildRequests* requests) {
  for (int i = 0; i < friends_->count(); ++i) {
    friends_->At<GuildFriendInviteElement>(i)->ReinitButtons(requests);
  }
}

// Rows are only marked as filtered, so a shorter text brings them back. The match uses the name as
// the profile holds it, not the one reshaped for display. For example, "12" finds the player id
// "A123".
void GuildFriendsInvitePopup::Search(const QString& text) {
  for (int i = 0; i < friends_->count(); ++i) {
    auto* row = friends_->At<GuildFriendInviteElement>(i);
    const bool shown = text.isEmpty() || row->Profile().DisplayName.contains(text) ||
                       row->Profile().PlayerId.contains(text);
    row->set_filtered(!shown);
  }
}
