/*
 * Holds the list that links criterion names to their stored numbers, and the two ways to read it:
 * CriterionName goes from number to name, Criterion from name to enum value.
 */
#include "base/catalogue/passes.h"

// The position is the stored number, so new names belong at the end. The first twelve must also
// keep the order of BattlePasseCriteria, since Criterion casts the position straight to that enum.
const QStringList& MissionCriteria() {
  static const QStringList names = {"gift_purchase",
                                    "purchase",
                                    "wins",
                                    "play",
                                    "gold_won",
                                    "marbles_total",
                                    "marbles_friendly",
                                    "marbles_enemy",
                                    "marbles_swap",
                                    "specific_card_played",
                                    "burner",
                                    "ruiner",
                                    "post",
                                    "comment",
                                    "like",
                                    "inGameGift",
                                    "audioAd",
                                    "vedioAd",
                                    "Normal_Box",
                                    "Rare_Box",
                                    "Legendary_Box",
                                    "Box",
                                    "SpendGems",
                                    "SpendCoins",
                                    "SpendVoice",
                                    "Ad",
                                    "PlayCom",
                                    "WinCom",
                                    "PlayQuick",
                                    "WinQuick"};
  return names;
}

QString CriterionName(const QString& criterion) {
  bool number = false;
  const int value = criterion.toInt(&number);
  // A number outside the list gives an empty string, while text that is no number comes back
  // unchanged.
  return number ? MissionCriteria().value(value) : criterion;
}

std::optional<BattlePassData::BattlePasseCriteria> BattlePassData::Criterion() const {
  // Text after the first semicolon is ignored: "wins;x" is looked up as "wins" and gives 2.
  const qsizetype value = MissionCriteria().indexOf(Criteria.section(';', 0, 0));
  // Names after "ruiner", such as "post" at 12, have no enum value.
  if (value < 0 || value > qsizetype(BattlePasseCriteria::ruiner)) return std::nullopt;
  return static_cast<BattlePasseCriteria>(value);
}
