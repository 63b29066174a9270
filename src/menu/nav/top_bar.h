#pragma once

#include "framework/widgets/counter_text.h"

// The wallet at the top of the menu: coins, gems and voice tickets.
class TopBar : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The navigation bar adds it")
  VIEW_PART(CounterText, coinsCount)
  VIEW_PART(CounterText, gemCount)
  VIEW_STATE(QString, voiceCount)
  VIEW_STATE(bool, currencyShown)
  // Not while the store shows, which the coins lead to.
  VIEW_STATE(bool, coinsInteractable, true)
  // How far each counter has flown in: 1 in place, and `kAway` before it sets off.
  VIEW_STATE(double, coinsArrival, 1)
  VIEW_STATE(double, gemArrival, 1)
  VIEW_STATE(double, voiceArrival, 1)

 public:
  static constexpr auto CoinSprite = "icons/coin";
  static constexpr auto GemSprite = "icons/gem";

  TopBar() : coinsCount_(Add<CounterText>()), gemCount_(Add<CounterText>()) {}

  // Shows the wallet, unless the player is too new to be troubled with it.
  void Init();
  void ShowWallet(bool instant);
  void UpdateCoins(qint64 coins, bool instant);
  void UpdateGems(qint64 gems, bool instant);
  void UpdateVoice(int tickets);
  // Flies the counters in, one after the other.
  void AnimateOnboardingCurrency() { Start(FlyIn()); }

  Q_INVOKABLE void PressCoins();

 private:
  static constexpr double kAway = -1;

  void OnCreate() override;
  Routine FlyIn();

  qint64 PreviousCoins = 0;
  qint64 PreviousGems = 0;
};
