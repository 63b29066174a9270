#include "base/catalogue/passes.h"

#include <QStringList>

std::optional<BattlePassData::BattlePasseCriteria> BattlePassData::Criterion() const {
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
                                    "ruiner"};
  const qsizetype value = names.indexOf(Criteria.section(';', 0, 0));
  if (value < 0) return std::nullopt;
  return static_cast<BattlePasseCriteria>(value);
}
