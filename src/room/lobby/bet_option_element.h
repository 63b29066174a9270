#pragma once

#include "base/catalogue/tier.h"
#include "room/lobby/special_tier.h"

// The card of one tier. The second step shows this same card enlarged, so nothing of an earlier
// choice can linger on it.
class BetOptionElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A lobby makes it")
  VIEW_STATE(QString, tierId)
  VIEW_STATE(QStringList, names)  // By language.
  VIEW_STATE(QString, boardImage)
  VIEW_STATE(QString, medal)
  VIEW_STATE(int, price)
  VIEW_STATE(int, prize)
  // By language; empty while the card can be chosen.
  VIEW_STATE(QStringList, lockTexts)
  VIEW_PART(SpecialTier, special)

 public:
  enum class TierType { Normal, Event, BattlePass };

  BetOptionElement() { special_ = Add<SpecialTier>(); }

  void SetTierInfo(const Tier& tier, TierType kind = TierType::Normal, const QString& eventId = {},
                   bool notRegistered = false);
  const std::shared_ptr<const Tier>& tier() const { return _tierStats; }
  // Takes the fee and the prize of the tier as the catalogue now has them; true when they moved.
  bool Follow(const Tier& live);

 private:
  std::shared_ptr<const Tier> _tierStats;
};
