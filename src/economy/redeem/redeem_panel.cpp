/*
 * Sends the typed code to the server and turns the answer into a reward popup, a visit to the
 * season pass or a failure banner. The input is switched off and a loading veil raised while the
 * request runs, and both replies undo the two. The failure text depends only on the status and the
 * language in use.
 */
#include "economy/redeem/redeem_panel.h"

#include "app/online_manager.h"
#include "base/catalogue/reward_item.h"
#include "base/menu_links.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/rewards.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"

namespace {

constexpr int kWrongCode = 211;
constexpr int kAlreadyUsed = 214;
constexpr int kTooManyTries = 429;
constexpr double kVeil = 0.85;

}  // namespace

RedeemPanel::RedeemPanel() : redeemText_(new InputField(this)) { PopupId = "RedeemPanel"; }

void RedeemPanel::Show() { Open(); }

void RedeemPanel::Redeem() {
  // Kept by value for the reply, so the logged event names the code that was sent even if the
  // field has changed meanwhile.
  const QString code = redeemText_->text();
  set_redeemInteractable(false);
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::ClaimRedeemCode(code, Bind([this, code](const RewardItemsInfo& reply) {
                                         OnlineManager::LogEvent("Redeem_Code", {{"code", code}});
                                         Redeemed(reply);
                                       }),
                                       Bind([this](int status) {
                                         GenericPopUp::HideLoading();
                                         set_redeemInteractable(true);
                                         FeedbackManager::Instance()->ShowFaliure(
                                             Feedback::Fail, FailureText(status));
                                       }));
}

// Statuses without a case of their own share the last text, whatever their cause: 214 gives
// "Already used", 500 gives "Code not active".
QString RedeemPanel::FailureText(int status) {
  const bool arabic = Language::IsArabic();
  if (status == kWrongCode) return arabic ? FixRtlLetters("الرمز خاطئ") : "Wrong Code";
  if (status == kAlreadyUsed) return arabic ? FixRtlLetters("الرمز مستعمل") : "Already used";
  if (status == kTooManyTries) {
    return arabic ? FixRtlLetters("محاولات كثيرة، حاول لاحقًا") : "Too many tries, try later";
  }
  return arabic ? FixRtlLetters("الرمز غير فعال") : "Code not active";
}

void RedeemPanel::Redeemed(const RewardItemsInfo& reply) {
  set_redeemInteractable(true);
  // The pass has its own screen to show it; whatever the code gives besides is still the
  // player's, so it is filed as well.
  if (!reply.Items.empty() && reply.Items.front().Id == "season_pass") {
    // Only the first item is tested for the pass. The pass followed by gems files just the gems,
    // and the pass alone files an empty list.
    ConsumeRewardItems(std::vector(reply.Items.begin() + 1, reply.Items.end()));
    // The veil from `Redeem` is still up here; the routine lifts it as its first step.
    Start(OpenSeasonPass());
    return;
  }
  GenericPopUp::HideLoading();
  GenericPopUp::ShowGenericReward(Translation::Get("Daily_Gift_V2"), ConsumeRewardItems(reply));
}

Routine RedeemPanel::OpenSeasonPass() {
  GenericPopUp::HideLoading();
  BackManager::Back();
  // This second veil covers both waits of 0.2 seconds, until the pass has been opened.
  GenericPopUp::ShowLoading(kVeil);
  co_await Seconds(0.2);
  MenuLinks::SlideSideMenuOut();
  co_await Seconds(0.2);
  MenuLinks::OpenSeasonPass();
  GenericPopUp::HideLoading();
  co_await Seconds(1);
  MenuLinks::AnimateSeasonPass();
}
