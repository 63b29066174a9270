#pragma once

#include "engine/instance.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "framework/library/j_date_time.h"

// The panels that stop a player in the sign-in scene: no connection, a timed ban and a permanent
// one. Each still lets them play a training match.
class BansPopUps : public Screen, public Instancer<BansPopUps> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")

 public:
  enum Holder { OfflineHolder, TempHolder, PermHolder };
  Q_ENUM(Holder)

  BansPopUps() : Screen(Layer::Popup, /*shown=*/false) {}

  void ShowOfflinePanel();
  void HideOfflinePanel();
  void ShowTempPanel(JDateTime end, const QString& reason);
  void ShowPermPanel(const QString& reason);

  // The offline panel's Retry: the launch, which listens, runs again.
  static inline Event<> RetryAsked;

  Q_INVOKABLE void Offline();
  Q_INVOKABLE void TryConnectionAgian();
  Q_INVOKABLE void ContactUs();
  Q_INVOKABLE void QuitGame();

 private:
  void Show(Holder holder);
  Routine CountDown(JDateTime end);

  VIEW_STATE(Holder, holder, OfflineHolder)
  VIEW_STATE(double, risen)  // From 0, below the screen, to 1.
  VIEW_STATE(QString, reason)
  VIEW_STATE(QString, timeRemaining)
  Tween slide_;
  RoutineHandle countdown_;
};
