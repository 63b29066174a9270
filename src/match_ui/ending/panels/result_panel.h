#pragma once

#include "engine/screen.h"
#include "engine/tween.h"
#include "framework/widgets/counter_text.h"

class SmallProfile;

// What the three plain result panels share: the seats, the gains, a short-lived offer of an advert,
// and three groups that fade in one after the other. A match itself ends on `GameEndUI`.
class ResultPanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  // By screen seat.
  VIEW_STATE(QVariantList, profiles)
  VIEW_STATE(double, firstGroup)
  VIEW_STATE(double, secondGroup)
  VIEW_STATE(double, thirdGroup)
  // Each is empty while there is nothing to count.
  VIEW_PART(CounterText, coins)
  VIEW_PART(CounterText, experience)
  VIEW_STATE(bool, offersAd)
  // What is left of the offer's time.
  VIEW_STATE(double, adFill, 1)

 public:
  ResultPanel();

  Q_INVOKABLE void WatchAd();
  Q_INVOKABLE void Continue() { continueCallback_(); }

 protected:
  void Open(VoidCallback watchAdCallback, VoidCallback continueCallback);
  void CountUp(qint64 gold, int exp);
  void DrainOffer();

 private:
  std::vector<SmallProfile*> seats_;
  VoidCallback watchAdCallback_, continueCallback_;
};

// The winner stands large in the middle, and then makes room for the figures.
class GameEndWon : public ResultPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(double, winnerScale)
  // 0 in the middle of the screen, 1 above the figures.
  VIEW_STATE(double, winnerRise)
  VIEW_STATE(QString, enemyKills)
  VIEW_STATE(QString, friendlyKills)
  // The rays behind the winner, in degrees, and their size.
  VIEW_STATE(double, glowAngle)
  VIEW_STATE(double, glowScale, 1)

 public:
  void Show(VoidCallback watchAdCallback, VoidCallback continueCallback, int enemyKills,
            int friendlyKills, qint64 gold, int exp);
  // Turns the rays and makes them breathe until the panel goes. The panel is still by default.
  void RotateGlow() { Start(GlowRotation()); }

 private:
  Routine GlowRotation();
};

class GameEndLost : public ResultPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")

 public:
  void Show(VoidCallback watchAdCallback, VoidCallback continueCallback, int gold, int exp);
};

class GameEndSpectating : public ResultPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")

 public:
  void Show(VoidCallback continueCallback);
};
