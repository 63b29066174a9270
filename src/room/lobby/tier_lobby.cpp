/*
 * Runs a tier lobby: it turns catalogue tiers into rows of cards, walks the player through tab,
 * card and play button, and hands the result to ColyseusManager. Show reuses or builds the pages
 * and opens the first tab. SelectFirst writes mode and rules into chosen_, SelectTier adds the
 * tier, and EnterGame or EnterCompetitiveGameAfterInvite makes a RoomEntry from them. Cards
 * outlive the catalogue they were made from, so FollowCatalogue brings them up to date when the
 * lobby opens, when a card is chosen and before the game is entered.
 */
#include "room/lobby/tier_lobby.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/local_player.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/widgets/animation_curves.h"
#include "game/match_statics.h"
#include "game/seats/player_basic_info.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "store/out_of_gold/out_of_gold_panel.h"

namespace {

const VlDebugLogger DebugLogger("[CompetitiveLobby]:");

constexpr double kMoveSeconds = 0.25;
constexpr double kTitleSeconds = 0.15;
constexpr double kTitleDelaySeconds = 0.2;
constexpr qint64 kTicksPerMs = 10'000;
constexpr qint64 kMsFromYearOneToUnixEpoch = 62'135'596'800'000;

// The tier of this id in the catalogue in force: its own tiers, the events' and the pass's.
const Tier* LiveTier(const QString& id) {
  const auto* catalogue = Catalogue::Current.get();
  if (!catalogue) return nullptr;
  // Addresses of the lists are gathered, not copies, so the result still points at the live tier
  // after the return. The order decides when an id occurs twice: the catalogue's own tier wins.
  std::vector<const std::vector<Tier>*> lists = {&catalogue->Tiers};
  for (const auto& event : GameStatics::ActiveEvents) lists.push_back(&event->Tiers);
  if (const BattlePassData* pass = catalogue->ActiveBattlePass()) lists.push_back(&pass->Tiers);
  for (const std::vector<Tier>* tiers : lists) {
    const auto found = std::ranges::find(*tiers, id, &Tier::Id);
    if (found != tiers->end()) return &*found;
  }
  return nullptr;
}

}  // namespace

QVariantMap TierLobby::Tab(Mode look, int unlockLevel) {
  struct Look {
    QString name, english, arabic, icon;
    QStringList lock;
  };
  static const Look basic{"Basic", "Basic", "عادي", "icons/cards", {}};
  static const Look complex{"Complex",
                            "Complex",
                            "كومبليكس",
                            "icons/crown",
                            {"Unlock Complex at level {0}", "يفتح كومبليكس عند المستوى {0}"}};
  static const Look quick{
      "QuickMode",
      "Quick Mode",
      "لعبة سريعة",
      "icons/bolt",
      {"Unlock Quick Mode at level {0}", "تفتح اللعبة السريعة عند المستوى {0}"}};
  const Look& chosen = look == Mode::Basic ? basic : look == Mode::Complex ? complex : quick;
  // Stays empty when the level is reached, and for Basic in any case, as that look has no lock
  // texts. SelectFirst takes an empty list for an open tab. With an unlock level of 5 still ahead,
  // Complex gets "Unlock Complex at level 5" and its Arabic counterpart.
  QStringList lock;
  if (LocalPlayer::IsLockedBelow(unlockLevel)) {
    for (const QString& text : chosen.lock) lock << Format(text, unlockLevel);
  }
  return {{"name", chosen.name + "Toggle"},
          {"text", QStringList{chosen.english, chosen.arabic}},
          {"icon", chosen.icon},
          {"lock", lock}};
}

QVariantList TierLobby::MakeCards(Tier::Type type) {
  using Kind = BetOptionElement::TierType;
  QVariantList cards;
  const auto add = [&](const Tier& tier, auto... details) {
    auto* card = Add<BetOptionElement>();
    card->SetTierInfo(tier, details...);
    cards << QVariant::fromValue(card);
  };
  const GameData& catalogue = *Catalogue::Current;
  for (const Tier& tier : catalogue.Tiers) {
    // An active limited tier joins the row of each type but onboarding, beside the tiers of that
    // type. The single condition below adds a tier once even if both halves hold.
    const bool limited = tier.TierType == Tier::Type::Limited && tier.LimitedTierInfo.IsActive();
    if (tier.TierType == type || (limited && type != Tier::Type::Onboarding)) add(tier);
  }
  for (const auto& event : GameStatics::ActiveEvents) {
    const bool registered = PelmoraPlayer::Stats().IsEventRegistered(event->EventId);
    for (const Tier& tier : event->Tiers) {
      if (event->IsActive() && tier.TierType == type)
        add(tier, Kind::Event, event->EventId, !registered);
    }
  }
  if (const BattlePassData* pass = catalogue.ActiveBattlePass()) {
    for (const Tier& tier : pass->Tiers) {
      if (tier.TierType == type) add(tier, Kind::BattlePass);
    }
  }
  return cards;
}

void TierLobby::Show(CallBack backCallback) {
  if (IsShowing()) return;
  // Once a scene: a level that is gained meanwhile unlocks nothing until the next.
  if (pages_.empty() || builtForOnboarding_ != onboarding()) pages_ = BuildPages();
  // Remembered so that the next Show keeps the pages unless the player has moved into or out of
  // onboarding.
  builtForOnboarding_ = onboarding();
  FollowCatalogue();
  QVariantList tabs;
  for (const Page& page : pages_) tabs << page.tab;
  set_tabs(tabs);
  set_second(0);
  // SelectTier ignores taps while a card is selected, so one left from an earlier visit would
  // block the whole row.
  set_selectedTier(nullptr);
  chosen_.tier.reset();
  set_blocked(false);
  set_cards({});
  set_titleAlpha(0);
  LevelTwoPanel::Show(std::move(backCallback));
  SelectFirst(0);
  Tween::To(titleAlpha_property(), 1, kTitleSeconds)
      .Delay(kTitleDelaySeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  // Comes after SelectFirst, which clears it: set earlier, a new player would never see the large
  // tiles.
  set_firstStep(onboarding());
}

void TierLobby::SelectFirst(int index) {
  const Page& page = pages_.at(index);
  const bool locked = !page.tab["lock"].toStringList().isEmpty();
  // Among the large tiles a locked mode does not react. As a tab it does open, with an empty row.
  if (locked && firstStep()) return;
  set_firstStep(false);
  set_tab(index);
  // A locked tab leaves the earlier mode and rules in chosen_, and onboarding does not set them
  // here. Otherwise QuickComplex, for example, gives QuickMode as both game type and lobby type,
  // with complex true.
  if (!locked && !onboarding()) {
    const bool quick = page.mode == Mode::QuickMode || page.mode == Mode::QuickComplex;
    chosen_.mode = quick ? MatchStatics::GameType::QuickMode : MatchStatics::GameType::Competitive;
    chosen_.lobby =
        quick ? MatchStatics::LobbyType::QuickMode : MatchStatics::LobbyType::Competitive;
    chosen_.complex = page.mode == Mode::Complex || page.mode == Mode::QuickComplex;
  }
  // Two switches at once would both move the row and replace its cards. A stopped one never
  // reaches its own unblocking, but the new one blocks and unblocks for itself.
  switching_.Stop();
  switching_ = Start(SwitchRow(locked ? QVariantList() : page.cards));
}

// Takes the cards by value, because the routine goes on after SelectFirst has returned.
Routine TierLobby::SwitchRow(QVariantList cards) {
  const auto slideTo = [this](double end) {
    return Tween::To(rowSlide_property(), end, kMoveSeconds)
        .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  };
  set_blocked(true);
  // Just after Show the row is empty, so there is nothing to slide out and the first cards come
  // straight in.
  if (!this->cards().isEmpty()) co_await slideTo(0);
  // Needed when the slide out was skipped, as the row may still stand at 1. Rules and cards then
  // change while it is out of sight.
  set_rowSlide(0);
  set_complex(chosen_.complex);
  set_cards(cards);
  co_await slideTo(1);
  set_blocked(false);
}

// Reads chosen_.tier, so callers set it first. Having exactly the price is enough; with less, the
// call also opens the out-of-gold panel.
bool TierLobby::CanAffordSelectedTier() const {
  if (PelmoraPlayer::Stats().Coins >= chosen_.tier->Price) return true;
  OutOfGoldPanel::Show(Item::CurrencyTypes::Coin);
  return false;
}

void TierLobby::SelectTier(BetOptionElement* card) {
  if (selectedTier() || !card->lockTexts().isEmpty()) return;
  FollowCatalogue();
  // Set before the price check, which reads it, and after FollowCatalogue, so that it holds the
  // present fee.
  chosen_.tier = card->tier();
  DebugLogger.Log(Format("{0} Selected tier {1} for price of {2}",
                         onboarding() ? "SelectOnBoardingTier" : "SelectTier", card->tierId(),
                         card->price()));
  if (!CanAffordSelectedTier()) return;
  set_selectedTier(card);
  if (!onboarding()) PopulateOnlineFriends();
  BackManager::RegisterBack(Bind([this] { Start(MoveSecond(false)); }));
  Start(MoveSecond(true));
}

Routine TierLobby::MoveSecond(bool in) {
  // Lives as long as the routine, so a back press cannot start the opposite move halfway through.
  const Hold lock = BackManager::Lock(objectName());
  set_blocked(true);
  // Not awaited: the title fades while the card moves, and is done first.
  Tween::To(titleAlpha_property(), in ? 0 : 1, kTitleSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  co_await Tween::To(second_property(), in, kMoveSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  set_blocked(false);
  // Cleared only after the way back, so the card stays the selected one until it has arrived in
  // the row.
  if (!in) set_selectedTier(nullptr);
}

// The catalogue follows the server during a run, and so do the cards that were made from an
// earlier one: the fee that a player pays is the one on the card.
bool TierLobby::FollowCatalogue() {
  bool moved = false;
  for (const Page& page : pages_) {
    for (const QVariant& item : page.cards) {
      auto* card = item.value<BetOptionElement*>();
      // With |= each card is updated, where || would stop at the first that moved. A card whose
      // tier is no longer found stays as it is.
      if (const Tier* live = LiveTier(card->tierId())) moved |= card->Follow(*live);
    }
  }
  return moved;
}

void TierLobby::EnterGame() {
  // A fee that moved since the card was shown is shown first, and the player taps again.
  if (selectedTier() && FollowCatalogue()) {
    // The card has taken the new tier, and chosen_ must match it before the next tap. A change to
    // another card, on any page, also stops this tap.
    chosen_.tier = selectedTier()->tier();
    return;
  }
  // The order matters: the price check needs a tier, and comes last because it may open a panel,
  // which a player already in a room should not get.
  if (!chosen_.tier || ColyseusWrapper::IsInRoom() || !CanAffordSelectedTier()) return;
  ColyseusManager::Instance()->Enter(RoomEntry::ForTier(chosen_));
}

void TierLobby::EnterCompetitiveGameAfterInvite() {
  GenericPopUp::HideLoading();
  if (!chosen_.tier) return;
  // Counts 100-nanosecond steps from the year one: 1,000 ms after the Unix epoch gives
  // 621,355,968,010,000,000. Joined to the player's id, it gives each invitation a room name of
  // its own, down to the millisecond.
  const qint64 ticks = (Clock::UnixMs() + kMsFromYearOneToUnixEpoch) * kTicksPerMs;
  RoomEntry entry = RoomEntry::PartnerRoom(
      RoomEntry::ForTier(chosen_), Format("{0}-{1}", PelmoraPlayer::MiniProfile().PlayerId, ticks));
  // Put into this entry and not into chosen_, so a later EnterGame does not bring the partner
  // along.
  entry.partner = std::make_shared<PlayerBasicInfo>(partnerId(), partnerName(), partnerAvatarUrl());
  ColyseusManager::Instance()->Enter(entry);
}
