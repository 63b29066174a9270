/*
 * Drives the main menu through a pilot that taps, waits and reads items by name. Most tests call
 * `UseSampleMenu` with a player level, adjust the catalogue, stats or flags, and then call
 * `LoadMenu`, which builds the menu from that state; a later change generally needs another
 * `LoadMenu` to show. The lobby tests launch the app and sign a guest in instead. Much of the
 * state is static and shared with the app, so the order of setting and loading matters.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/game_statics.h"
#include "base/social/chat_records.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/panel_events.h"
#include "framework/panels/queuing_manager.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/home/home_panel.h"
#include "menu/nav/nav_bar.h"
#include "menu/pacing/showing_manager.h"
#include "room/lobby/lobbies.h"
#include "tests/journeys/journey.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/items.h"
#include "tools/pilot/signed_in.h"

namespace {

// Times are in milliseconds, to match `Clock::UnixMs`.
constexpr qint64 kMinute = 60'000;
constexpr qint64 kDay = 1440 * kMinute;

// A negative argument gives a moment in the past. It reads the app's own clock, so the dates made
// here agree with what the menu compares them to.
JDateTime FromNow(qint64 milliseconds) { return JDateTime(Clock::UnixMs() + milliseconds); }

// The main menu of a sample player, without a launch.
class Home : public testing::Test {
 protected:
  // The language is set through a static call and several tests end in Arabic, so each test starts
  // by putting English back.
  Home() { Language::Set(Language::English); }

  // Looked up at each call, because a reload of the menu destroys the old page; a reference kept
  // across `LoadMenu` would dangle.
  static HomePanel& home() { return *LevelOneParent::Get<HomePanel>(); }
  static NavBar& bar() { return *NavBar::Instance(); }

  Pilot pilot{TestOptions()};
};

TEST_F(Home, AButtonOpensAtItsLevelAndOnlyOnboardingLocksAny) {
  UseSampleMenu(3);
  LoadMenu(pilot);
  // Level 3 is one short of what events need, so their door names level 4 while the offers' door
  // has no lock.
  EXPECT_TRUE(pilot.Text("EventsButtonUnlockText").contains("Unlock Events at level 4"));
  EXPECT_FALSE(pilot.Sees("OffersButtonLockBackground"));
  EXPECT_NE(pilot.WhyNotTappable("ExchangeTab"), "");
  EXPECT_EQ(pilot.WhyNotTappable("LeaderboardTab"), "");
  pilot.Tap("EventsButton");
  pilot.Advance(1);
  // With onboarding on, a tap on the locked door stays silent; with it off, below, the same tap
  // brings a message.
  EXPECT_FALSE(pilot.Sees("MessageText"));

  // The menu is loaded again so that its tabs and doors are set up under the new value.
  RemoteValues::EnableOnboarding = false;
  LoadMenu(pilot);
  EXPECT_EQ(pilot.WhyNotTappable("ExchangeTab"), "");
  pilot.Tap("EventsButton");
  pilot.Wait("MessageText");
}

TEST_F(Home, TheStoreDoorIsLockedUntilTheStoreTabOpens) {
  UseSampleMenu(1);
  LoadMenu(pilot);
  EXPECT_TRUE(pilot.Text("StoreButtonUnlockText").contains("Unlock Store at level 2"));
  // At level 1 the door has no action at all, so even a press that got through would run nothing.
  EXPECT_FALSE(home().storeButton()->action);

  UseSampleMenu(2);
  LoadMenu(pilot);
  EXPECT_FALSE(pilot.Sees("StoreButtonLockBackground"));
}

TEST_F(Home, ANewPlayerCanTapNothingButTheCompetitiveButton) {
  UseSampleMenu(1);
  // Set before the load, since the load is what starts the entrance.
  GameStatics::IsNewProfile = true;
  LoadMenu(pilot);
  // Even the one button left to the player is dead at first; two seconds later the entrance has
  // let go of it, and the others stay locked.
  EXPECT_NE(pilot.WhyNotTappable("CompetitiveButton"), "") << "during the entrance";
  pilot.Advance(2);
  EXPECT_EQ(pilot.WhyNotTappable("CompetitiveButton"), "");
  for (const char* name : {"ProfileButton", "StoreButton", "GuildsTab"}) {
    EXPECT_NE(pilot.WhyNotTappable(name), "") << name;
  }
  // The side menu's button stands above the shade to say why the menu stays shut.
  EXPECT_TRUE(pilot.Sees("MenuLock"));
  EXPECT_FALSE(pilot.Sees("CoinsCount"));
}

// Its view is made a slice of each frame, and shows whole: never some of its doors without the
// rest.
TEST_F(Home, TheViewIsMadeOverFramesAndShowsWholeEvenWhenTheMenuReloadsMeanwhile) {
  const QStringList doors = {"CompetitiveButton", "DailyRewardButton", "QuickModeButton",
                             "EventsButton", "StoreButton"};
  const auto seen = [&] {
    return std::ranges::count_if(doors, [&](const QString& door) { return pilot.Sees(door); });
  };
  UseSampleMenu(3);
  // The first pass stops as soon as the menu is up with its doors still unmade, so that the second
  // pass's load interrupts the work. The second pass runs until all five doors are seen.
  for (const bool reload : {true, false}) {
    Scenes::Load(SceneId::Main);
    int unmade = 0;
    pilot.Until(
        [&] {
          const auto doorsSeen = seen();
          // Checked each time the condition is polled: either none of the doors or all five, so a
          // count of 1 to 4 fails.
          EXPECT_TRUE(doorsSeen == 0 || doorsSeen == doors.size()) << doorsSeen;
          if (Scenes::Current() == SceneId::Main && !Scenes::IsLoading() && doorsSeen == 0) {
            ++unmade;
          }
          // Once begun, the next load destroys it half made.
          return reload ? unmade > 0 : doorsSeen == doors.size();
        },
        "the home screen");
    // Without a moment in which the menu stood without its doors, the first pass would have
    // interrupted nothing and the test would prove little.
    EXPECT_GT(unmade, 0) << "made in the menu's first frame";
  }
  pilot.Until([] { return !Screen::ViewsComing(); }, "the bar's view");
  const QList<QQuickItem*> views = pilot.app().stage().canvas()->childItems();
  // A type defined in QML gets a suffix on its class name, so only the start is compared. Two
  // matches would mean that the interrupted load had left its view behind.
  EXPECT_EQ(std::ranges::count_if(
                views,
                [](const QQuickItem* view) {
                  return QString(view->metaObject()->className()).startsWith("HomePanelView");
                }),
            1)
      << "a view made for the menu that was left";
  pilot.Advance(1.5);
  EXPECT_EQ(pilot.WhyNotTappable("CompetitiveButton"), "");
}

TEST_F(Home, BackLeadsHomeAndThenAsksToQuit) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  // The counter is static, so it is cleared to count this test's taps only.
  GameStatics::HappyEvents = 0;
  pilot.Tap("CoinsButton");
  EXPECT_EQ(bar().CurrentIndex(), NavBar::Store);
  EXPECT_FALSE(pilot.Sees("CompetitiveButton"));
  // The two taps on the same tab must add up to one event.
  pilot.Tap("LeaderboardTab");
  pilot.Tap("LeaderboardTab");
  EXPECT_EQ(GameStatics::HappyEvents, 1);

  // From another tab, back only returns home. Not until the second back, pressed on the home page,
  // does the question about quitting come.
  pilot.Back();
  pilot.Wait("CompetitiveButton");
  EXPECT_FALSE(pilot.Sees("AcceptButton"));
  pilot.Back();
  pilot.WaitAndTap("AcceptButton");
  EXPECT_TRUE(Device::Get().IsQuitting());
}

TEST_F(Home, APendingUpdateLeavesEveryButtonDead) {
  UseSampleMenu(7);
  GameStatics::PendingForceUpdate = true;
  LoadMenu(pilot);
  EXPECT_TRUE(pilot.Sees("MessageText"));
  // Pressed directly rather than tapped, as a tap could be stopped by the message lying over the
  // menu. This shows that the button itself does nothing.
  home().storeButton()->Press();
  EXPECT_EQ(bar().CurrentIndex(), NavBar::Home);
}

// Nothing of the first view lies under the navigation bar or past the edge when the window lies
// on its side, in either language.
TEST_F(Home, AWindowOnItsSideShowsEveryTileWhole) {
  // Swaps width and height before the menu is loaded, so the first layout is already the wide one.
  pilot.app().stage().resize(pilot.app().stage().size().transposed());
  UseSampleMenu(7);
  const QStringList names = {"DailyRewardButton", "QuickModeButton",  "FriendlyButton",
                             "EventsButton",      "BattlePassButton", "OffersButton",
                             "SeasonPassButton",  "StoreButton",      "ChatBubbleButton"};
  for (const int language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    LoadMenu(pilot);
    const double barTop = pilot.Box("HomeTab").top();
    for (const QString& name : names) {
      const QRectF box = pilot.Box(name);
      const QQuickItem& item = *items::Find(*pilot.app().stage().canvas(), name);
      // The box on the stage is held against the item's own height, so a tile that is cut short or
      // squeezed fails even when it ends above the bar.
      EXPECT_NEAR(box.height(), item.height(), 0.5) << name.toStdString() << " in " << language;
      EXPECT_LE(box.bottom(), barTop) << name.toStdString() << " in " << language;
    }
    EXPECT_LE(pilot.Box("CompetitiveSubtitle").bottom(), pilot.Box("CompetitivePlay").top())
        << language;
  }
}

// On its side the store keeps its rows to a phone's width, and both gifts' buttons clear the
// navigation bar and its raised tab, in either language.
TEST_F(Home, TheStoreOnItsSideShowsTheGiftsButtonsAboveTheBar) {
  pilot.app().stage().resize(pilot.app().stage().size().transposed());
  UseSampleMenu(7);
  for (const int language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    LoadMenu(pilot);
    pilot.Tap("StoreTab");
    pilot.Advance(0.8);
    // The bar is measured at the store's tab, the chosen and so the raised one, which reaches
    // higher than the others.
    const double barTop = pilot.Box("StoreTab").top();
    for (const char* name : {"DailyGift/RedeemButton", "WeeklyGift/RedeemButton"}) {
      EXPECT_LE(pilot.Box(name).bottom(), barTop) << name << " in " << language;
    }
    EXPECT_LT(pilot.Box("MainScroll").width(), pilot.app().stage().canvas()->width() * 0.7);
  }
}

// On its side the competitive lobby begins its row of cards at the leading edge and shows them
// whole, rather than one card in the middle of an empty width.
TEST_F(Home, TheLobbyOnItsSideLeadsWithItsFirstCardAndCutsNone) {
  pilot.app().stage().resize(pilot.app().stage().size().transposed());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  LevelTwoParent::Get<CompetitiveLobby>()->Show();
  const double width = pilot.app().stage().canvas()->width();
  // The lobby stays open while the language changes, so this also covers turning a lobby that is
  // already shown; the two seconds let it settle.
  for (const int language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    pilot.Advance(2);
    const QRectF first = pilot.Box("Tier0");
    // Arabic mirrors the row, so the gap is measured from the right edge there. On a canvas 1200
    // wide it must be under 200 in either language.
    EXPECT_LT(language == Language::English ? first.left() : width - first.right(), width / 6)
        << language;
    for (const char* name : {"Tier0", "Tier1", "Tier2"}) {
      const QQuickItem& card = *items::Find(*pilot.app().stage().canvas(), name);
      // The card may be drawn scaled, so its own height is multiplied by its scale before the
      // comparison.
      EXPECT_NEAR(pilot.Box(name).height(), card.height() * card.scale(), 1) << name;
    }
  }
}

// The chosen table's card grows to 350 x 550, taller than it grows wide.
TEST_F(Home, TheChosenTablesCardGrowsToItsOwnSize) {
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  LevelTwoParent::Get<CompetitiveLobby>()->Show();
  pilot.WaitAndTap("Tier0");
  pilot.Advance(1);
  const QQuickItem& card = *items::Find(*pilot.app().stage().canvas(), "SecondBetOption");
  // This is the item's own size. The box below is its size on the stage, which may be scaled, so
  // there only the proportion is compared: 350 / 550, about 0.636.
  EXPECT_EQ(QSizeF(card.width(), card.height()), QSizeF(350, 550));
  const QRectF box = pilot.Box("SecondBetOption");
  EXPECT_NEAR(box.width() / box.height(), 350.0 / 550, 0.005);
}

// The entrance of a new profile's menu blocks the menu. However it ends, the menu is given back,
// also when a section that comes up over the home page switches the page off half way through.
TEST_F(Home, ANewProfilesEntranceGivesTheMenuBackHoweverItEnds) {
  for (const bool cutShort : {false, true}) {
    UseSampleMenu(7);
    GameStatics::IsNewProfile = true;
    LoadMenu(pilot);
    pilot.Advance(0.5);
    // Makes sure that the entrance really holds the menu at this point; otherwise finding it
    // unblocked at the end would say nothing.
    ASSERT_TRUE(bar().blocked()) << cutShort;
    if (cutShort) {
      // Raises the events alone, with no real section, which is enough to switch the home page off
      // in the middle of the entrance and on again half a second later.
      PanelEvents::SectionOpened.Raise();
      pilot.Advance(0.5);
      PanelEvents::SectionClosing.Raise();
    }
    pilot.Advance(4);
    EXPECT_FALSE(bar().blocked()) << cutShort;
    EXPECT_EQ(pilot.WhyNotTappable("MenuButton"), "") << cutShort;
  }
}

TEST_F(Home, TheMaintenanceNoticeRoundsUpAndFreesTheQueueHoweverItCloses) {
  // A reference into the live catalogue: each case edits it in place and the next `LoadMenu` picks
  // the edit up.
  GameData& catalogue = UseSampleMenu(7);
  // Parts of a minute or an hour count as whole ones: 45 seconds read as 1 minute and 62 minutes
  // as 2 hours. Exactly 60 minutes are still told in minutes.
  const std::pair<qint64, QString> cases[] = {{45'000, "in 1 minute(s)"},
                                              {60 * kMinute, "in 60 minute(s)"},
                                              {62 * kMinute, "in 2 hour(s)"}};
  for (const auto& [left, text] : cases) {
    catalogue.ScheduledMaintenance = {FromNow(-kDay), FromNow(left), "0.0", "99.0"};
    LoadMenu(pilot);
    pilot.Advance(2);
    EXPECT_TRUE(pilot.Text("MessageText").endsWith(text)) << qPrintable(pilot.Text("MessageText"));
    EXPECT_TRUE(QueuingManager::Instance()->IsShowing());
    // The first case closes the notice by its button, the other two by a tap at a point away from
    // it. Either way the queue has to be free within two seconds, or later popups would stay stuck
    // behind it.
    left < kMinute ? pilot.Tap("SingleButton") : pilot.Tap(QPointF(20, 120));
    pilot.Until([] { return !QueuingManager::Instance()->IsShowing(); }, "the queue", 2);
  }
  // Arabic says two hours by their dual, and from three to ten by the plural.
  Language::Set(Language::Arabic);
  // 62 minutes round up to 2 hours and take the dual; 182 minutes are just over 3 hours, so they
  // round up to 4 and take the plural.
  const std::pair<qint64, QString> arabic[] = {{62 * kMinute, "خلال ساعتين"},
                                               {182 * kMinute, "خلال 4 ساعات"}};
  for (const auto& [left, text] : arabic) {
    catalogue.ScheduledMaintenance = {FromNow(-kDay), FromNow(left), "0.0", "99.0"};
    LoadMenu(pilot);
    pilot.Advance(2);
    EXPECT_TRUE(pilot.Text("MessageText").endsWith(text)) << qPrintable(pilot.Text("MessageText"));
    // The date too is said in Arabic, and its digits stay Western.
    const QDateTime when = catalogue.ScheduledMaintenance.EndDate.ToLocal();
    EXPECT_TRUE(pilot.Text("MessageText").contains(DateText(when, "MMMM d, yyyy h:mm tt", true)))
        << qPrintable(pilot.Text("MessageText"));
    // No Latin letter may be left over, neither from the month's name nor from the half of the
    // day.
    EXPECT_FALSE(pilot.Text("MessageText").contains(QRegularExpression("AM|PM|[A-Za-z]")));
    pilot.Tap("SingleButton");
    pilot.Until([] { return !QueuingManager::Instance()->IsShowing(); }, "the queue", 2);
  }
}

TEST_F(Home, EventsAreSortedByTheirDatesAndCanBeSkipped) {
  GameData& catalogue = UseSampleMenu(3);
  const auto add = [&](const QString& id, int startDay, int endDay) {
    catalogue.Events.push_back({.EventId = id,
                                .StartDate = FromNow(startDay * kDay),
                                .EndDate = FromNow(endDay * kDay),
                                .MinVersion = "0.0",
                                .MaxVersion = "99.0"});
  };
  // Five cases around now, in days. "coming" and "running" count as active, though only "running"
  // was registered for. "joined" and "missed" ended at the same moment, and only the registered
  // one owes a reward. "old" was registered for too, but ended three days ago and is left out.
  add("coming", 1, 2);
  add("running", -1, 1);
  add("joined", -3, -1);
  add("missed", -3, -1);
  add("old", -5, -3);
  PelmoraPlayer::Stats().RegisteredEvents = {"running", "joined", "old"};
  LoadMenu(pilot);
  EXPECT_EQ(GameStatics::ActiveEvents.size(), 2);
  ASSERT_EQ(GameStatics::ActiveRewardEvents.size(), 1);
  EXPECT_EQ(GameStatics::ActiveRewardEvents[0]->EventId, "joined");

  // The two settings act on different lists: the skip date empties the active events, and the
  // stored flag, named after the event's id, takes "joined" off the rewards.
  PelmoraPlayer::Stats().SkipEventsUntil = FromNow(kDay);
  StoredSettings::SetInt("joined_reward_seen", 1);
  LoadMenu(pilot);
  EXPECT_TRUE(GameStatics::ActiveEvents.empty());
  EXPECT_TRUE(GameStatics::ActiveRewardEvents.empty());
}

TEST_F(Home, TheExchangeIsMarkedOnceForEachSeason) {
  ExchangeData& exchange = UseSampleMenu(7).ExchangeData;
  exchange = {.StartDate = FromNow(-kDay), .EndDate = FromNow(kDay)};
  LoadMenu(pilot);
  EXPECT_TRUE(pilot.Sees("ExchangeNewIndicator"));
  // The first load has used the mark up, so an unchanged season shows none.
  LoadMenu(pilot);
  EXPECT_FALSE(pilot.Sees("ExchangeNewIndicator"));
  // Only the start moves, from a day ago to a minute ago, and that alone makes it a new season.
  exchange.StartDate = FromNow(-kMinute);
  LoadMenu(pilot);
  EXPECT_TRUE(pilot.Sees("ExchangeNewIndicator"));
}

TEST_F(Home, OnlyAGiftThatIsNotReadyHasAReminderAndNeverTwo) {
  UseSampleMenu(7);
  PelmoraPlayer::Stats().LastDailyGift = PelmoraPlayer::Stats().LastWeeklyGift = FromNow(-kDay / 2);
  QObject listener;
  std::vector<int> told;
  // Both signals write to one list, a registration as the id and a cancellation as its negative,
  // so that their order can be checked as well.
  GiftReminders::Registered.Subscribe(&listener,
                                      [&](const GiftReminder& r) { told.push_back(r.id); });
  GiftReminders::Cancelled.Subscribe(&listener, [&](int id) { told.push_back(-id); });
  LoadMenu(pilot);
  EXPECT_TRUE(home().storeButton()->indicator());

  // The menu is not loaded again here: coming back to the home tab has to refresh both the
  // indicator and the reminders.
  PelmoraPlayer::Stats().LastWeeklyGift = FromNow(0);
  pilot.Tap("StoreTab");
  pilot.Tap("HomeTab");
  EXPECT_FALSE(home().storeButton()->indicator());
  // Reads as: 1 registered at the load, then on the return 1 cancelled and registered anew, and 2
  // registered for the first time. The cancellation in between is what keeps 1 from standing
  // twice.
  EXPECT_EQ(told, (std::vector{1, -1, 1, 2}));
}

TEST_F(Home, TheChatBubbleCutsLongMessagesAndShowsMarkupAsTyped) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  // Hands a made-up message straight to the page's handler, without a server, and returns the
  // bubble's line as the HTML it would be drawn from.
  const auto shown = [](const QString& text, const QString& name, int color = 0) {
    const NewThreadMessage message{.Message = text, .DisplayName = name, .FontColor = color};
    home().NewChatUISystem_OnPublicLastMessageUpdated(&message);
    return MarkupToHtml(home().chatBubbleLastMessageText(), 14);
  };
  // Exactly 25 characters, the longest message shown whole; one more is cut back to 25 and gets
  // the dots.
  const QString fits(25, 'a');
  EXPECT_FALSE(shown(fits, "Huda").contains("..."));
  EXPECT_TRUE(shown(fits + "b", "Huda").contains(fits + "..."));
  // The emoji takes two UTF-16 units, the 25th and 26th. A cut at 25 units would leave half of it,
  // so it goes whole and the dots follow the last letter.
  EXPECT_TRUE(shown(fits.left(24) + "😉", "Huda").contains("a..."));
  // Tags typed into either the message or the name must come out as text, not as bold type or an
  // image.
  EXPECT_FALSE(shown("<b>hi", "<sprite name=coin>").contains(QRegularExpression("<b>|<img")));
  EXPECT_FALSE(shown("hi", "Huda", 99).contains("Huda"));
  const QString line = shown("marhaba", "Huda");
  EXPECT_LT(line.indexOf("Huda"), line.indexOf(": "));
  EXPECT_LT(line.indexOf(": "), line.indexOf("marhaba"));
  // A line too long for the bubble ends in an ellipsis within it, rather than running past its
  // clip, which in Arabic cut off the start of an English message.
  shown("Anyone up for a match tonight", "Abdulrahman Al-Muhairi the Third");
  pilot.Advance(0.1);
  const auto* label =
      pilot.app().stage().contentItem()->findChild<QQuickItem*>("ChatBubbleLastMessageText");
  // Stops the test here if the label is not found, as the lines below dereference it.
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->property("truncated").toBool());
  EXPECT_LE(label->property("contentWidth").toDouble(), label->width() + 1);
}

TEST_F(Home, PopupPacingKeepsWhatTheToggleCommitsAndSurvivesADamagedRecord) {
  // Replaces the manager with a new one, as a restart of the app would. The new one knows only
  // what was stored, so anything kept in memory is gone.
  const auto restart = [] {
    ShowingManager::Instance()->Destroy();
    return World::Persistent()->Add<ShowingManager>();
  };
  // Plays a popup being closed. The manager must know the popup's ids and the toggle its state
  // before the toggle is switched off, because switching it off is what commits the choice.
  const auto close = [](const QString& id, const QString& subId, bool checked) {
    auto* toggle = World::Scene()->Add<DontShowAgainToggle>();
    ShowingManager::Instance()->ActivePopupId = id;
    ShowingManager::Instance()->PopupsSubId = subId;
    toggle->set_checked(checked);
    toggle->SetActive(false);
  };
  // Damaged on purpose: a number stands where the list of sub-ids belongs. It must be read as no
  // record, so "News" may still show.
  StoredSettings::SetString("PopupsData", R"({"Data":{"News":7}})");
  ShowingManager* registry = restart();
  EXPECT_TRUE(registry->CanShowPopup("News"));
  // Holds for this session only: "Game" is refused now, is missing from the stored text below, and
  // is allowed again after the restart.
  registry->UpdatePopupsDataPerSession("Game", "dice");
  EXPECT_FALSE(registry->CanShowPopup("Game", "dice"));
  close("Pass", "", true);
  close("News", "s1", true);
  // An unticked toggle stores nothing, and neither does a ticked one without a popup id, on the
  // next line.
  close("Offer", "", false);
  close("", "", true);
  EXPECT_EQ(StoredSettings::GetString("PopupsData"), R"({"Data":{"Pass":[],"News":["s1"]}})");

  registry = restart();
  // An entry blocks its popup when asked without a sub-id, even if its list is empty, as for
  // "Pass". With a sub-id only a listed one is blocked: "News" refuses "s1" but allows "s2", and
  // "Pass" allows "s1".
  const std::tuple<QString, QString, bool> cases[] = {
      {"Game", "dice", true}, {"Pass", "", false},  {"Pass", "s1", true}, {"News", "", false},
      {"News", "s1", false},  {"News", "s2", true}, {"Offer", "", true}};
  for (const auto& [id, subId, allowed] : cases) {
    EXPECT_EQ(registry->CanShowPopup(id, subId), allowed) << qPrintable(id + "/" + subId);
  }
}

}  // namespace
