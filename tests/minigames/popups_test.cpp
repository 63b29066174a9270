/*
 * Feeds configs, user data and stores written as JSON to the mission and store popups and checks
 * the rows and tiles they prepare for display. No server is involved: UpdateData and Show take the
 * records directly, and the results are read back as variant maps. Both tests also cover the short
 * number form, in which 12500 reads "12.5k".
 */
#include "engine/json.h"
#include "minigames/mini_game_popups.h"
#include "tests/support/engine_test.h"

using namespace Pelmora::MiniGames;

namespace {

class MiniGamePopups : public EngineTest {};

TEST_F(MiniGamePopups, EachTrackShowsItsCurrentMissionClaimableFirstAndFinishedLast) {
  // The three tracks differ in repeats: 0 is a single pass over the missions, 1 is two passes, and
  // -1 never finishes.
  const auto config = std::make_shared<BasicMiniGameConfig>(
      *FromJsonText<BasicMiniGameConfig>(QString(R"({"progression": {
        "once": {"repeats": 0, "missions": [{"threshold": 1, "reward": {"key": "tickets", "value": 1}},
            {"threshold": 2, "reward": {"key": "tickets", "value": 2}},
            {"threshold": 5, "reward": {"key": "currency", "value": 12500}}]},
        "twice": {"repeats": 1, "missions": [{"threshold": 1, "reward": {"key": "tickets", "value": 1}},
            {"threshold": 4, "reward": {"key": "tickets", "value": 4}},
            {"threshold": 9, "reward": {"key": "../x", "value": 9}}]},
        "ever": {"repeats": -1, "missions": [{"threshold": 5, "reward": {"key": "tickets", "value": 1}},
            {"threshold": 6, "reward": {"key": "tickets", "value": 2}},
            {"threshold": 7, "reward": {"key": "tickets", "value": 3}}]}}})")));
  MiniGameMissionsPopup popup;
  // Flattens the popup's rows into one string, key:progress:reward with ":done" when claimed, so a
  // comparison checks the order of the rows as well as their content.
  const auto rows = [&](const QString& data) {
    popup.UpdateData("g", *FromJsonText<BasicMiniGameUserData>(data), config);
    QStringList shown;
    for (const QVariant& row : popup.missionsElements()) {
      const QVariantMap map = row.toMap();
      shown << map["key"].toString() + ":" + map["progressText"].toString() + ":" +
                   map["rewardValue"].toString() + (map["claimed"].toBool() ? ":done" : "");
    }
    return shown.join(" ");
  };
  // A step counts missions claimed over all passes. Step 4 on three missions is the second pass at
  // index 1, threshold 4, and value 4 reaches it. Step 7 is index 1 again, threshold 6. Step 2 of
  // "once" is the last mission, where 4 falls short of 5.
  EXPECT_EQ(rows(R"({"progression": {"once": {"step": 2, "value": 4},
                    "twice": {"step": 4, "value": 4}, "ever": {"step": 7, "value": 6}}})"),
            QString("twice:Claim:+4 ever:Claim:+2 once:4 / 5:+12.5k"));
  EXPECT_TRUE(popup.claimAllEnabled());
  // Step 3 ends the single pass of "once" and step 6 both passes of "twice", so each shows its
  // last mission as done. "ever" has no saved progress and starts at its first mission.
  EXPECT_EQ(rows(R"({"progression": {"once": {"step": 3}, "twice": {"step": 6}}})"),
            QString("ever:0 / 5:+1 once::+12.5k:done twice::+9:done"));
  EXPECT_FALSE(popup.claimAllEnabled());
  EXPECT_EQ(MiniGameMissionsPopup::Row("g", "twice", {}, config->progression["twice"].missions[2],
                                       false)["rewardIcon"]
                .toString(),
            "")
      << "a reward key that is not a plain name has no icon";
}

TEST_F(MiniGamePopups, AStoreShowsOnlyItemsWithAPictureAndPricesInItsCurrency) {
  // The item "hidden" has no extra_data and so no picture, which is why one ticket tile is
  // expected from two items.
  const auto stores = *FromJsonText<std::vector<MiniGameStore>>(QString(R"([
      {"store_type": "Tickets", "items": [{"id": "t", "price": 150, "currency": 1, "extra_data": {"img": "t.png"}},
                                          {"id": "hidden", "price": 1, "currency": 1}]},
      {"store_type": "Items", "items": [{"id": "f", "price": 12500, "currency": 3, "extra_data": {"img": "f.png"}}]}])"));
  MiniGameStorePopup popup;
  popup.Show("g", *FromJsonText<BasicMiniGameUserData>(QString(R"({"currency": 12500})")), stores);
  const QVariantList sections = popup.generatedStores();
  ASSERT_EQ(sections.size(), 2);
  const QVariantList tickets = sections[0].toMap()["tiles"].toList();
  ASSERT_EQ(tickets.size(), 1);
  EXPECT_EQ(tickets[0].toMap()["id"].toString(), "t");
  // Currency 3 is the mini-game's own, so its tile carries the currency icon beside the price.
  const QVariantMap item = sections[1].toMap()["tiles"].toList()[0].toMap();
  EXPECT_EQ(item["priceText"].toString(), "12.5k");
  EXPECT_TRUE(item["currencyIcon"].toBool());
  EXPECT_EQ(popup.eventCurrencyCount(), "12.5k");
}

}  // namespace
