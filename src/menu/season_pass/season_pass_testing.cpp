/*
 * Passes one typed number to the season pass and battle pass pages for testing. Each action writes
 * the page's field first and then calls the method, and does nothing when the page isn't found.
 */
#include "menu/season_pass/season_pass_testing.h"

#include <QDateTime>

#include "framework/panels/level_parents.h"
#include "menu/challenge_pass/battle_pass_manager.h"
#include "menu/season_pass/season_pass_manager.h"

SeasonPassTesting::SeasonPassTesting() : numberInput_(new InputField(this)) {
  numberInput_->set_text("1");
}

// Text that is no whole number gives 0.
int SeasonPassTesting::Number() const { return numberInput_->text().toInt(); }

void SeasonPassTesting::TestMissionsStats() {
  if (auto* page = LevelTwoParent::Get<SeasonPassManager>()) {
    page->index = Number();
    page->TestMissionsStats();
  }
}

void SeasonPassTesting::ClearMissionsStats() {
  if (auto* page = LevelTwoParent::Get<SeasonPassManager>()) page->ClearMissionsStats();
}

void SeasonPassTesting::EditProgress() {
  if (auto* page = LevelTwoParent::Get<SeasonPassManager>()) {
    page->ProgressValue = Number();
    page->EditProgress();
  }
}

void SeasonPassTesting::MoveDays() {
  if (auto* page = LevelTwoParent::Get<SeasonPassManager>()) {
    // The number counts days back from now: 3 gives the time 259,200,000 ms ago. Widening to 64
    // bits comes before the multiplication, because 25 days in milliseconds already overflow a
    // 32-bit int.
    page->time = QDateTime::currentMSecsSinceEpoch() - qint64(Number()) * 86'400'000;
    page->x();
  }
}

void SeasonPassTesting::TestProgress() {
  if (auto* pass = LevelTwoParent::Get<BattlePassManager>()) {
    pass->testProgress = Number();
    pass->TestProgress();
  }
}
