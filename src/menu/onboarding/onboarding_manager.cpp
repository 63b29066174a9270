/*
 * Keeps the home screen and the navigation bar in step: blocking and dimming change together, and
 * both get the same badges. The bar must exist before OnCreate, which writes to it.
 */
#include "menu/onboarding/onboarding_manager.h"

#include "base/catalogue/game_data.h"
#include "menu/locks/features.h"
#include "menu/nav/nav_bar.h"

bool OnboardingManager::IsGuidanceDue() {
  return IsLockedUntil(MenuCatalogue()->UnlockLevels.StartTutorial);
}

void OnboardingManager::OnCreate() {
  SetInstance(this);
  CheckNewUnlockedFeatures();
}

void OnboardingManager::CheckNewUnlockedFeatures() {
  set_newFeatures(NewFeatures::Active());
  NavBar::Instance()->set_newFeatures(newFeatures());
}

void OnboardingManager::Block(bool block) {
  set_blocking(block);
  NavBar::Instance()->set_dimmed(block);
}
