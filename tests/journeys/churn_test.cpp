#include "account/player/pelmora_player.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "store/churn/churn_bundle_item.h"
#include "store/churn/churn_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

constexpr qint64 kDayMs = 86'400'000;

// A new guest at the home screen, offered the three-day gift's bundles. A day on the server's
// clock passes for the player as their claims' dates move back by a day.
class ChurnJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    server.Admin({"config", "ChurnSegment", "1"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
    // The gift is for an account in its first ten days, from its second day on: the menu's own
    // offer has passed this account by on its first, and the journey opens the panel itself.
    serverDaysAhead = 1;
    Clock::SetUnixMs(Clock::UnixMs() + kDayMs);
  }

  qint64 Server(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_number() ? value.get<qint64>() : 0;
  }
  qint64 ServerDate(const char* stat) {
    const Json value = Own(QString("/ProfileStats/") + stat);
    return value.is_object() ? value.value("value", qint64(0)) : 0;
  }

  // Moves the player's claims back, as if that much time had passed since.
  void Later(qint64 ms) {
    qint64 last = 0;
    for (const char* stat : {"FirstChurnClaimedDate", "LastChurnClaimedDate"}) {
      last = ServerDate(stat) - ms;
      server.Admin({"set", Node(QString("ProfileStats/") + stat),
                    "{\"value\":" + std::to_string(last) + "}"});
    }
    Hear([&] { return PelmoraPlayer::Stats().LastChurnClaimedDate.value == last; },
         "the moved dates");
  }
  static qint64 Now() { return JDateTime::NowTimestamp().value; }

  // The home screen's turn for the gift, with an action behind it that counts the queue's visits.
  ChurnPanel& Open() {
    QueuingManager::Instance()->Enqueue({AppOwner(), &GenericPopUp::ShowChurnPanel});
    QueuingManager::Instance()->Enqueue({AppOwner(), [this] {
                                           ++reachedBehind;
                                           QueuingManager::Instance()->Dequeue();
                                         }});
    pilot->WaitAndTap("firstButton");
    return *ChurnPanel::Instance();
  }

  // Picks the second bundle once the bundles have risen.
  void Pick() {
    pilot->Until(
        [] {
          const ObjectList& bundles = *ChurnPanel::Instance()->bundles();
          return bundles.count() == 3 && bundles.At<ChurnBundleItem>(2)->risen();
        },
        "the bundles");
    pilot->WaitAndTap("ChurnBundle_1/select");
  }
  void PickAndReveal() {
    Pick();
    pilot->Until([] { return ChurnPanel::Instance()->tapToContinueScale() >= 1; }, "the reveal");
  }

  void ExpectAllGivenBack(int visits) {
    pilot->Until([] { return !ChurnPanel::Instance()->IsUp(); }, "the panel to close");
    pilot->Advance(1);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    EXPECT_EQ(reachedBehind, visits) << "the queue moves on once for each showing";
  }

  int reachedBehind = 0;
};

TEST_F(ChurnJourney, AYoungAccountClaimsItsThreeDaysOnlyWhenEachIsDue) {
  const qint64 tickets = Server("VoiceTickets");
  ChurnPanel& panel = Open();
  EXPECT_EQ(pilot->Text("dayText"), "Day 1");
  PickAndReveal();
  EXPECT_EQ(panel.rewards()->count(), 2);
  EXPECT_EQ(Server("VoiceTickets"), tickets + 3);
  EXPECT_EQ(Server("LastChurnClaimedIndex"), 0);
  // After the first day the summary shows what is to come, with the time to the next gift.
  pilot->Tap("tapToContinue");
  pilot->Until([&] { return panel.stage() == ChurnPanel::Summary; }, "the summary");
  EXPECT_TRUE(panel.timerShown());
  EXPECT_FALSE(panel.done2());
  EXPECT_TRUE(panel.timerText().startsWith("23:")) << panel.timerText().toStdString();
  pilot->Until([&] { return panel.tapToContinueScale() >= 1; }, "the summary's prompt");
  pilot->Tap("tapToContinue");
  ExpectAllGivenBack(1);

  // Again at once, and half a day later: refused, with nothing granted and nothing held.
  int visits = 1;
  for (qint64 wait : {qint64(0), kDayMs / 2}) {
    Later(wait);
    Open();
    Pick();
    ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
    ExpectAllGivenBack(++visits);
  }
  EXPECT_EQ(Server("VoiceTickets"), tickets + 3);
  EXPECT_EQ(Server("LastChurnClaimedIndex"), 0);

  // A day after the first claim, the second day.
  Later(kDayMs / 2 + 60'000);
  Open();
  EXPECT_EQ(pilot->Text("dayText"), "Day 2");
  PickAndReveal();
  EXPECT_EQ(Server("LastChurnClaimedIndex"), 1);
  pilot->Tap("tapToContinue");
  pilot->Until([&] { return panel.stage() == ChurnPanel::Summary; }, "the second summary");
  EXPECT_TRUE(panel.done2());
  EXPECT_FALSE(panel.missed2());
  pilot->Until([&] { return panel.tapToContinueScale() >= 1; }, "the summary's prompt");
  pilot->Tap("tapToContinue");
  ExpectAllGivenBack(++visits);

  // The third day's reveal closes the panel at the tap, with no summary.
  Later(kDayMs + 60'000);
  Open();
  EXPECT_EQ(pilot->Text("dayText"), "Day 3");
  PickAndReveal();
  EXPECT_EQ(Server("LastChurnClaimedIndex"), 2);
  pilot->Tap("tapToContinue");
  ExpectAllGivenBack(++visits);
  EXPECT_NE(panel.stage(), ChurnPanel::Summary);
}

}  // namespace
