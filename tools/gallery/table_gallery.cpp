/*
 * Registers pictures of the table and the match screens around it: cards and pawns, emotes,
 * settings, spectators, voice chat, lost connection and the end screen. Scenes start from
 * ShowTable or ShowMatch, then tap, play a card or set a state directly on the live objects.
 * ShowEnd prepares the profile, adverts and table before it brings up a result. Scenes for other
 * window shapes resize the stage before building the table, and those that catch a movement midway
 * take their picture at once.
 */
#include "base/catalogue/tier.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/match_setup.h"
#include "game/seats/player.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/connection/match_connection.h"
#include "match_ui/ending/game_end_ui.h"
#include "match_ui/popups/in_game_popups.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "match_ui/voice/in_game_voice_manager.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/sample_table.h"

namespace {

using namespace SampleTable;

// Takes the result by value, so the kills filled in below never touch the shared kPaidWin.
void ShowEnd(Pilot& pilot, GameEndUI::Result result) {
  constexpr int kLevel = 5, kGain = 45;
  UseSampleMenu(kLevel);
  // Adverts must be available before the match is built, so that the end screen can offer one.
  DesktopAds::script.fills = true;
  // A table that is paid for shows the reward.
  MatchSetup setup;
  // The callback decides the kind of table: kPaidWin has one and gets a tier, while a default
  // result has none and keeps the plain setup.
  if (result.watchAdCallback) setup.tier = std::make_shared<Tier>();
  GameEndUI& screen = ShowMatch(pilot, setup).endScreen();
  // Added between the start of the match and its end screen, so that the profile holds 45 more
  // experience than it did when the match began.
  PelmoraPlayer::Stats().Experience += kGain;
  result.enemyKills = 7;
  result.friendlyKills = 1;
  screen.ShowEndScreen(result);
  pilot.Advance(1);
}

// The callback does nothing when called. It has to be there, since its presence is what makes
// ShowEnd set up a paid table.
const GameEndUI::Result kPaidWin{.won = true, .watchAdCallback = {AppOwner(), [] {}}, .gold = 1900};

}  // namespace

GALLERY(TablePreview) { pilot.Tap(PlaceOf(ShowTable(pilot), 3)); }

GALLERY(TableForcedDiscard) { ShowTable(pilot, PlayerState::Discarding); }

GALLERY(TableQueensPick) { Play(pilot, ShowTable(pilot), 0); }

GALLERY(TableSwap) {
  Play(pilot, ShowTable(pilot), 1);
  // The first play leaves a pawn to be picked. Pawns stand in table coordinates, while the pilot
  // taps on the canvas, hence the conversion.
  pilot.Tap(GameManager::Instance()->layout()->ToCanvas(Pawn::Of(rules::PawnId{0, 0})->position()));
}

// Each seat wears another set, and each of its pawns plays another effect.
GALLERY(TableMarbleEffects) {
  ShowTable(pilot);
  const QStringList sets{"Marble_Gem_4", "Marble_Ember_6", "Marble_Galaxy_7", "Marble_CatEye_2"};
  for (Player* seat : Player::All()) {
    // There are four sets, so playerIndex must lie between 0 and 3. The new set is written first,
    // because UpdateMarbles is what puts it on the pawns.
    seat->offlineData.marble = sets[seat->playerIndex];
    seat->realBase()->UpdateMarbles();
    const std::vector<Pawn*>& pawns = seat->realBase()->unSortedPawns;
    // One effect for each of the four pawns of a seat, all started in the same frame so that they
    // are equally far along in the picture.
    pawns[0]->TestKill();
    pawns[1]->TestCelibreation();
    pawns[2]->TestNew();
    pawns[3]->TestWalk();
  }
  // A quarter of a second in, while the effects are still running; a later picture would miss
  // them.
  pilot.Advance(0.25);
  Gallery::ShootAtOnce();
}

GALLERY(TableSeatRows) { Gallery::ShowSheet(pilot, "SeatRowsSheet"); }

GALLERY(TableLandscape) {
  pilot.app().stage().resize(1020, 470);
  pilot.Tap(PlaceOf(ShowTable(pilot), 4));
}

GALLERY(TableTablet) {
  pilot.app().stage().resize(800, 600);
  pilot.Tap(PlaceOf(ShowTable(pilot), 2));
}

GALLERY(MatchChooser) { Play(pilot, ShowTable(pilot), 4); }

GALLERY(MatchChooserTablet) {
  pilot.app().stage().resize(768, 1024);
  Play(pilot, ShowTable(pilot), 4);
}

GALLERY(MatchChooserLandscape) {
  pilot.app().stage().resize(1020, 470);
  Play(pilot, ShowTable(pilot), 4);
}

namespace {

// The seconds choose which moment of the banner's run is photographed. The joined popup is raised
// first, so the picture shows how the two share the screen.
void ShowTurnBanner(Pilot& pilot, double seconds) {
  InGameUIManager& screen = ShowMatch(pilot);
  screen.ShowJoinedPopup("Huda");
  screen.popups().nextTurn()->Show();
  pilot.Advance(seconds);
  Gallery::ShootAtOnce();
}

}  // namespace

// At rest, once its bands have swept in and its words have landed.
GALLERY(MatchTurnBanner) { ShowTurnBanner(pilot, 0.7); }

GALLERY(MatchTurnBannerLandscape) {
  Stage& stage = pilot.app().stage();
  stage.resize(1020, 470);
  // The picture is taken at once, so the window must have its new shape before the banner comes.
  pilot.Until([&stage] { return stage.size() == QSize(1020, 470); }, "the wider window");
  ShowTurnBanner(pilot, 0.7);
}

GALLERY(MatchEmotes) {
  ShowMatch(pilot);
  pilot.WaitAndTap("Seat0/playerPicture");
  PlayerInfoUI::SendEmojy(2, 1);
}

GALLERY(MatchSettings) {
  ShowMatch(pilot);
  pilot.WaitAndTap("SettingButton");
}

GALLERY(MatchSettingsTablet) {
  pilot.app().stage().resize(768, 1024);
  ShowMatch(pilot);
  pilot.WaitAndTap("SettingButton");
}

GALLERY(MatchSettingsLandscape) {
  pilot.app().stage().resize(1020, 470);
  ShowMatch(pilot);
  pilot.WaitAndTap("SettingButton");
}

// The hands stay where they were, and the seats too.
GALLERY(TableZoomed) {
  ShowTable(pilot);
  pilot.WaitAndTap("ZoomButton");
  pilot.Advance(1);
}

GALLERY(MatchReconnect) { ShowMatch(pilot).connection().ShowNoConnectionPopup(); }

GALLERY(MatchSpectators) {
  Spectators& list = *ShowMatch(pilot).spectators();
  list.AddSpectator("Huda", "1");
  // A long name of many words, which may wrap or be cut between words, beside a short one in the
  // other script.
  list.AddSpectator("عبدالرحمن بن خالد عبدالرحمن بن خالد عبدالرحمن بن خالد", "2");
  list.Show();
}

GALLERY(MatchSpectatorsLandscape) {
  pilot.app().stage().resize(1020, 470);
  Spectators& list = *ShowMatch(pilot).spectators();
  list.AddSpectator("Huda", "1");
  list.Show();
}

GALLERY(MatchReconnectLandscape) {
  pilot.app().stage().resize(1020, 470);
  ShowMatch(pilot).connection().ShowNoConnectionPopup();
}

GALLERY(MatchEndWon) { ShowEnd(pilot, kPaidWin); }

GALLERY(MatchEndLost) { ShowEnd(pilot, {}); }

GALLERY(MatchEndWatched) { ShowEnd(pilot, {.spectating = true}); }

GALLERY(MatchEndTablet) {
  pilot.app().stage().resize(768, 1024);
  ShowEnd(pilot, kPaidWin);
}

GALLERY(MatchEndLandscape) {
  pilot.app().stage().resize(1020, 470);
  ShowEnd(pilot, kPaidWin);
}

GALLERY(MatchEndRewardBox) {
  ShowEnd(pilot, kPaidWin);
  // The same amount as the gold in kPaidWin, so that the box agrees with the screen behind it. It
  // is called directly, without an advert being watched.
  InGameUIManager::Instance()->endScreen().AfterRewarded(1900);
  pilot.Advance(2);
}

namespace {

// Sixty letters without a space, in either script.
void GiveLongNames() {
  const QStringList names = {"Abdulrahmanbinkhalidalqahtaniabdulrahmanbinkhalidalqahtaniab",
                             "عبدالرحمنبنخالدالقحطانيعبدالرحمنبنخالدالقحطانيعبدالرحمنبنخا",
                             "Mohammedalharbimohammedalharbimohammedalharbimohammedalharbi"};
  // Seat 0 keeps its own name. Seat 1 takes names[0] and seat 3 takes names[2], so the list must
  // hold one name fewer than there are seats.
  for (int seat = 1; seat < rules::kSeats; ++seat) {
    InGameUIManager::Instance()->players()[seat]->set_playerName(names[seat - 1]);
  }
}

}  // namespace

GALLERY(MatchLongNames) {
  ShowMatch(pilot);
  // The names go in after the match is shown, since the panels that carry them belong to its
  // screen.
  GiveLongNames();
}

GALLERY(MatchEndLongNames) {
  ShowEnd(pilot, kPaidWin);
  GiveLongNames();
}

// A friendly room's voice chat: the local microphone on and heard, one player speaking, one with
// theirs off, and one silenced on this device.
GALLERY(TableVoiceChat) {
  ShowTable(pilot);
  Pelmora::Voice::InGameVoiceManager& voice = *InGameUIManager::Instance()->voice();
  voice.set_buttonShown(true);
  voice.set_buttonColor(Pelmora::Voice::InGameVoiceManager::VoiceEnabledColor);
  voice.set_micIcon(Pelmora::Voice::InGameVoiceManager::VoiceEnabledSprite);
  voice.set_localAudioEnergy(true);
  voice.set_localSpeaking(true);
  const auto& panels = InGameUIManager::Instance()->players();
  // Everyone joins the voice chat first; the lines after it then give seats 1 to 3 a state of
  // their own.
  for (PlayerInfoUI* panel : panels) panel->set_inVoice(true);
  panels[1]->set_speaking(true);
  panels[2]->set_voiceMuted(true);
  panels[3]->set_muted(true);
  pilot.Advance(0.5);
}

// The microphone off, and the question that the first tap asks.
GALLERY(TableVoicePermission) {
  ShowTable(pilot);
  Pelmora::Voice::InGameVoiceManager& voice = *InGameUIManager::Instance()->voice();
  voice.set_buttonShown(true);
  for (PlayerInfoUI* panel : InGameUIManager::Instance()->players()) panel->set_inVoice(true);
  // Asked for directly, where a player would tap the microphone. The button and the panels are set
  // up before it, so they stand behind the question.
  voice.AskForMicrophone();
  pilot.Advance(1);
}
