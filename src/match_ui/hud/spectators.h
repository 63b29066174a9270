#pragma once

#include "engine/screen.h"

// The people who watch a friendly match, in a panel that slides in from the side.
class Spectators : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(QStringList, names)
  VIEW_STATE(int, count)
  VIEW_STATE(double, slide)

 public:
  Spectators() : Screen(Layer::Section, false) {}

  void AddSpectator(const QString& name, const QString& sessionId);
  void RemoveSpectator(const QString& sessionId);
  void ClearSpectators();

  Q_INVOKABLE void Show();
  Q_INVOKABLE void GoBack();

 private:
  void OnCreate() override;
  Routine SlideIn();
  Routine SlideOut();
  void RefreshNumbers(QStringList names);

  QStringList ids_;
};
