#pragma once

#include "engine/instance.h"
#include "engine/screen.h"
#include "framework/panels/hold.h"

// A veil that counts 3, 2, 1 before an advert begins, then runs what waited for it.
class AdCountDown : public Screen, public Instancer<AdCountDown> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made on first use")
  VIEW_STATE(QString, Counter)

 public:
  static constexpr double kStepSeconds = 0.5;

  AdCountDown() : Screen(Layer::Loading, false) {}

  // The one overlay, made when first asked for.
  static AdCountDown* _Instance();
  void ShowLoading(VoidCallback callback);
  // Runs the waiting callback, once.
  void HideLoading();

  bool hidden = true;

 private:
  Routine Count();

  VoidCallback callback;
  RoutineHandle counting_;
  Hold back_lock_;
};
