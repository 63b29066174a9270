/*
 * Fills the card of one tier from the catalogue's data: names, pictures, fee, prize, special dress
 * and lock text. The card keeps its own shared, constant copy of the tier. Later price changes
 * replace that copy, not edit it.
 */
#include "room/lobby/bet_option_element.h"

#include "base/profile/local_player.h"
#include "engine/files.h"
#include "engine/text.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"

namespace {

// The catalogue names a tier in one language; the app knows both for those that it ships with.
QStringList NamesOf(const Tier& tier) {
  const QString key = "Tier-" + tier.Id;
  return {tier.Name, Translation::Has(key) ? Translation::GetLocalized(key).Arabic : tier.Name};
}

}  // namespace

void BetOptionElement::SetTierInfo(const Tier& tier, TierType kind, const QString& eventId,
                                   bool notRegistered) {
  _tierStats = std::make_shared<Tier>(tier);
  set_tierId(tier.Id);
  set_names(NamesOf(tier));
  set_boardImage(Unlockables::Shipped().Find<BattlegroundStats>(tier.ThemeId)->storeImage);
  set_medal(Content::HasPicture("tiers/" + tier.Id) ? "tiers/" + tier.Id : "icons/medal");
  set_price(tier.Price);
  set_prize(tier.Reward);

  if (kind == TierType::BattlePass) special_->SetBattlePassTier();
  if (kind == TierType::Event) special_->SetEventTier(eventId);
  // Comes after the pass and event dress, because a limited tier falls back on the colours already
  // set for those it does not name.
  if (tier.TierType == Tier::Type::Limited) special_->SetLimitedTier(tier.LimitedTierInfo);

  // A missing registration takes precedence over the level, so only one reason is shown.
  if (notRegistered) {
    set_lockTexts({"You are not registered in ths event", "انت غير مسجل في هذا الدوري"});
  } else if (LocalPlayer::IsLockedBelow(tier.UnlockLevel)) {
    set_lockTexts({Format("Unlocks at level {0}", tier.UnlockLevel),
                   Format("يفتح عند المستوى {0}", tier.UnlockLevel)});
  }
}

bool BetOptionElement::Follow(const Tier& live) {
  if (live.Price == _tierStats->Price && live.Reward == _tierStats->Reward) return false;
  // The tier is copied because tier() hands out the shared pointer: whoever took it at a price of
  // 100 still reads 100 after the card moves to 120.
  auto tier = std::make_shared<Tier>(*_tierStats);
  tier->Price = live.Price;
  tier->Reward = live.Reward;
  _tierStats = std::move(tier);
  set_price(live.Price);
  set_prize(live.Reward);
  return true;
}
