#pragma once

#include "engine/screen.h"
#include "framework/panels/hold.h"

struct Reward;

// The spinner over a running request. Use it through `GenericPopUp`.
class LoadingVeil : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_STATE(double, backgroundAlpha)

 public:
  LoadingVeil() : Screen(Layer::Dialog, false) {}

  void Show(double alpha, Hold lock);
  void Hide();

 private:
  Hold lock_;
};

// Asks whether to use the account here or sign out. Use it through `GenericPopUp`.
class SessionConflictPanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")

 public:
  SessionConflictPanel() : Screen(Layer::Dialog, false) {}

  void Show(VoidCallback sign_out, VoidCallback use_here, Hold lock);
  void Hide();
  Q_INVOKABLE void SignOut() { sign_out_(); }
  Q_INVOKABLE void UseHere() { use_here_(); }

 private:
  VoidCallback sign_out_;
  VoidCallback use_here_;
  Hold lock_;
};

// The two layers that features bring. Each is a screen of `Layer::Dialog`, added to
// `GenericPopUpUi`, that comes to the front when shown and ends with `HideGenericReward`.

class RewardLayer {
 public:
  // On closing it drops `lock`, then runs the callback.
  virtual void Show(const QString& title, VoidCallback callback, const std::vector<Reward>& rewards,
                    Hold lock) = 0;
  virtual bool IsUp() const = 0;

 protected:
  ~RewardLayer() = default;
};

class ChurnLayer {
 public:
  enum class Layout { Phone, Tablet };

  // Sets the user property "ChurnValue" first, when the profile holds a churn record.
  virtual void ShowFirst(Layout layout) = 0;
  virtual void TurnOff() = 0;
  virtual bool IsUp() const = 0;

 protected:
  ~ChurnLayer() = default;
};
