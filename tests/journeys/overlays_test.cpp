/*
 * Plays through what lies over a running match: panels, phrases, emoji, gifts, chat, the camera,
 * adverts and the sandbox. A Pilot taps, drags and steps the clock, and the tests then read the
 * views by object name or ask the managers behind them. Sample data, advert scripts and stored
 * counters are put in place before the match loads or the advert starts. Views move as game time
 * advances, so many checks come after an Advance or a Wait.
 */
#include "account/screens/linked_accounts_popup.h"
#include "app/audio_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "game/cards/card.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/seats/player.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/popups/in_game_popups.h"
#include "match_ui/sandbox/sandbox_bootstrap.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "match_ui/table_seats.h"
#include "match_ui/themes/theme_spawner.h"
#include "server/server.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/signed_in.h"
#include "tools/gallery/sample_overlays.h"
#include "tools/pilot/table_commands.h"

namespace {

using testing::ElementsAre;

class Overlays : public testing::Test {
 protected:
  // Dereferences the instance without a check, so call it only once a match or the sandbox has
  // built its screen.
  static InGameUIManager& Hud() { return *InGameUIManager::Instance(); }

  // Googletest builds a new fixture for each test, so each one starts with its own pilot.
  Pilot pilot{TestOptions()};
};

TEST_F(Overlays, APanelClosesByBackByItsToggleByAnotherAndByALongPull) {
  UseSampleTalk();
  LoadQuietMatch(pilot);
  // Each way starts with the emoji panel open and must leave nothing open. The last one opens the
  // phrases over it: a single Back then has to be enough, which holds only if opening the second
  // panel closed the first.
  const std::function<void()> ways[]{[this] { pilot.Back(); },
                                     [this] { pilot.Tap("SettingButton"); },
                                     [this] { pilot.Tap("EmojisToggle"); },
                                     [this] { pilot.Drag("Handle", {0, 170}); },
                                     [this] { pilot.Drag(QPointF(200, 80), {0, 170}); },
                                     [this] {
                                       pilot.Tap("InstantMessageToggle");
                                       pilot.Back();
                                     }};
  for (const auto& close : ways) {
    pilot.Tap("EmojisToggle");
    EXPECT_TRUE(Hud().OccludeTouches());
    pilot.Advance(0.5);
    // Measured after half a second, when the slide is over; the box of a panel still moving could
    // not be compared with the later one.
    const QRectF rest = pilot.Box("Handle");
    // A pull of 160 must spring back while the ways above close the panel with 170, so the limit
    // lies between the two. Changing either distance, or the limit itself, can turn this test
    // around.
    pilot.Drag("Handle", {0, 160});
    pilot.Advance(0.5);
    EXPECT_EQ(pilot.Box("Handle"), rest) << "a short pull springs back";

    close();
    pilot.Advance(0.5);
    EXPECT_FALSE(Hud().OccludeTouches());
    // Besides letting touches through again, a closed panel must have taken its back handler away,
    // or a later Back would go to a panel that is gone.
    EXPECT_EQ(BackManager::HandlerCount(), 0);
  }
}

TEST_F(Overlays, OnePhraseShowsAtATimeAndAsPlainText) {
  UseSampleTalk().InstantMessages[0].LocalizedMessage[0] = "<b>Hi</b>";
  LoadQuietMatch(pilot);
  // The second phrase is chosen while the first bubble is still up, so it is dropped and the
  // bubble keeps its text.
  for (const char* name : {"InstantMessageToggle", "Phrase0", "InstantMessageToggle", "Phrase1"}) {
    pilot.WaitAndTap(name);
  }
  EXPECT_EQ(pilot.Text("Bubble0/popUpText"), "<b>Hi</b>");
  pilot.Gone("Bubble0/popUpText");
  pilot.Advance(0.1);
  // Tapped without the toggle: the phrase refused above left its panel open. With the old bubble
  // gone, the same phrase now goes through.
  pilot.Tap("Phrase1");
  EXPECT_EQ(pilot.Text("Bubble0/popUpText"), "Good luck!");
}

TEST_F(Overlays, ASpeechBubbleCoversNoOtherSeatNorItsCardsOnAPhoneEitherWayUp) {
  LoadQuietMatch(pilot);
  for (const QSize size : {QSize(470, 1020), QSize(1020, 470)}) {
    // The stage is resized under a running match, so the seats must be laid out anew; the half
    // second lets them settle before anything is measured.
    pilot.app().stage().resize(size);
    pilot.Advance(0.5);
    for (const Player* player : Player::All()) {
      MatchOverlays::Instance()->phrases()->SendBubble("Hurry up, please", "", player->playerIndex);
    }
    pilot.Advance(0.5);
    // A bubble may lie over its own seat's cards, but over nothing of another seat's.
    std::map<int, QList<QPair<QString, QRectF>>> ofSeat;
    for (const Player* player : Player::All()) {
      // Bubbles are sent by player index, but the views are named by screen seat. The index is
      // translated here so that Seat2 and Bubble2 mean the same place on the screen.
      const int seat = *TableSeats::ScreenSeatOf(player->playerIndex);
      const QString panel = QString("Seat%1").arg(seat);
      ofSeat[seat].append({panel, pilot.Box(panel)});
      for (const Card* card : player->handCards) {
        ofSeat[seat].append({card->objectName(), pilot.Box(card->objectName())});
      }
    }
    for (int seat = 0; seat < 4; ++seat) {
      const QString bubble = QString("Bubble%1/popUpText").arg(seat);
      // The name finds only the text, so its box is grown by 14 at each side and 9 above and
      // below. A text of 100 by 20 is tested as 128 by 38.
      const QRectF box = pilot.Box(bubble).adjusted(-14, -9, 14, 9);
      for (const auto& [other, parts] : ofSeat) {
        if (other == seat) continue;
        for (const auto& [name, part] : parts) {
          EXPECT_FALSE(box.intersects(part))
              << bubble.toStdString() << " covers " << name.toStdString() << " at " << size.width()
              << "x" << size.height();
        }
      }
    }
  }
}

TEST_F(Overlays, SignedOutThereAreEmojiAndWhatMakesNoSenseIsIgnored) {
  MatchOverlays& overlays = LoadQuietMatch(pilot);
  // Seats run from 0 to 3, so 4 and -1 name nobody, and the other calls name an emoji or a gift
  // that does not exist. Each must be dropped without a trace.
  overlays.phrases()->SendBubble("a", "b", 4);
  overlays.emojis()->SendEmoji(0, 0, -1);
  overlays.emojis()->SendEmoji(7, 0, 0);
  overlays.emojis()->SendEmoji(0, -1, 0);
  overlays.gifts()->ShowGift("Gift_Nothing_9", 0, 1);
  overlays.gifts()->ShowGift("Gift_Rose_0", 0, 4);
  // Unlike the calls above, a chat row with impossible colour numbers is still added; it falls
  // back to the colour checked below.
  overlays.chatPanel()->AddRow(false, "Huda", "Hi", 99, -1);
  pilot.Advance(0.5);
  EXPECT_FALSE(pilot.Sees("Emoji0") || pilot.Sees("InstantMessageToggle"));
  EXPECT_EQ(overlays.gifts()->shown()->count(), 0);
  EXPECT_EQ(overlays.chatPanel()->rows()->At<InGameChatElement>(0)->backColor(), QColor("#55204d"));

  for (const char* name : {"EmojisToggle", "Category2", "EmojiButton3"}) pilot.WaitAndTap(name);
  pilot.Wait("Emoji0");
  // The picture's name is made of the category and the button: Category2 and EmojiButton3 give
  // 2_3.
  EXPECT_EQ(overlays.emojis()->seats()[0].value<SeatEmoji*>()->picture(), "emoji/2_3");
  pilot.Gone("Emoji0", 4);
}

TEST_F(Overlays, AChatMessageDoesNotGiveTheDeviceAway) {
  // The whole text is compared, so a device id that gets filled in, or a field that is added or
  // moved, fails the test.
  EXPECT_EQ(InGameChatManager::Compose("Hi"),
            R"({"MessageText":"Hi","PlayerName":"","PlayerFirebaseID":"","PlayerDeviceID":"",)"
            R"("BubbleIndex":0,"FontColorIndex":0})");
}

TEST_F(Overlays, TheChatFollowsItsNewestMessageAndMarksThoseUnread) {
  InGameChatPanel& chat = *LoadQuietMatch(pilot).chatPanel();
  const auto hear = [&] {
    // Rows are numbered on across calls: the first dozen ends at ChatRow11, the second at
    // ChatRow23. A dozen is enough that the newest row has to be scrolled to.
    for (int row = 0; row < 12; ++row) chat.AddRow(false, "Huda", "Hi", 0, 0);
    pilot.Advance(0.5);
  };
  hear();
  EXPECT_TRUE(chat.unread());
  chat.Show();
  pilot.Wait("ChatRow11", 1);
  // These rows arrive while the panel is open, so they must scroll into sight by themselves and
  // leave nothing unread.
  hear();
  EXPECT_TRUE(pilot.Sees("ChatRow23"));
  EXPECT_FALSE(chat.unread());
}

TEST_F(Overlays, TheTurnsBarKeepsOutOfAnOpenPanel) {
  InGameChatPanel& chat = *LoadQuietMatch(pilot).chatPanel();
  const InGamePopups& popups = InGameUIManager::Instance()->popups();
  EXPECT_FALSE(popups.covered());
  chat.Show();
  // Checked with no time in between: the panel counts as covering from the moment it is asked to
  // show, not from the end of its slide.
  EXPECT_TRUE(popups.covered());
  pilot.Advance(1);
  chat.Hide();
  pilot.Advance(1);
  EXPECT_FALSE(popups.covered());
}

TEST_F(Overlays, GiftsAreThrottledReplacedAndCleared) {
  InGameGiftsManager& gifts = *LoadQuietMatch(pilot).gifts();
  // Sends the gifts in one instant from seat 0 to seat 1, lets the time pass and answers what is
  // still up, in order. The clock runs on between calls, so the calls below look at 2, 5.1, 6.1
  // and 7.1 seconds.
  const auto give = [&](const QStringList& ids, double seconds) {
    for (const QString& id : ids) gifts.ShowGift("Gift_" + id, 0, 1);
    pilot.Advance(seconds);
    QStringList shown;
    for (int row = 0; row < gifts.shown()->count(); ++row) {
      shown << gifts.shown()->At<ShownGift>(row)->giftTemplate();
    }
    return shown;
  };
  // Of five gifts sent together, three are up after 2 seconds: the rose has made way and the
  // coffee never got in.
  EXPECT_THAT(give({"Rose_0", "Dates_2", "Crown_5", "Tomato_3", "Coffee_1"}, 2),
              ElementsAre("dates", "crown", "tomato"));
  // A coffee sent at 2 seconds is not up at 5.1, and the tomato has gone by then. The one sent at
  // 5.1 seconds does appear, next to the two that stayed.
  EXPECT_THAT(give({"Coffee_1"}, 3.1), ElementsAre("dates", "crown"));
  EXPECT_THAT(give({"Coffee_1"}, 1), ElementsAre("dates", "crown", "coffee"));
  // Placing the seats anew clears the dates and the coffee, but the crown stays. The empty list
  // sends nothing and only reads what is left.
  MatchEvents::SeatsPlaced.Raise();
  EXPECT_THAT(give({}, 1), ElementsAre("crown"));
}

TEST_F(Overlays, ASeasonPassHolderNeedsOnlyTheReducedPrice) {
  // 86,400,000 milliseconds are 24 hours, so the pass is still running for the whole test.
  const JDateTime tomorrow(Clock::UnixMs() + 86'400'000);
  UseSampleTalk().SeasonPasses = {
      {.Id = "Now", .MinVersion = "0.0.0", .MaxVersion = "99.0.0", .EndDate = tomorrow}};
  // The sum has to lie between the two prices of the tomato: too little for the full one, enough
  // for the reduced one. If the prices change, this number must change with them.
  PelmoraPlayer::Stats().Gems = 90;
  LoadQuietMatch(pilot).giftsPanel()->Show();
  pilot.WaitAndTap("Tile_tomato");
  pilot.WaitAndTap("SingleButton");

  // Ownership is matched by the Id of the pass configured above. The same tile with the same 90
  // gems now leads to a question that can be accepted, not to a refusal.
  PelmoraPlayer::Stats().PurchasedSeasonPasses = {"Now"};
  pilot.WaitAndTap("Tile_tomato");
  pilot.Wait("AcceptButton");
}

TEST_F(Overlays, TheCameraZoomsPansWithinReachAndComesBack) {
  LoadQuietMatch(pilot);
  const TableLayout& layout = *Hud().layout();
  const QPointF centre = layout.boardCenter();
  // The first two taps make a pair and zoom in. Were the third paired with the second, the zoom
  // would change again; it must stay at 5 / 2.75, about 1.82.
  for (int tap = 0; tap < 3; ++tap) pilot.Tap(centre);
  pilot.Advance(0.5);
  EXPECT_DOUBLE_EQ(layout.zoom(), 5 / 2.75) << "the third tap begins a new pair";

  // The three drags ask for 900 to the right in all, more than the board may travel, so the check
  // below finds the limit and not the distance dragged. With a viewport 1000 high the limit would
  // be 0.17 * 1000 * 1.82, about 309.
  for (int drag = 0; drag < 3; ++drag) pilot.Drag(centre - QPointF(150, 0), {300, 0}, 0.5);
  EXPECT_NEAR(layout.boardCenter().x() - centre.x(),
              0.17 * layout.viewport().height() * layout.zoom(), 1);

  pilot.Wheel(centre, -1);
  EXPECT_TRUE(layout.zoom() > 1 && layout.zoom() < 1.8);
  // Nine more steps are more than is left to zoom out, so the zoom stops at its lowest and the
  // board returns to the middle, whatever was panned before.
  pilot.Wheel(centre, -9);
  EXPECT_EQ(layout.boardCenter(), centre);

  // With the emoji panel open, ZoomButton must end at the plain view and not in a close-up.
  pilot.Tap("EmojisToggle");
  pilot.Tap("ZoomButton");
  pilot.Advance(0.5);
  EXPECT_EQ(layout.zoom(), 1);
}

TEST_F(Overlays, TheHandKeepsClearOfTheBannerAndAnAdvertLeadsOutOfTheMatch) {
  DesktopAds::script.fills = true;
  RemoteValues::BannerAdConfig = {.ShowAd = true};
  // The banner's settings are handed over before the match loads, so the table is laid out with
  // the banner expected.
  Ads::Instance()->SetBannerConfig(RemoteValues::BannerAdConfig);
  LoadQuietMatch(pilot, {.offline = true});
  pilot.Wait("AdBanner");
  EXPECT_NEAR(Hud().layout()->bottomInset(), pilot.Box("AdBanner").height(), 0.5);

  Hud().LeaveGame();
  pilot.WaitAndTap("AdFinish");
  // Ending the advert does not change the scene at once: the match is still current here, and the
  // sign-in scene follows only after it.
  EXPECT_EQ(Scenes::Current(), SceneId::Match);
  pilot.Until([] { return Scenes::Current() == SceneId::SignIn; }, "the sign-in scene");
  pilot.Gone("AdBanner", 1);
}

TEST_F(Overlays, ARewardedInterstitialThatPaysNothingSaysSoOnce) {
  std::vector<bool> answers;
  const auto show = [&](const AdScript& script) {
    // The whole script is replaced each time, so whatever a call does not name returns to its
    // default. That is why an empty one shows an ordinary advert.
    DesktopAds::script = script;
    Ads::Instance()->RequestRewardedInterstitial();
    Ads::Instance()->ShowRewardedInterstitial(
        {AppOwner(), [&answers](bool rewarded) { answers.push_back(rewarded); }});
    pilot.Advance(2);
  };
  pilot.Advance(0.5);
  show({.fills = false});
  show({.showing = AdScript::Showing::Fails});
  for (const char* button : {"AdSkip", "AdFinish"}) {
    show({});
    pilot.WaitAndTap(button);
    pilot.Advance(1);
  }
  // One answer for each show: not filled, failed to show, skipped, and watched to the end. Only
  // the last one pays, and a callback that ran twice would make the list longer than four.
  EXPECT_THAT(answers, ElementsAre(false, false, false, true));
}

TEST_F(Overlays, AGuestIsAskedToLinkTheAccountAfterEveryFifthAdvert) {
  DesktopAds::script.fills = true;
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  PassBySeasonPopups();
  // With 3 already counted, the first advert below is the fourth and asks nothing; the second is
  // the fifth and brings the popup.
  StoredSettings::SetInt("Interstitial_Ads_watched", 3);
  for (const bool asked : {false, true}) {
    Ads::Instance()->ShowInterstitial({});
    pilot.WaitAndTap("AdSkip");
    pilot.Advance(16);
    EXPECT_EQ(LevelThreeParent::Get<LinkedAccountsPopup>()->IsShowing(), asked);
  }
}

TEST_F(Overlays, TheSandboxKeepsOnlyQuickChatAndItsBotsStandStill) {
  UseSampleTalk();
  World::Persistent()->Add<SandboxBootstrapSceneLoader>();
  pilot.Advance(5);
  EXPECT_TRUE(pilot.Sees("InstantMessageToggle"));
  EXPECT_FALSE(pilot.Sees("EmojisToggle") || pilot.Sees("SettingButton"));
  // Autoplay is switched on so that standing still means something: without it, a running game
  // could look the same merely by waiting for the player.
  SetAutoplay(pilot, true);
  pilot.Advance(30);
  EXPECT_FALSE(Player::At(0)->myTurn);
  const Json table = DescribeTable();
  pilot.Advance(10);
  EXPECT_EQ(DescribeTable(), table);
}

TEST_F(Overlays, TheSandboxLaysTheFirstBoardWithItsMusicOnlyWhenThereIsNone) {
  World::Persistent()->Add<SandboxBootstrapSceneLoader>();
  // The instance is tested first because Hud() would dereference a null one until the sandbox has
  // built its screen.
  pilot.Until([] { return InGameUIManager::Instance() && Hud().sandbox(); }, "the sandbox");
  auto* spawner = World::Scene()->Find<ThemeSpawner>();
  AudioSource& music = *AudioManager::Instance()->background();
  const AudioClip other = AudioManager::GetClip("music/caravan");
  // A clip other than the board's own is put in, so that any change of the music by the call below
  // would be noticed.
  music.clip = other;
  BoardTheme* held = spawner->spawnedTheme();
  SandboxBootstrap::EnsureBoardIsSpawned();
  EXPECT_EQ(spawner->spawnedTheme(), held);
  EXPECT_EQ(music.clip, other) << "a board that is there keeps the music as it is";

  held->Destroy();
  // Makes the spawner report that it has no board, which is the case that the next call has to
  // answer.
  spawner->set_spawnedTheme(nullptr);
  SandboxBootstrap::EnsureBoardIsSpawned();
  // An assertion and not an expectation, because the lines below dereference the new board.
  ASSERT_TRUE(spawner->spawnedTheme());
  EXPECT_NE(spawner->spawnedTheme(), held);
  const BattlegroundStats& first = Unlockables::Shipped().Battlegrounds[0];
  EXPECT_EQ(spawner->spawnedTheme()->ground(),
            BoardTheme::ReadTemplate(first.boardTemplate)->ground);
  EXPECT_EQ(music.clip, AudioManager::GetClip(first.music));
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
