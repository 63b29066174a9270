/*
 * Tests the prize slots and the spin-the-wheel panel against the seeded server. Open writes the
 * player's data and the stored spin count, then adds the panel, which picks both up while it
 * loads. From there a test chooses counts or starts a play and waits for spinning to end, by which
 * time the panel's data and buttons must agree with the server's answer.
 */
#include "backend/firebase_database_client.h"
#include "engine/stored_settings.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "minigames/spin_wheel/spin_the_weel_mini_game_panel.h"
#include "tests/minigames/mini_games_fixture.h"

namespace {

TEST(SpinWheelSlots, AnIconFollowsItsPrizesIdInItsExactCase) {
  struct Case {
    const char* id;
    const char* icon;
  };
  // Case matters: "Rare_Box" has its own picture, while "rare_box" matches nothing and keeps the
  // icon laid out in the slot. "Odd_Box" shows that a box of no known kind gets the normal one.
  for (const Case& c :
       std::vector<Case>{{"Coins", "currency/coins_2"},
                         {"Gem", "currency/gems_2"},
                         {"Rare_Box", "boxes/rare"},
                         {"Odd_Box", "boxes/normal"},
                         {"rare_box", SpinTheWheelRewardItem::kLaidOutIcon},
                         {"minigamecurrency", SpinTheWheelRewardItem::kLaidOutIcon}}) {
    SpinTheWheelRewardItem slot;
    slot.Init(c.id, 7);
    EXPECT_EQ(slot.Icon(), c.icon) << c.id;
    EXPECT_EQ(slot.AmountText(), "7");
  }
  // A ratio of exactly 1.8 is not yet a phone.
  EXPECT_FALSE(SpinTheWeelMiniGamePanel::IsPhoneLayout(1.8));
  EXPECT_TRUE(SpinTheWeelMiniGamePanel::IsPhoneLayout(1.81));
}

class SpinWheel : public MiniGamesTest {
 protected:
  // The data and the count must be in place before Init. A stored count of 1 keeps tests that do
  // not care about it at one ticket a spin.
  SpinTheWeelMiniGamePanel* Open(const QString& data, int storedCount = 1) {
    server_->Admin(
        {"set", ("MiniGames/Data/spin-wheel/Players/" + uid_).toStdString(), data.toStdString()});
    StoredSettings::SetInt(SpinTheWeelMiniGamePanel::kSpinCountKey, storedCount);
    auto* panel = scene().Add<SpinTheWeelMiniGamePanel>();
    panel->Init("spin-wheel");
    EXPECT_TRUE(RunUntil([&] { return panel->loaded() || panel->failed(); }));
    return panel;
  }
};

TEST_F(SpinWheel, TheSpinCountIsCutDownToWhatTheTicketsCover) {
  // Seven tickets cannot pay for the stored 25, so the count drops to 5, the largest step they
  // cover. The lower count is also written back to the settings.
  auto* panel = Open(R"({"registered": true, "tickets": 7})", 25);
  EXPECT_EQ(panel->SpinCount(), 5);
  EXPECT_EQ(StoredSettings::GetInt(SpinTheWeelMiniGamePanel::kSpinCountKey), 5);
  EXPECT_EQ(panel->ticketCountText(), "7/5");
  panel->ChooseSpinCount(1);
  struct Case {
    int tickets, chosen, count;
  };
  // Thirty tickets turn a choice of 50 into 25, and twelve allow the 10 that was asked for. With
  // no tickets the count stays at 1 and does not fall to zero.
  for (const Case& c : std::vector<Case>{{0, 5, 1}, {30, 50, 25}, {60, 50, 50}, {12, 10, 10}}) {
    panel->RefreshUserData("spin-wheel", *FromJsonText<BasicMiniGameUserData>(
                                             QString(R"({"tickets": %1})").arg(c.tickets)));
    panel->ChooseSpinCount(c.chosen);
    EXPECT_EQ(panel->SpinCount(), c.count) << c.tickets << " " << c.chosen;
  }
  panel->RefreshUserData("spin-wheel", *FromJsonText<BasicMiniGameUserData>(QString("{}")));
  panel->ChooseSpinCount(25);
  EXPECT_EQ(panel->ticketCountText(), "0/1");
  EXPECT_EQ(panel->ticketCountColor(), QColor(Qt::red));
}

TEST_F(SpinWheel, TheWheelStopsWhereTheDataSaidBeforeThePlayAndShowsTheServersPrizes) {
  // Both refill times lie an hour ahead, so no entry can refill during the test and blur the
  // counts checked at the end.
  const qint64 later = JDateTime::NowTimestamp().value + 3600'000;
  auto* panel = Open(QString(R"({"registered": true, "free_entry": {"available": 1,
      "reset": {"value": %1}}, "rewarded_entry": {"available": 1, "reset": {"value": %1}},
      "extra_data": {"nextRewardIndex": 3}})")
                         .arg(later));
  EXPECT_EQ(panel->CurrentRewardIndex(), 3);
  panel->FreePlay();
  EXPECT_TRUE(panel->spinning());
  EXPECT_FALSE(panel->freePlayEnabled());
  ASSERT_TRUE(RunUntil([&] { return !panel->spinning(); }, 20));
  // Index 3 of eight slots, 45 degrees each: 3 × 45 = 135.
  EXPECT_DOUBLE_EQ(panel->wheelRotation(), 135);
  const auto* data = panel->UserData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->ExtraIntegers("claimedRewardsIndex", 0, 7), (std::vector<qint64>{3}));
  // The play's answer brings the index for the next spin, so the panel must have moved on from 3
  // to whatever the new data holds.
  EXPECT_EQ(panel->CurrentRewardIndex(), data->ExtraInteger("nextRewardIndex"));
  EXPECT_EQ(data->free_entry.available, 0);
  EXPECT_TRUE(panel->freePlayEnabled()) << "the advert's play is left";
}

TEST_F(SpinWheel, AFailedSubmissionStopsTheWheelAndBringsTheButtonsBack) {
  auto* panel = Open(R"({"registered": true, "tickets": 3})");
  // The failure has to be scripted before the play, because the submission goes out while the
  // wheel is turning.
  Script("MiniGamesSubmitMiniGame", 500, "down");
  panel->TicketPlay();
  EXPECT_TRUE(panel->spinning());
  ASSERT_TRUE(RunUntil([&] { return !panel->spinning(); }, 10));
  EXPECT_TRUE(panel->ticketPlayEnabled());
  // The failed play costs nothing in the panel's data: all three tickets are still there.
  EXPECT_EQ(panel->UserData()->tickets, 3);
}

}  // namespace
