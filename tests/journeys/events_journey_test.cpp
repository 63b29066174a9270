#include <gmock/gmock.h>

#include "account/player/pelmora_player.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "menu/events/event_leaderboard.h"
#include "tests/journeys/account_fixture.h"
#include "tests/support/text_formats.h"
#include "tools/pilot/items.h"

namespace {

// A guest at the home screen, with the seeded events: one opening for registration, one running
// and one that ended yesterday.
class EventsJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    // The seeded event that opens for registration costs five gems here.
    server.Admin({"set", "GameData/Events/0/Price", "5"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
  }

  qint64 Stat(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_number() ? value.get<qint64>() : 0;
  }
  // Waits until this device has heard the change over the profile's live read.
  void SetStat(const char* stat, const std::string& json) {
    server.Admin({"set", Node(QString("/ProfileStats/") + stat), json});
    const Json wanted = Json::parse(json);
    Hear([&] { return ToJson(PelmoraPlayer::Stats()).value(stat, Json()) == wanted; }, stat);
    pilot->Advance(1);
  }

  void Register() {
    pilot->WaitAndTap("EventsButton");
    pilot->WaitAndTap("Event_lantern_nights/EventButton");
    pilot->WaitAndTap("RegisterButton");
    pilot->WaitAndTap("AcceptButton");
  }

  // Ranks the player on the ended race's board and opens the menu again, whose start-up offers
  // its reward page.
  void FinishFirstInTheRace() {
    const std::string uid = PelmoraPlayer::GetUserId().toStdString();
    SetStat("RegisteredEvents", R"(["falcon_race"])");
    server.Admin({"set", "Leaderboards_V2/falcon_race/" + uid,
                  R"({"0": 900, "1": "Sami", "2": "", ".priority": -900})"});
    Scenes::Load(SceneId::Main);
    pilot->Until([] { return screen().IsShowing(); }, "the reward page");
    // Behind the page in the queue, to count how often the queue reaches it.
    reachedBehind = 0;
    QueuingManager::Instance()->Enqueue({QueuingManager::Instance(), [this] {
                                           ++reachedBehind;
                                           QueuingManager::Instance()->Dequeue();
                                         }});
    pilot->Until([] { return !screen().rewardLoading(); }, "the final place");
  }

  static EventLeaderboard& screen() { return *LevelThreeParent::Get<EventLeaderboard>(); }

  void ExpectAllGivenBack() {
    pilot->Advance(1);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
  }

  int reachedBehind = 0;
};

TEST_F(EventsJourney, RegistrationTakesItsFeeOnceAndAShortPurseMakesNoCall) {
  SetStat("Gems", "4");
  Register();
  // A refusal, with the failure's cross and not the success's tick.
  pilot->Until([] { return FeedbackManager::Instance()->faliurePopUp()->up(); }, "the banner");
  EXPECT_EQ(FeedbackManager::Instance()->faliurePopUp()->icon(), "icons/light/close");
  ExpectToast("FaliurePopUp", "Insufficient-Gem-Title");
  EXPECT_TRUE(Own("/ProfileStats/RegisteredEvents").is_null());

  pilot->Back();
  SetStat("Gems", "12");
  pilot->WaitAndTap("Event_lantern_nights/EventButton");
  pilot->WaitAndTap("RegisterButton");
  pilot->WaitAndTap("AcceptButton");
  ExpectToast("SuccessPopUp", "Registered-Successfully");
  EXPECT_EQ(Own("/ProfileStats/RegisteredEvents"), Json::parse(R"(["lantern_nights"])"));
  EXPECT_EQ(Stat("Gems"), 7);
  // The event's screen follows, on its rules the first time.
  pilot->Until([] { return screen().IsShowing(); }, "the event's screen");
  EXPECT_EQ(screen().panel(), EventLeaderboard::Rules);
  ExpectAllGivenBack();
}

TEST_F(EventsJourney, APodiumPlaceIsClaimedOnceAndAFailedClaimLosesNothing) {
  server.Admin({"fail", "ClaimEventReward", "500"});
  const qint64 gems = Stat("Gems");
  FinishFirstInTheRace();
  EXPECT_TRUE(screen().won());
  EXPECT_EQ(screen().playerPlace(), "1");
  pilot->WaitAndTap("RewardButton");
  pilot->WaitAndTap("SingleButton");
  ExpectAllGivenBack();
  EXPECT_FALSE(StoredSettings::HasKey("falcon_race_reward_seen")) << "so the page comes again";
  EXPECT_EQ(reachedBehind, 1) << "the queue moves on exactly once";

  server.Admin({"fail", "ClaimEventReward", "0"});
  FinishFirstInTheRace();
  pilot->WaitAndTap("RewardButton");
  // Each of the prizes is revealed in turn.
  for (int tap = 0; tap < 5 && NewGenericRewardsPanel::Instance()->IsUp(); ++tap) {
    pilot->Until([] { return NewGenericRewardsPanel::Instance()->canContinue(); }, "the prize");
    pilot->WaitAndTap("continueButton");
    pilot->Advance(1);
  }
  EXPECT_FALSE(NewGenericRewardsPanel::Instance()->IsUp());
  ExpectAllGivenBack();
  // The first place's gems, and whatever its box held besides.
  const qint64 won = Stat("Gems");
  EXPECT_GE(won, gems + 120);
  EXPECT_TRUE(StoredSettings::HasKey("falcon_race_reward_seen"));
  EXPECT_TRUE(StoredSettings::HasKey("falcon_race"));
  EXPECT_EQ(reachedBehind, 1);

  // A device that forgot the claim is told so by the server, and is given nothing twice.
  StoredSettings::DeleteKey("falcon_race");
  StoredSettings::DeleteKey("falcon_race_reward_seen");
  FinishFirstInTheRace();
  pilot->WaitAndTap("RewardButton");
  pilot->WaitAndTap("SingleButton");
  ExpectAllGivenBack();
  EXPECT_EQ(Stat("Gems"), won);
  EXPECT_TRUE(StoredSettings::HasKey("falcon_race_reward_seen"));
}

// A name is shown as it was typed, and never read as markup.
TEST_F(EventsJourney, NamesOnAnEventsBoardAreShownAsTyped) {
  server.Admin({"set", "Leaderboards_V2/majlis_cup/p1",
                R"({"0": 900, "1": "<b>Huda</b>", "2": "", ".priority": -900})"});
  SetStat("RegisteredEvents", R"(["majlis_cup"])");
  pilot->WaitAndTap("EventsButton");
  pilot->WaitAndTap("Event_majlis_cup/EventButton");
  pilot->WaitAndTap("GotItButton");
  pilot->Until([] { return !screen().loading(); }, "the board");
  pilot->Advance(1);
  const QList<int> formats = FormatsOf(*pilot->app().stage().canvas(), "<b>Huda</b>");
  EXPECT_THAT(formats, testing::SizeIs(testing::Ge(1)));
  EXPECT_THAT(formats, testing::Each(Qt::PlainText));
}

// In Arabic, whose count of the time left is the longer, a mini-game's time left in the events
// tab reads whole and keeps clear of the tickets.
TEST_F(EventsJourney, AMiniGamesTimeLeftKeepsClearOfItsTickets) {
  Language::Set(Language::Arabic);
  BackManager::UnwindAll();
  pilot->Advance(1);
  pilot->WaitAndTap("EventsButton");
  pilot->Wait("MiniGameButtons");
  pilot->Advance(1);
  QQuickItem& canvas = *pilot->app().stage().canvas();
  QMap<QString, QRectF> times, tickets;
  for (const QQuickItem* item : items::Named(canvas)) {
    // The button that holds it, wherever inside the button it lies.
    const QStringList path = items::Path(*item).split('/');
    const auto named = std::ranges::find_if(
        path, [](const QString& part) { return part.startsWith("MiniGame_"); });
    if (named == path.end()) continue;
    const QString button = *named;
    if (item->objectName() == "timeLeftText") {
      times[button] = items::VisibleBox(*item, canvas);
      // The Arabic days, hours and minutes read whole, on a second line if need be.
      EXPECT_FALSE(item->property("truncated").toBool())
          << item->property("text").toString().toStdString();
    }
    if (item->objectName() == "ticketCountText") tickets[button] = items::VisibleBox(*item, canvas);
  }
  Language::Set(Language::English);
  // The buttons that the row shows whole; the last one runs off the screen's edge.
  int seen = 0;
  for (auto time = times.cbegin(); time != times.cend(); ++time) {
    if (!tickets.contains(time.key())) continue;
    ++seen;
    EXPECT_FALSE(time.value().intersects(tickets[time.key()])) << time.key().toStdString();
  }
  EXPECT_GE(seen, 2);
}

}  // namespace
