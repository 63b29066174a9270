#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "framework/panels/level_parents.h"
#include "social/guilds/guild_manager.h"
#include "social/mini_profile/mini_profile.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/sample_table.h"

namespace {

PlayerMiniProfile Mona() {
  PlayerMiniProfile mona;
  mona.UserId = "gallery-mona";
  mona.PlayerId = "482913706";
  mona.AvatarUrl = "1#4#000#3#0#2";
  mona.DisplayName = "Mona Lisa";
  mona.Caption = "Evenings are for the board and good company.";
  mona.Coins = 184'250;
  mona.Gems = 320;
  mona.Experience = 1'150;
  mona.ItemsCount = 31;
  mona.State = SocialNetwork::PlayerState::Online;
  mona.FriendshipStatus.Status = FriendStatus::Friends;
  return mona;
}

MiniProfile* Popup(Pilot& pilot) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  return LevelThreeParent::Get<MiniProfile>();
}

void Open(Pilot& pilot, const PlayerMiniProfile& record) {
  Popup(pilot)->Show(record);
  pilot.Advance(1);
}

}  // namespace

GALLERY(MiniProfile) { Open(pilot, Mona()); }

// A 60-letter name, the season pass and a friend in a room; the nudge waits.
GALLERY(MiniProfileLongNamePremium) {
  PlayerMiniProfile mona = Mona();
  mona.DisplayName = QString("عبدالرحمن Abdulrahman ").repeated(3).left(60);
  mona.Caption = QString("أحب اللعب مع أصدقائي في المساء، ").repeated(4).left(120);
  mona.RoomName = "482913";
  mona.State = SocialNetwork::PlayerState::InFriendlyRoom;
  UseSeededMenu(7);
  mona.PurchasedSeasonPasses = {Catalogue::Current->SeasonPasses[0].Id};
  MiniProfile::NudgedPlayerTimeOut[mona.UserId] =
      JDateTime(JDateTime::NowTimestamp().value + 42'000);
  LoadMenu(pilot);
  LevelThreeParent::Get<MiniProfile>()->Show(mona);
  pilot.Advance(1);
}

// No bio, no friendship yet, and the season pass offered as a gift.
GALLERY(MiniProfileNoBio) {
  PlayerMiniProfile mona = Mona();
  mona.Caption = "   ";
  mona.FriendshipStatus.Status = FriendStatus::RequestRecieved;
  mona.State = SocialNetwork::PlayerState::Offline;
  mona.Experience = 2'400;
  Open(pilot, mona);
}

GALLERY(MiniProfileBlockedYou) {
  PlayerMiniProfile mona = Mona();
  mona.Blocked = true;
  Open(pilot, mona);
}

GALLERY(MiniProfileYouBlocked) {
  const PlayerMiniProfile mona = Mona();
  MiniProfile* popup = Popup(pilot);
  PelmoraPlayer::LocalPlayer().ProfileData.BlockList[mona.UserId] = mona.DisplayName;
  popup->Show(mona);
  pilot.Advance(1);
}

// A bot's made-up profile; its id is the seat's.
GALLERY(MiniProfileBot) {
  Popup(pilot)->ShowFakeProfile("Rashid", 6, false, 0, 2, "137-52-908", 4, 3);
  pilot.Advance(1.5);
}

// The server knows no such player: the popup stays shut and says so.
GALLERY(MiniProfileFailed) {
  Popup(pilot)->Show("gallery-nobody");
  pilot.Advance(1.5);
  Gallery::ShootAtOnce();
}

GALLERY(MiniProfileGiftsView) {
  MiniProfile* popup = Popup(pilot);
  ListProducts(pilot);
  popup->Show(Mona());
  pilot.Advance(1);
  pilot.WaitAndTap("GiftButton");
  pilot.Advance(0.5);
}

GALLERY(MiniProfileUnfriendQuestion) {
  Open(pilot, Mona());
  pilot.WaitAndTap("FriendAction");
  pilot.Advance(0.5);
}

GALLERY(MiniProfileReportQuestion) {
  Open(pilot, Mona());
  pilot.WaitAndTap("ReportButton");
  pilot.Advance(0.5);
}

// Over a match, a bot's seat opens its made-up card, with no gifts and no nudge.
GALLERY(MiniProfileOverMatch) {
  SampleTable::ShowMatch(pilot);
  pilot.WaitAndTap("Seat1/playerPicture");
  pilot.Advance(1.5);
}

// Mona's guild cannot be read here, so it shows as deleted; Sami leads a guild and may invite her.
GALLERY(MiniProfileGuildInvite) {
  MiniProfile* popup = Popup(pilot);
  PelmoraPlayer::Stats().GuildId = "FALCONS1";
  GuildProfileData guild;
  guild.Id = "FALCONS1";
  guild.PlayerCount = 3;
  GuildPlayers players;
  players.LeaderId = PelmoraPlayer::GetUserId();
  GuildManager::Instance()->Take(guild, players);
  PlayerMiniProfile mona = Mona();
  mona.GuildId = "PEARLS22";
  popup->Show(mona);
  pilot.Advance(1);
}
