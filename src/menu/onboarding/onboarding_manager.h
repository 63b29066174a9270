#pragma once

#include "engine/component.h"
#include "engine/instance.h"
#include "engine/view_state.h"

// Leads a new player to the first match by blocking all of the menu but the competitive button,
// and later marks what each level-up has opened.
class OnboardingManager : public Component, public Instancer<OnboardingManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The home screen adds it")
  // The home screen does not scroll meanwhile.
  VIEW_STATE(bool, blocking)
  // The features that wear a badge, by their names in `NewFeatures`.
  VIEW_STATE(QStringList, newFeatures)

 public:
  static bool IsGuidanceDue();

  void CheckNewUnlockedFeatures();
  void StartOnboarding() { ShowRayCastBlocker(); }
  void ShowRayCastBlocker() { Block(true); }
  void HideRaycastBlocker() { Block(false); }

 private:
  void OnCreate() override;
  void Block(bool block);
};
