/*
 * Carries out what the local player can do on a card, and sets up the controls when a card opens.
 * An action that asks the server takes its own hold of the record and turns its button off or puts
 * the veil up. Its reply keeps lasting changes, such as the record's like or the nudge times,
 * whatever is on show, but touches the controls only if Showing still finds that record.
 * CheckBlocks decides which holders and buttons a block leaves, and the mute buttons act through
 * the match's seats.
 */
#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "cloud/request_records.h"
#include "economy/purchases/purchaser.h"
#include "framework/library/extensions.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "social/blocks/block_list.h"
#include "social/friends/friend_list_manager.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/guild_mini_profile.h"
#include "social/mini_profile/match_seats.h"
#include "social/mini_profile/mini_profile.h"

namespace {

void Say(const QString& key) {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(key));
}

void SayError() { Say("General-Error-Occurred-Title"); }

// Whether a room user's seat is muted; bots have no seat of their own.
std::optional<bool> MutedSeatOf(const QString& userId) {
  const MatchSeats* match = MatchSeats::Current();
  return match ? match->PersonMuted(userId) : std::nullopt;
}

void MuteSeatOf(const QString& userId, bool muted) {
  if (MatchSeats* match = MatchSeats::Current()) match->MutePerson(userId, muted);
}

}  // namespace

void MiniProfile::SetUpLike(const PlayerMiniProfile& record) {
  set_LikeShown(true);
  set_liked(record.Liked);
  set_likeInteractable(!record.Liked);
}

void MiniProfile::Like() {
  if (!likeInteractable()) return;
  // Off before anything is sent, so a second tap during the wait sends no second like.
  set_likeInteractable(false);
  if (fakeSeat_ >= 0) {
    // A bot's like stays on its seat for the rest of the match, and goes nowhere.
    set_liked(true);
    if (MatchSeats* match = MatchSeats::Current()) match->MarkSeatLiked(fakeSeat_);
    return;
  }
  if (!record_) return;
  const Record record = record_;
  PelmoraCloudMethods::LikePlayer(record->UserId, Bind([this, record](bool liked) {
                                    record->Liked = liked;
                                    Say("Liked-Player");
                                    if (!Showing(record)) return;
                                    set_liked(liked);
                                    set_likeInteractable(!liked);
                                  }),
                                  Bind([this, record] {
                                    if (Showing(record)) set_likeInteractable(true);
                                  }));
}

void MiniProfile::SetUpNudge(const PlayerMiniProfile& record) {
  timer.Stop();
  // An entry is not removed when its time has passed; the comparison with now decides whether it
  // counts, and the next nudge overwrites it.
  const auto expiry = MiniProfile::NudgedPlayerTimeOut.find(record.UserId);
  if (expiry != MiniProfile::NudgedPlayerTimeOut.end() &&
      JDateTime::NowTimestamp() < expiry->second) {
    return StartNudgeCountdown(expiry->second);
  }
  set_nudgeInteractable(true);
  set_nudgeTimerShown(false);
}

void MiniProfile::StartNudgeCountdown(JDateTime end) {
  set_nudgeInteractable(false);
  set_nudgeTimerShown(true);
  timer.Stop();
  timer = Start(_StartTimer(end, [this] {
    set_nudgeInteractable(true);
    set_nudgeTimerShown(false);
  }));
}

// Each round measures what is left, shows it, waits a second and only then tests the measure. With
// 1500 ms left it goes round again; with 500 ms left it waits the full second and finishes about
// half a second after the end. So the button may come back up to about a second late but not
// early, which matters because the server refuses an early nudge.
Routine MiniProfile::_StartTimer(JDateTime end, std::function<void()> onEnded) {
  for (;;) {
    const qint64 left = end.value - JDateTime::NowTimestamp().value;
    set_NudgeTimer(Extensions::GetTimeLeft(end, "{2:D2}:{3:D2}"));
    co_await RealSeconds(1);
    if (left < 1000) break;
  }
  onEnded();
}

// Only a reply counts: a nudge that did not go out starts no wait.
void MiniProfile::Nudge() {
  if (!record_ || !nudgeInteractable()) return;
  const Record record = record_;
  if (record->FriendshipStatus.Status != FriendStatus::Friends) {
    return FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                    Translation::Get("Nudge-Friends-Only"));
  }
  // Counted from the tap, not the reply: a nudge at 100,000 ms expires at 160,000, and if the
  // reply takes 2 seconds the countdown starts with 58 left.
  const JDateTime expiry(JDateTime::NowTimestamp().value + NudgeTimeout);
  set_nudgeInteractable(false);
  PelmoraCloudMethods::NudgePlayer(record->UserId, Bind([this, record, expiry] {
                                     Say("Nudge-Success");
                                     // Kept by user id even when the card has moved on, so that
                                     // SetUpNudge finds it when this player is opened again.
                                     MiniProfile::NudgedPlayerTimeOut[record->UserId] = expiry;
                                     if (Showing(record)) StartNudgeCountdown(expiry);
                                   }),
                                   Bind([this, record] {
                                     GenericPopUp::ShowMessage("General-Error-Occurred");
                                     if (Showing(record)) set_nudgeInteractable(true);
                                   }));
}

void MiniProfile::JoinInRoom() {
  if (!record_ || record_->RoomName.isEmpty()) return;
  const QString room = record_->RoomName;
  GenericPopUp::ShowLoading(kVeilAlpha);
  BackManager::UnwindAll();
  GameStatics::ResetValues();
  // On success the veil is left up while the room is entered; on false no room is coming, so it is
  // taken down here.
  if (!EnterFriendsRoom(room)) GenericPopUp::HideLoading();
}

void MiniProfile::SetUpMute(const PlayerMiniProfile& record) {
  const std::optional<bool> muted = MutedSeatOf(record.UserId);
  // True only if a seat was found, which is what makes reading *muted below allowed. At most one
  // of the two buttons shows, and neither without voice chat.
  const bool voice = MatchStatics::RoomVoiceChatEnabled() && muted;
  set_MuteButton(voice && !*muted);
  set_UnMuteButton(voice && *muted);
}

void MiniProfile::SetSeatMuted(bool muted) {
  // Tests for a seat, not for its value: an unmuted one gives an optional holding false, which
  // still counts as found.
  if (!record_ || !MutedSeatOf(record_->UserId)) return;
  MuteSeatOf(record_->UserId, muted);
  set_MuteButton(!muted);
  set_UnMuteButton(muted);
}

void MiniProfile::GiftSeasonPass() {
  if (!record_ || !GiftSeasonPassParent()) return;
  PurchasePayload payload;
  payload.product_id = kSeasonPassProduct;
  payload.category = PurchaseCategory::Product;
  payload.other_player_id = record_->UserId;
  // The payload has taken the player's id by now, so the card can close before the purchase
  // starts.
  BackManager::Back();
  Purchaser* purchaser = Purchaser::Instance();
  // Checked before the veil goes up, since the purchase's two handlers are what take it down.
  if (!purchaser) return;
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The purchase's own popups tell of a refusal; the veil must not outlive it.
  purchaser->PurchaseProduct(purchaser->GetProductById(kSeasonPassProduct), payload,
                             Bind([](const IAPurchaseResponse&) { GenericPopUp::HideLoading(); }),
                             Bind([](const QString&) { GenericPopUp::HideLoading(); }));
}

void MiniProfile::CheckBlocks(const QString& userId, const QString& playerName, bool isBlocked) {
  Q_UNUSED(playerName);
  // Set here as well as in Present, because the openings call this first and the unblock button
  // below depends on it.
  inMatch_ = MatchSeats::Current() != nullptr;
  set_LocalBlockHolder(false);
  set_OtherBlockHolder(false);
  // The local player's own block comes first: when both have blocked each other, only that holder
  // shows, as it is the one they can lift.
  if (PelmoraPlayer::LocalPlayer().IsBlocked(userId)) {
    ShowLocallyBlocked();
  } else if (isBlocked) {
    set_OtherBlockHolder(true);
    set_ReportShown(true);
    set_GiftSeasonPassParent(false);
    set_ButtonsActionParent(false);
  } else {
    set_ReportShown(true);
    set_ButtonsActionParent(true);
  }
  set_UnblockButton(!inMatch_);
}

void MiniProfile::ShowLocallyBlocked() {
  set_LocalBlockHolder(true);
  set_OtherBlockHolder(false);
  set_ReportShown(false);
  set_GiftSeasonPassParent(false);
  set_ButtonsActionParent(false);
}

void MiniProfile::Report() {
  if (!record_ || !ReportShown()) return;
  const Record record = record_;
  // Noted at the tap, as another opening may change inMatch_ before the server answers.
  const bool inMatch = inMatch_;
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("RU-Sure-Block-Title"))
      .SetMessage(Translation::Get("RU-Sure-Block"))
      .SetType(ButtonType::TwoButtons)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Confirm"), Bind([this, record, inMatch] {
                  if (PelmoraPlayer::LocalPlayer().IsBlocked(record->UserId)) return;
                  GenericPopUp::ShowLoading(kVeilAlpha);
                  FriendListManager::ReportAndBlock(record->UserId, record->DisplayName,
                                                    Bind([this, record, inMatch] {
                                                      GenericPopUp::HideLoading();
                                                      // record_ outlives Hide, so Showing alone does not
                                                      // tell that the card is open; without shown() the
                                                      // back step could close some other screen.
                                                      if (Showing(record) && shown())
                                                        BackManager::Back();
                                                      if (Showing(record)) ShowLocallyBlocked();
                                                      if (!inMatch) return;
                                                      MuteSeatOf(record->UserId, true);
                                                    }),
                                                    Bind([](SocialNetwork::ErrorCode) {
                                                      GenericPopUp::HideLoading();
                                                      SayError();
                                                    }));
                }))
      .Show();
}

void MiniProfile::Unblock() {
  if (!record_ || inMatch_) return;
  const Record record = record_;
  GenericPopUp::ShowLoading(kVeilAlpha);
  FriendListManager::UnBlockPlayer(record->UserId, Bind([this, record] {
                                     if (BlockList* list = LevelThreeParent::Get<BlockList>()) {
                                       list->RefreshBlockList();
                                     }
                                     GenericPopUp::HideLoading();
                                     if (!Showing(record)) return;
                                     set_LocalBlockHolder(false);
                                     set_ReportShown(true);
                                     set_ButtonsActionParent(true);
                                   }),
                                   Bind([](SocialNetwork::ErrorCode) {
                                     GenericPopUp::HideLoading();
                                     SayError();
                                   }));
}

void MiniProfile::OpenGuild() {
  // guild_ is empty until ShowGuild's reply arrives, and stays so if the request fails or the
  // player has no guild.
  if (guild_) GuildMiniProfile::Open(*guild_);
}

void MiniProfile::SetUpGuildInvite(const Record& record) {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  set_guildInviteInteractable(true);
  // An empty refusal lets InviteToGuild go ahead, so the one for the player before has to be
  // cleared even if the button ends up hidden.
  guildInviteRefusal_.clear();
  set_GuildInviteButton(!stats.GuildId.isEmpty() &&
                        stats.HasGuildActionPermission(GuildMemberActions::Invite) &&
                        record->GuildId != stats.GuildId);
  set_GuildInviteSent(false);
  if (!GuildInviteButton()) return;
  const auto& data = record->GuildRequests.Data;
  // Looks for an entry that names the local player's guild. IsRequest tells which side began it:
  // true picks the text for a player who asked to join, false the one for a player already
  // invited. Both show as sent.
  const auto held = std::ranges::find(data, stats.GuildId, &PlayerGuildRequestData::GuildId);
  if (held == data.end()) return;
  set_GuildInviteSent(true);
  guildInviteRefusal_ =
      held->IsRequest ? "Already-Request-To-Join-Guild" : "Already-Invited-To-Guild";
}

void MiniProfile::InviteToGuild() {
  if (!guildInviteRefusal_.isEmpty()) return Say(guildInviteRefusal_);
  const auto guild = GuildManager::Instance()->MyGuildData();
  const auto catalogue = Catalogue::Current;
  // With a MaxPlayer of 50, a guild of 50 is full and one of 49 is not. If the guild or the
  // catalogue is null the test is passed over and the request goes out all the same.
  if (guild && catalogue && guild->PlayerCount >= catalogue->GuildData.MaxPlayer) {
    return Say("Guild-Is-Full");
  }
  const Record record = record_;
  if (!record) return;
  set_guildInviteInteractable(false);
  GenericPopUp::ShowLoading(kVeilAlpha);
  const auto onInvited = [this, record] {
    GenericPopUp::HideLoading();
    if (!Showing(record)) return;
    Say("Invitation-Sent");
    set_GuildInviteSent(true);
    set_guildInviteInteractable(true);
    // Makes the next tap stop at the first check, just as SetUpGuildInvite does for an invitation
    // found in the record. The button is on again so that this tap can explain itself.
    guildInviteRefusal_ = "Already-Invited-To-Guild";
  };
  const auto onRefused = [this, record] {
    GenericPopUp::HideLoading();
    SayError();
    if (Showing(record)) set_guildInviteInteractable(true);
  };
  PelmoraCloudMethods::GuildInvite(PelmoraPlayer::Stats().GuildId, record->DisplayName,
                                   record->AvatarUrl, record->UserId, Bind(onInvited),
                                   Bind(onRefused));
}
