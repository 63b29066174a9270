#pragma once

#include <array>

#include "economy/rewards.h"
#include "engine/component.h"
#include "engine/view_state.h"

// What a level can open.
enum class UnlockedFeature {
  Challenges,
  Tier,
  Chat,
  Complex,
  QuickMode,
  Currencies,
  Store,
  YourGift,
  OfflineMode,
  OnlineMode,
  Events,
  Leaderboard,
  Offers,
  Exchange,
  SeasonPass,
};

// Something on the reveal's stage. It keeps its place unseen until `Aniamate` pops it up.
class RevealTile : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The reveal adds it")
  VIEW_STATE(QString, image)
  VIEW_STATE(QString, amount)
  VIEW_STATE(int, frameLevel)
  VIEW_STATE(bool, revealed)

 public:
  void Aniamate();

 protected:
  RevealTile(const char* sound, const QString& picture) : image_(picture), sound_(sound) {}

 private:
  const char* sound_;
};

// An amount of one currency.
class NewGenericItem : public RevealTile {
 public:
  NewGenericItem(const QString& sprite, int amount);
};

// A cosmetic, a pass or a feature, with the words that go above and below it.
class NewItemElement : public RevealTile {
 public:
  explicit NewItemElement(const Reward& reward);
  explicit NewItemElement(UnlockedFeature feature);

  QString heading;
  QString duration;
  bool clock = false;
};

// The boxes of one kind.
class NewBoxElement : public RevealTile {
 public:
  // Rarest first, the order in which several are revealed.
  static constexpr std::array kIds{"Legendary_Box", "Rare_Box", "Normal_Box"};
  static QString HeadingOf(const QString& boxId);

  // A count of 0 is not written.
  NewBoxElement(const QString& boxId, int count);
};
