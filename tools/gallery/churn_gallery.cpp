#include "account/player/pelmora_player.h"
#include "account/publisher/sorvane_records.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/reward_item.h"
#include "cloud/reply_records.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "store/churn/churn_panel.h"
#include "store/publisher/sorvane_plus_redeem_popup.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

constexpr qint64 kDayMs = 86'400'000;

// Sami on the menu, `claimed` days into the gift, with boxes or with bundles.
ChurnPanel* OpenChurn(Pilot& pilot, int claimed, bool bundles) {
  UseSeededMenu(3);
  FirebaseRemoteConfigClient::RemoteConfigValues::ChurnSegment = bundles ? 1 : 0;
  ProfileStats& stats = PelmoraPlayer::Stats();
  stats.ChurnData = {"2026-12-28", 0, 70};
  const qint64 now = JDateTime::NowTimestamp().value;
  if (claimed > 0) {
    stats.FirstChurnClaimedDate = JDateTime(now - claimed * kDayMs - 3'600'000);
    stats.LastChurnClaimedDate = JDateTime(now - kDayMs - 3'600'000);
    stats.LastChurnClaimedIndex = claimed - 1;
  }
  LoadMenu(pilot);
  // The app makes it as it launches, which the gallery skips.
  ChurnPanel::Instance();
  GenericPopUp::ShowChurnPanel();
  pilot.Advance(1.3);
  return ChurnPanel::Instance();
}

RewardItemsInfo Rewards() { return {{{"Coins", 2000}, {"Gems", 10}, {"Frame_Brass_1", 7}}}; }

SorvaneConnect::InventoryDTO Perks(std::vector<QString> codes) {
  SorvaneConnect::InventoryDTO inventory;
  for (const QString& code : codes) inventory.items.push_back({"perk-" + code, code, code});
  return inventory;
}

SorvanePlusRedeemPopup* OpenPerks(Pilot& pilot, std::vector<QString> codes) {
  UseSeededMenu(3);
  LoadMenu(pilot);
  auto* popup = LevelThreeParent::Get<SorvanePlusRedeemPopup>();
  popup->Show(Perks(std::move(codes)));
  pilot.Advance(1);
  return popup;
}

}  // namespace

GALLERY(ChurnCover) { OpenChurn(pilot, 0, false); }

// The three boxes bob, waiting for a pick.
GALLERY(ChurnBoxes) {
  OpenChurn(pilot, 0, false)->ShowSecond();
  pilot.Advance(2.5);
}

// The second day's bundles have risen into place.
GALLERY(ChurnBundles) {
  OpenChurn(pilot, 1, true)->ShowSecond();
  pilot.Advance(3.5);
}

GALLERY(ChurnClaiming) {
  ChurnPanel* panel = OpenChurn(pilot, 0, false);
  panel->ShowSecond();
  pilot.Advance(2.5);
  panel->ChooseBox(2);
  // The claim goes out half a second after the pick, under the veil; here no server answers.
  pilot.Advance(0.45);
  GenericPopUp::ShowLoadingOverGenericPanels(0);
  Gallery::ShootAtOnce();
}

GALLERY(ChurnRevealed) {
  ChurnPanel* panel = OpenChurn(pilot, 0, false);
  panel->ShowSecond();
  pilot.Advance(2.5);
  panel->Claimed(Rewards());
  pilot.Advance(5);
}

// After the first day: the second and third are still to come, and the timer runs.
GALLERY(ChurnSummaryFirstDay) {
  ChurnPanel* panel = OpenChurn(pilot, 0, false);
  panel->day = 0;
  panel->ShowThird();
  pilot.Advance(2);
}

// The third day came without the second: it is marked missed.
GALLERY(ChurnSummaryMissed) {
  ChurnPanel* panel = OpenChurn(pilot, 2, false);
  panel->day = 2;
  panel->lastClaimedRewardIndex = 0;
  panel->ShowThird();
  pilot.Advance(2);
}

GALLERY(ChurnFailed) {
  OpenChurn(pilot, 0, false)->ShowSecond();
  pilot.Advance(2.5);
  GenericPopUp::HideGenericReward();
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}

GALLERY(ChurnPublisherPerks) { OpenPerks(pilot, {"plus_monthly", "plus_weekly"}); }

// Perks that this version does not know: no tiles, and a word why.
GALLERY(ChurnPublisherEmpty) { OpenPerks(pilot, {"plus_unknown"}); }

GALLERY(ChurnPublisherRedeeming) {
  OpenPerks(pilot, {"plus_monthly"});
  GenericPopUp::ShowLoading(0.85);
  Gallery::ShootAtOnce();
}

// The grant failed after the publisher redeemed the perks: they are kept and offered again.
GALLERY(ChurnPublisherKept) {
  UseSeededMenu(3);
  LoadMenu(pilot);
  StoredSettings::SetString(SorvanePlusRedeemPopup::KeptGrantKey(),
                            ToJsonText(Perks({"plus_weekly"})));
  LevelThreeParent::Get<SorvanePlusRedeemPopup>()->ShowKeptGrant();
  pilot.Advance(1);
}

GALLERY(ChurnPublisherGrantFailed) {
  OpenPerks(pilot, {"plus_weekly"});
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("General-Error-Occurred-Title"))
      .SetMessage(Translation::GetRaw("SorvanePlus-Grant-Failed"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Retry"))
      .OnCancel(Translation::Get("SorvanePlus-Later"))
      .Show();
  pilot.Advance(0.8);
}
