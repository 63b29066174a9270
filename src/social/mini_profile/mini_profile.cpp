/*
 * Opens a player's card from an id or a record, fills it and ties it to the back button. By-id
 * openings go through Load, which numbers each request so that an overtaken one opens nothing.
 * Begin then makes a fresh record, and replies for the avatar and the guild write to the card only
 * while Showing finds that same record in record_. Present registers the back step that hides the
 * card and runs onHide. A made-up profile has no record; it waits behind the same veil and is
 * dropped if another opening starts first.
 */
#include "social/mini_profile/mini_profile.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "social/mini_profile/match_seats.h"
#include "social/mini_profile/mini_profile_texts.h"
#include "social/social_links.h"
#include "store/pack_prices.h"

namespace {

constexpr int kArabic = 1;

bool Arabic() { return Language::Current() == kArabic; }

bool MatchRunning() { return GameManager::Instance() != nullptr; }

}  // namespace

MiniProfile::MiniProfile()
    : FriendAction_(Add<FriendStatusSprites>()),
      OnlineBadgeUi_(Add<OnlineBadge>()),
      giftPanels_(new MiniProfileGiftPanels(this)),
      picture_(Add<FullProfilePicture>()) {
  // The links capture no card and look one up at each call, so it does not matter which of the
  // cards was built last and set them.
  SocialLinks::ShowCard = [](const QString& userId) {
    if (MiniProfile* card = Current()) card->Show(userId);
  };
  SocialLinks::ShowCardOf = [](const PlayerMiniProfile& player) {
    if (MiniProfile* card = Current()) card->Show(player);
  };
  SocialLinks::ShowCardGifts = [](const QString& userId) {
    if (MiniProfile* card = Current()) card->ShowGiftsOnly(userId);
  };
  SocialLinks::ShowMenuCard = [](const QString& userId) {
    if (auto* card = LevelThreeParent::Get<MiniProfile>()) card->Show(userId);
  };
}

void MiniProfile::OnCreate() {
  SetBackButton(Bind([] { BackManager::Back(); }));
  OnlineBadgeUi_->UpdateStatus(SocialNetwork::PlayerState::Offline);
}

MiniProfile* MiniProfile::Current() {
  if (MatchSeats* match = MatchSeats::Current()) return &match->SeatsMiniProfile();
  return LevelThreeParent::Get<MiniProfile>();
}

void MiniProfile::Close() {
  // A back step runs the handler from Present, and with it onHide; calling Hide directly would
  // skip that and leave the handler registered.
  if (closeInteractable()) BackManager::Back();
}

void MiniProfile::OpenPicture() { picture_->Show(); }

void MiniProfile::Load(const QString& userId, std::function<void(const PlayerMiniProfile&)> open) {
  if (userId == PelmoraPlayer::GetUserId()) return;
  // With A loading as 1 and B asked for as 2, A's reply finds load_ at 2 and opens nothing. Begin
  // and ShowFakeProfile raise the number too, so an opening from a record also overtakes a load.
  const int load = ++load_;
  GenericPopUp::ShowLoading(kVeilAlpha);
  PelmoraCloudMethods::GetPlayerMiniProfile(
      userId, Bind([this, load, open](const PlayerMiniProfile& record) {
        // Ahead of the number check, because an overtaken load must still take down the veil that
        // it put up.
        GenericPopUp::HideLoading();
        if (load == load_) open(record);
      }),
      Bind([this, load](const QString& error) {
        VlDebugLogger().LogError(
            "[miniProfile]::error loading : Error occured while creating a new thread, error=" +
            error);
        GenericPopUp::HideLoading();
        if (load == load_) {
          FeedbackManager::Instance()->ShowSimpleInfoMessage(
              Translation::Get("General-Error-Occurred-Title"));
        }
      }));
}

void MiniProfile::Show(const QString& userId, VoidCallback onHide) {
  Load(userId, [this, onHide](const PlayerMiniProfile& record) { Show(record, onHide); });
}

void MiniProfile::ShowGiftsOnly(const QString& userId, VoidCallback onHide) {
  Load(userId, [this, onHide](const PlayerMiniProfile& record) { ShowGiftsOnly(record, onHide); });
}

// Both kinds of real opening start here, before they send their requests. The copy gives each
// opening its own object, so when the same player is shown twice, replies to the first fail
// Showing. The fields meant for bots are cleared as well.
MiniProfile::Record MiniProfile::Begin(const PlayerMiniProfile& miniProfile) {
  ++load_;
  fakeSeat_ = -1;
  set_isBot(false);
  set_builtInAvatar({});
  record_ = std::make_shared<PlayerMiniProfile>(miniProfile);
  set_userId(record_->UserId);
  ApplySeasonPassLook(record_->HasSeasonPass());
  set_avatarCrowned(record_->HasSeasonPass());
  set_closeInteractable(true);
  return record_;
}

void MiniProfile::ApplySeasonPassLook(bool hasSeasonPass) { set_premium(hasSeasonPass); }

void MiniProfile::ShowIdentity(const PlayerMiniProfile& record) {
  set_ProfileName(FixRtlLetters(record.DisplayName));
  set_ProfileLvl(Format(Translation::Get("Level-Chip"), record.Level()));
  set_ItemsCount(record.ItemsCount);
  set_ProfileLvlFill(record.LevelProgress());
  set_ProfileCaption(MiniProfileTexts::Bio(record.Caption));
  set_ProfileId(MiniProfileTexts::IdLabel(record.PlayerId, Arabic()));
}

// The popup's avatar widget fetches an uploaded picture itself; the full-size one is given it
// here, for as long as the same player is on show.
void MiniProfile::ShowAvatar(const Record& record) {
  set_avatarUrl(record->AvatarUrl);
  // The default goes in first, so the picture of the player before is gone while an upload loads,
  // and stays gone if no photo comes.
  picture_->SetBuiltInPicture(FeedbackManager::DefaultProfileAvatar);
  const AvatarString avatar(record->AvatarUrl);
  if (!avatar.BuiltInAvatar().isEmpty()) picture_->SetBuiltInPicture(avatar.BuiltInAvatar());
  if (!avatar.IsUploaded()) return;
  PelmoraCloudMethods::GetUserAvatar(record->AvatarUrl, record->UserId,
                                     Bind([this, record](const QImage& photo) {
                                       if (Showing(record)) picture_->SetPicture(photo);
                                     }));
}

void MiniProfile::ShowGuild(const Record& record) {
  set_GuildDataHolder(!record->GuildId.isEmpty());
  // Emptied before the request, so that OpenGuild cannot open the guild of the player before while
  // the new one loads.
  guild_.reset();
  if (record->GuildId.isEmpty()) return;
  set_GuildName({});
  set_GuildAvatarUrl("---");
  set_GuildAvatarId({});
  set_GuildLevel(1);
  PelmoraCloudMethods::GetGuildProfileData(
      record->GuildId, Bind([this, record](const GuildProfileData& guild) {
        if (!Showing(record)) return;
        guild_ = guild;
        set_GuildName(FixRtlLetters(guild.Name));
        set_GuildAvatarId(guild.Id);
        set_GuildAvatarUrl(guild.AvatarUrl);
        set_GuildLevel(guild.Level());
      }),
      Bind([this, record] {
        if (Showing(record))
          set_GuildName(Arabic() ? FixRtlLetters("ديوانية محذوفة") : "DeletedGuild");
      }));
}

void MiniProfile::ShowSeasonPassOffer(const PlayerMiniProfile& record) {
  // Held for the whole method, so the catalogue that pack was found in stays alive even if Current
  // is replaced meanwhile.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  // With onboarding on and an unlock level of 10, a player at level 9 is locked and one at 10 is
  // not; with it off, the level does not matter. It is the shown player's level, not the giver's.
  const bool lockedForLevel = RemoteValues::EnableOnboarding && catalogue &&
                              record.Level() < catalogue->UnlockLevels.SeasonPass;
  const InAppPurchase* pack = catalogue ? catalogue->FindIAPWithId(kSeasonPassProduct) : nullptr;
  // Without a price in the catalogue there is nothing to sell.
  set_GiftSeasonPassParent(!lockedForLevel && !record.HasSeasonPass() && !MatchRunning() &&
                           catalogue && catalogue->ActiveSeasonPass() && pack);
  if (pack) {
    set_Price(
        MiniProfileTexts::GiftPrice(pack->Price, PackPrices::LocalizedProduct(kSeasonPassProduct)));
  }
}

void MiniProfile::Show(const PlayerMiniProfile& miniProfile, VoidCallback onHide) {
  if (miniProfile.UserId == PelmoraPlayer::GetUserId()) return;
  // Sets record_, which the replies to the requests below are checked against, so it has to come
  // before them.
  const Record record = Begin(miniProfile);
  set_GiftsView(false);
  set_amountsShown(true);
  set_GemsAmount(Extensions::ToKFormat(record->Gems));
  set_CoinsAmount(Extensions::ToKFormat(record->Coins));
  ShowSeasonPassOffer(*record);
  set_NudgeParent(!MatchRunning());
  SetUpNudge(*record);
  ShowAvatar(record);
  SetUpGuildInvite(record);
  ShowGuild(record);
  SetUpLike(*record);
  ShowIdentity(*record);
  FriendAction_->UpdateState(record);
  OnlineBadgeUi_->UpdateStatus(record->State);
  // Must follow ShowSeasonPassOffer, because a block takes the offer away again.
  CheckBlocks(record->UserId, record->DisplayName, record->Blocked);
  Present(onHide, false);
  ShowPlaceControls(*record);
}

void MiniProfile::ShowPlaceControls(const PlayerMiniProfile& record) {
  if (const MatchSeats* match = MatchSeats::Current()) {
    if (!match->HasSeat(record.UserId)) return;
    set_JoinInRoomButton(false);
    SetUpMute(record);
    set_GiftButton(false);
    return;
  }
  set_GiftButton(true);
  set_MuteButton(false);
  set_UnMuteButton(false);
  // Only a friend can be joined, and only while the record names a room.
  set_JoinInRoomButton(!record.RoomName.isEmpty() &&
                       record.FriendshipStatus.Status == FriendStatus::Friends);
}

void MiniProfile::Present(VoidCallback onHide, bool fromGifts) {
  inMatch_ = MatchSeats::Current() != nullptr;
  LevelThreePanel::Show(Bind([this] { set_closeInteractable(true); }));
  giftsBack_ = 0;
  BackManager::RegisterBack(Bind([this, onHide, fromGifts] {
    // A gifts-only opening has no handler from OpenGifts that would lead back to the card, so this
    // one step leaves the gifts and closes everything.
    if (fromGifts) set_GiftsView(false);
    Hide();
    onHide();
  }));
}

void MiniProfile::OpenGifts() {
  // A made-up profile has no record, and a gifts-only opening already has GiftsView on; both stop
  // here.
  if (!record_ || GiftsView()) return;
  set_GiftsView(true);
  ShowGiftPanels();
  // One back handler for the opening, however often the gifts are opened.
  if (giftsBack_) BackManager::Unregister(giftsBack_);
  giftsBack_ = BackManager::RegisterBack(Bind([this] { set_GiftsView(false); }));
}

void MiniProfile::ShowGiftPanels() {
  // Coins, gems and voice tickets, each run by this popup, for the player shown.
  giftPanels_->Reset(userId(), this);
}

void MiniProfile::ShowGiftsOnly(const PlayerMiniProfile& miniProfile, VoidCallback onHide) {
  if (miniProfile.UserId == PelmoraPlayer::GetUserId()) return;
  const Record record = Begin(miniProfile);
  ShowGuild(record);
  set_GiftButton(Scenes::Current() == SceneId::Main);
  set_GiftsView(true);
  ShowGiftPanels();
  ShowAvatar(record);
  ShowIdentity(*record);
  FriendAction_->UpdateState(record);
  OnlineBadgeUi_->UpdateStatus(record->State);
  CheckBlocks(record->UserId, record->DisplayName, record->Blocked);
  Present(onHide, true);
}

// record_ is kept, so a reply that comes after closing still passes Showing. Stopping the
// countdown loses nothing: SetUpNudge starts it again from NudgedPlayerTimeOut.
void MiniProfile::Hide() {
  set_closeInteractable(false);
  timer.Stop();
  LevelThreePanel::Hide();
}

void MiniProfile::ShowFakeProfile(const QString& name, int avatarIndex, bool isLiked, int status,
                                  int playerIndex, const QString& id, int cardIndex,
                                  int frameIndex) {
  ++load_;
  // With no record and a new load number, replies and loads for a real player no longer touch the
  // card.
  record_.reset();
  set_GiftButton(false);
  set_GiftsView(false);
  set_closeInteractable(false);
  GenericPopUp::ShowLoading(kVeilAlpha);
  const int load = load_;
  // The lambda captures nothing and takes its strings by value, because the coroutine outlives
  // this call: captures would go with the lambda object, and references with the caller's strings,
  // while it waits.
  Start([](MiniProfile* self, int load, QString name, int avatarIndex, bool isLiked, int status,
           int playerIndex, QString id, int cardIndex, int frameIndex) -> Routine {
    // A made-up profile takes as long to come as a real one.
    co_await Seconds(Random::Shared().Range(0.2, 0.8));
    GenericPopUp::HideLoading();
    if (load != self->load_) co_return;
    self->OpenFake(name, avatarIndex, isLiked, status, playerIndex, id, cardIndex, frameIndex);
  }(this, load, name, avatarIndex, isLiked, status, playerIndex, id, cardIndex, frameIndex));
}
