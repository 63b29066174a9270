/*
 * Reveals rewards in stages, each of which fills the stage with tiles, waits for the player to
 * continue and clears it. `Show` starts the run: a box opened beforehand, then the currencies
 * together, then the items one by one, then the boxes still pending. Claiming those boxes brings
 * new rewards, which start another run, until none is pending and `Hide` ends the reveal. The
 * routines share one list of tiles and one continue button, so a new run must stop the old one
 * first.
 */
#include "economy/reveal/new_generic_rewards_panel.h"

#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/reveal/reward_look.h"
#include "engine/tween.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"

namespace {

using enum GenericRewardType;

constexpr double kBetweenCurrencies = 0.2;
constexpr double kBeforeItem = 0.4;
constexpr double kAfterItem = 0.5;
constexpr double kBeforeBoxes = 0.3;
constexpr double kBetweenBoxes = 0.35;
constexpr double kContinueSeconds = 0.5;
constexpr int kNotEnoughGems = 212;

QStringList PendingBoxes() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  if (!profile) return {};
  const auto& ids = profile->ProfileStats.RewardedMesteryBoxesIDs;
  return {ids.begin(), ids.end()};
}

// Adds up repeated currencies in the place of the first: 50 and 20 of one currency become a single
// 70. Other rewards with the same id stay apart, so each is still revealed.
std::vector<Reward> Merged(const std::vector<Reward>& rewards) {
  std::vector<Reward> merged;
  for (const Reward& reward : rewards) {
    const auto earlier = std::ranges::find(merged, reward.Id, &Reward::Id);
    if (earlier != merged.end() && IsCurrency(reward.Id)) {
      earlier->Amount += reward.Amount;
    } else {
      merged.push_back(reward);
    }
  }
  return merged;
}

bool IsOneOf(const Reward& reward, std::initializer_list<GenericRewardType> types) {
  return std::ranges::count(types, reward.RewardType) > 0;
}

}  // namespace

NewGenericRewardsPanel::NewGenericRewardsPanel()
    : Screen(Layer::Dialog, false), tiles_(new ObjectList(this)) {}

NewGenericRewardsPanel* NewGenericRewardsPanel::Instance() {
  GenericPopUpUi* popups = GenericPopUpUi::Instance();
  auto* panel = popups->Find<NewGenericRewardsPanel>();
  return panel ? panel : popups->Add<NewGenericRewardsPanel>();
}

void NewGenericRewardsPanel::CheckMysteryBoxes() {
  if (PendingBoxes().isEmpty()) return;
  QueuingManager::Instance()->Enqueue(Instance()->Bind([] {
    // A reveal ahead in the queue may have opened them.
    if (PendingBoxes().isEmpty()) return QueuingManager::Instance()->Dequeue();
    // With no title and no rewards, the run passes over the currency stage and goes on towards the
    // boxes.
    GenericPopUp::ShowGenericReward({}, {});
  }));
}

void NewGenericRewardsPanel::AddFeature(UnlockedFeature feature) {
  // Waits in `items_`, which `ClearStage` leaves alone, until the next run reaches its items.
  items_.push_back(Add<NewItemElement>(feature));
  SetFeatureActive(feature, true);
}

void NewGenericRewardsPanel::SetFeatureActive(UnlockedFeature feature, bool active) {
  if (active) {
    active_features_.insert(feature);
  } else {
    active_features_.erase(feature);
  }
}

void NewGenericRewardsPanel::Show(const QString& title, VoidCallback callback,
                                  const std::vector<Reward>& rewards, Hold lock) {
  callback_ = std::move(callback);
  lock_ = std::move(lock);
  BringToFront();
  set_shown(true);
  Reveal(title, rewards);
}

void NewGenericRewardsPanel::Hide() {
  // A second call does nothing, so the callback and `Closed` are not repeated for one reveal.
  if (!shown()) return;
  StopRoutines();
  ClearStage();
  set_shown(false);
  lock_ = {};
  Closed.Raise();
  // Taken out before it runs, so a callback that shows the panel again can store its own without
  // losing it.
  std::exchange(callback_, {})();
  GenericPopUp::EndGenericReward();
}

// Clearing the flag is the signal that `AwaitContinue` waits for. Before the button is ready the
// flag is false already, so an early tap skips nothing.
void NewGenericRewardsPanel::Continue() { set_canContinue(false); }

void NewGenericRewardsPanel::Reveal(const QString& title, const std::vector<Reward>& rewards) {
  // Routines stop before the stage is cleared; one still running could otherwise touch tiles that
  // are being destroyed.
  StopRoutines();
  ClearStage();
  Start(RunStages(title, Merged(rewards)));
}

Routine NewGenericRewardsPanel::RunStages(QString title, std::vector<Reward> rewards) {
  // Resetting the flag as it is read shows the opened box once. The title is dropped after it, so
  // the currencies get the default heading.
  if (std::exchange(isMysteryBoxOpen, false)) {
    co_await ShowOpenedBox(BoxId);
    title.clear();
  }
  co_await NextFrame();
  std::vector<Reward> currencies;
  for (const Reward& reward : rewards) {
    // The two lists decide what is revealed: a kind in neither, such as `Voice`, gets no tile.
    if (IsOneOf(reward, {GenericRewardType::Item, NoAds, SeasonPass}))
      items_.push_back(Add<NewItemElement>(reward));
    if (IsOneOf(reward,
                {Coins, Gem, MiniGameCurrency, GenericRewardType::Shards, ResourcesSprite})) {
      currencies.push_back(reward);
    }
  }
  if (!currencies.empty()) co_await ShowCurrencies(title, currencies);
  while (!items_.empty()) {
    co_await Seconds(kBeforeItem);
    // Taken from the back: a feature F added beforehand, then items A and B, appear as B, A, F.
    NewItemElement* item = items_.back();
    items_.pop_back();
    co_await ShowItem(item);
  }
  if (PendingBoxes().isEmpty()) co_return Hide();
  // The boxes are not cleared afterwards; they stay on stage while the server is asked, until the
  // next run or `Hide` removes them.
  co_await ShowBoxes(PendingBoxes());
  ShowBoxRewards();
}

Routine NewGenericRewardsPanel::ShowOpenedBox(QString id) {
  co_await ShowBoxes({id});
  ClearStage();
}

Routine NewGenericRewardsPanel::ShowCurrencies(QString title, std::vector<Reward> rewards) {
  set_heading(title.isEmpty() ? Language::Pick("Rewards", "هداياك") : title);
  for (const Reward& reward : rewards) Place(Add<NewGenericItem>(PictureOf(reward), reward.Amount));
  // The tiles are all placed first and then animated 0.2 seconds apart. Three take 0.6 seconds,
  // and the button is ready half a second later.
  for (int i = 0; i < tiles()->count(); ++i) {
    co_await Seconds(kBetweenCurrencies);
    tiles()->At<RevealTile>(i)->Aniamate();
  }
  co_await AwaitContinue();
  ClearStage();
}

Routine NewGenericRewardsPanel::ShowItem(NewItemElement* item) {
  set_heading(item->heading);
  set_itemTimerText(item->duration);
  set_itemClock(item->clock);
  // From here the item is a tile like the others, and `ClearStage` destroys it; the pointer must
  // not be used after that.
  Place(item)->Aniamate();
  co_await Seconds(kAfterItem);
  co_await AwaitContinue();
  ClearStage();
}

// Needs at least one id, because a single box is read with `back()`; both callers see to that.
Routine NewGenericRewardsPanel::ShowBoxes(QStringList ids) {
  if (ids.size() > 1) {
    // Started rather than awaited, so the button grows while the boxes still appear. With three
    // boxes, the last comes after about a second, but the player can continue after half of one.
    Start(ShowMultipleBoxes(ids));
  } else {
    set_heading(NewBoxElement::HeadingOf(ids.back()));
    Place(Add<NewBoxElement>(ids.back(), 0))->Aniamate();
  }
  co_await AwaitContinue();
}

Routine NewGenericRewardsPanel::ShowMultipleBoxes(QStringList ids) {
  set_heading(Language::Pick("Multiple Loot Boxes", "مجموعة الصناديق"));
  for (const QString id : NewBoxElement::kIds) {
    // One tile per kind, in the order of `kIds`: two boxes of one kind and one of another give two
    // tiles, with counts 2 and 1. An id that `kIds` lacks gets none.
    if (ids.contains(id)) Place(Add<NewBoxElement>(id, int(ids.count(id))));
  }
  for (int i = 0; i < tiles()->count(); ++i) {
    co_await Seconds(i == 0 ? kBeforeBoxes : kBetweenBoxes);
    tiles()->At<RevealTile>(i)->Aniamate();
  }
}

void NewGenericRewardsPanel::ShowBoxRewards() {
  GenericPopUp::ShowLoading();
  PelmoraCloudMethods::ClaimRewardedMysteryBox_V2(Bind([this](const RewardItemsInfo& contents) {
                                                    GenericPopUp::HideLoading();
                                                    Reveal({}, ConsumeRewardItems(contents));
                                                  }),
                                                  Bind([this](int code) { OnBoxesRefused(code); }));
}

void NewGenericRewardsPanel::OnBoxesRefused(int status) {
  GenericPopUp::HideLoading();
  if (status == kNotEnoughGems) {
    // The boxes stay in view until the player continues once more; only then does the panel close
    // and ask for gems.
    Start([this]() -> Routine {
      co_await AwaitContinue();
      Hide();
      // Its turn comes once the reveal has let the queue go.
      GemsWanted.Raise();
    });
    return;
  }
  GenericPopUp::KeyedNotice("General-Error-Occurred").OnClosed(Bind([this] { Hide(); })).Show();
}

Routine NewGenericRewardsPanel::AwaitContinue() {
  co_await Tween::To(continueScale_property(), 1, kContinueSeconds);
  set_canContinue(true);
  // Holds for as long as the flag is true. `ClearStage` lowers it too, so a waiting routine has to
  // be stopped before the stage is cleared from outside.
  co_await While([this] { return canContinue(); });
  set_continueScale(0);
}

RevealTile* NewGenericRewardsPanel::Place(RevealTile* tile) {
  tiles()->Append(tile);
  return tile;
}

void NewGenericRewardsPanel::ClearStage() {
  // Removing the first tile moves the next to index 0, so the loop ends when the list is empty.
  // Each tile leaves the list before it is destroyed.
  while (auto* tile = tiles()->At<RevealTile>(0)) {
    tiles()->Remove(tile);
    tile->Destroy();
  }
  // A tween still running would go on growing the button after the reset below.
  Tween::Kill(continueScale_property());
  set_continueScale(0);
  set_canContinue(false);
  set_heading({});
  set_itemTimerText({});
}
