/*
 * Runs season pass tests with one number that the developer types into a text field. The number
 * goes to the server's mission test, into the player's own record, or to another panel of the
 * menu. The two methods that change the record share WriteOwn, which writes below the local
 * player's data path. The two that act on another panel look it up at the moment of the call and
 * do nothing when it is not there.
 */
#include "menu/developer/season_pass_testing.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "menu/challenge_pass/battle_pass_manager.h"
#include "menu/season_pass/season_pass_manager.h"

namespace {

constexpr double kVeil = 0.85;

}  // namespace

// The path is joined to the player's data path as it stands, with no separator added. The callback
// empties the completed mission ids held in memory, after a progress edit as well as after a
// clear.
void SeasonPassTesting::WriteOwn(const QString& path, const DatabaseValue& value) {
  FirebaseDatabaseClient::SetValue(
      PelmoraPlayer::LocalPlayerDataPath() + path, value,
      Bind([] { PelmoraPlayer::LocalPlayer().MissionsStats.CompletedMissionIds.clear(); }), {});
}

SeasonPassTesting::SeasonPassTesting() : numberInput_(new InputField(this)) {
  numberInput_->set_text("1");
}

// Text that is not a whole number, the empty text included, gives 0, because toInt returns 0 when
// it cannot convert.
int SeasonPassTesting::Number() const { return numberInput_->text().toInt(); }

void SeasonPassTesting::TestMissionsStats() {
  const int index = Number();
  GenericPopUp::ShowLoading(kVeil);
  // The number is captured by value, so the logged event names the one that was sent even if the
  // field is edited during the call: 3 gives "open_3". Each callback hides the loading veil
  // itself, or it would stay up.
  PelmoraCloudMethods::TestMissionsStats(index, Bind([index](const RewardItemsInfo&) {
                                           GenericPopUp::HideLoading();
                                           OnlineManager::LogEvent(QString("open_%1").arg(index));
                                         }),
                                         Bind([](int) {
                                           GenericPopUp::HideLoading();
                                           FeedbackManager::Instance()->ShowFaliure(
                                               Feedback::Fail,
                                               Translation::Get("General-Error-Occurred-Title"));
                                         }));
}

// Null asks the Firebase database to remove the node with all that lies under it.
void SeasonPassTesting::ClearMissionsStats() { WriteOwn("MissionsStats", nullptr); }

void SeasonPassTesting::EditProgress() { WriteOwn("MissionsStats/SeasonPass/Progress", Number()); }

void SeasonPassTesting::MoveDays() {
  if (auto* page = LevelTwoParent::Get<SeasonPassManager>()) page->ShowSeasonDay(Number());
}

void SeasonPassTesting::TestProgress() {
  if (auto* pass = LevelTwoParent::Get<BattlePassManager>()) {
    // The number has to be stored first, since TestProgress takes no argument.
    pass->testProgress = Number();
    pass->TestProgress();
  }
}
