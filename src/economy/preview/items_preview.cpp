/*
 * Opens a panel on one cosmetic and slides its bottom sheet in and out. Show checks the id against
 * the catalogue and the shipped looks, clears the previous item with Reset, fills the view with
 * Place, and then registers a way back. Hide withdraws that entry and sends the sheet away. back_
 * holds the one back entry and sheet_ the current slide.
 */
#include "economy/preview/items_preview.h"

#include "account/player/pelmora_player.h"
#include "app/item_selection.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/reveal/generic_reward_item.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "framework/widgets/animation_curves.h"
#include "game/looks/cosmetics.h"
#include "game/looks/unlockables.h"

namespace {

const VlDebugLogger DebugLogger("[ItemsPreview]:");

constexpr double kSheetSeconds = 0.25;

// Checks the kind told by the id before the cast and gives null for another kind, so calls can be
// chained in an if. The stats must not be null.
template <class Kind>
const Kind* As(const Stats* stats) {
  return Stats::KindOf(stats->Id) == Kind::kKind ? static_cast<const Kind*>(stats) : nullptr;
}

}  // namespace

ItemsPreview::ItemsPreview()
    : look_(new StoreGridItem(this)),
      bubble_(new StoreGridItem(this)),
      name_(new StoreGridItem(this)),
      effect_(Add<ParticleEmitter>()),
      spineEffect_(Add<Skeleton>()),
      ranking_(Add<RankingFlagState>()) {
  PopupId = "ItemsPreview";
  // Every tile's info button, wherever it lies, opens the one preview of the menu.
  GenericRewardItem::PreviewWanted.Subscribe(this, [this](const QString& id) { Show(id); });
}

void ItemsPreview::Show(const QString& itemId) {
  const Item* item =
      Catalogue::Current ? Catalogue::Current->Items.FindItemWithId(itemId) : nullptr;
  // The looser lookup gives a board's, card back's or character's default for a miss.
  const Stats* stats = Stats::KindOf(itemId) && item
                           ? Unlockables::Shipped().FindStatsObjectWithId(itemId)
                           : nullptr;
  // Comparing the ids turns such a default away. This comes before Reset, so a bad id leaves an
  // item already on show untouched.
  if (!stats || stats->Id != itemId) {
    DebugLogger.LogError("Show: no item to preview for " + itemId);
    return;
  }
  // Place only switches on what the new item has, so the effects of the last one must be cleared
  // first.
  Reset();
  Place(*stats);
  // Each name falls back by itself: with one name in the list, the first choice is that name and
  // the second is the id.
  set_nameText(Language::Pick(item->Names.size() > 0 ? item->Names[0] : stats->Id,
                              item->Names.size() > 1 ? item->Names[1] : stats->Id));

  LevelThreePanel::Show();
  // Showing another item over the first leaves one way back.
  BackManager::Unregister(back_);
  back_ = BackManager::RegisterBack(Bind([this] {
    // Zeroed first, so that Hide does not unregister the entry now being run.
    back_ = 0;
    Hide();
  }));
  SetBackButton(Bind([] { BackManager::Back(); }));
  // Each opening starts the sheet from -450 and moves it to 50 in a quarter of a second, even when
  // one item replaces another.
  set_buttom(kSheetAway);
  set_buttomShown(true);
  sheet_ = Tween::To(buttom_property(), kSheetIn, kSheetSeconds)
               .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  if (ranking_->AnimateFor(*item)) set_rankingParentShown(true);
  OnlineManager::LogScreenView("ItemPreview");
}

void ItemsPreview::Reset() {
  ranking_->Reset();
  set_rankingParentShown(false);
  effect_->Clear();
  set_effectShown(false);
  set_effectBehind(false);
  spineEffect_->Clear();
  set_spineShown(false);
  set_storePrefab({});
  set_pictureOpacity(1);
}

void ItemsPreview::Place(const Stats& stats) {
  look_->SetItemStats(&stats, {});
  set_avatarUrl(PelmoraPlayer::MiniProfile().AvatarUrl);
  set_playerName(PelmoraPlayer::MiniProfile().DisplayName);
  const Unlockables& all = Unlockables::Shipped();
  const ItemSelection& worn = ItemSelection::Current();
  // The chat sample: the item with what the player wears of the other half.
  const Stats* bubble = As<BubbleStats>(&stats) ? &stats : all.Find<BubbleStats>(worn.Bubble());
  const Stats* font =
      As<FontColorStats>(&stats) ? &stats : all.Find<FontColorStats>(worn.FontColor());
  if (bubble) bubble_->SetItemStats(bubble, {});
  if (font) name_->SetItemStats(font, {});

  set_effectBehind(stats.isBehind);
  // Tells whether there was an effect to play, which the marble branch uses to choose its
  // fallback.
  const auto play = [this](const QString& effect) {
    if (effect.isEmpty()) return false;
    effect_->SetEffect(effect);
    effect_->Play();
    set_effectShown(true);
    return true;
  };
  if (const auto* back = As<CardbackStats>(&stats)) {
    play(back->highLightUI);
  } else if (const auto* set = As<MarbleSetStats>(&stats)) {
    // The particle effect wins; the skeleton is used only when the set names no particle.
    if (!play(set->uiStoreParticle) && !set->SpineEffectData.isEmpty()) {
      spineEffect_->SetRig(set->SpineEffectData);
      set_spineShown(true);
    }
  } else if (const auto* gift = As<GiftStats>(&stats); gift && !gift->dontAnimateInStore) {
    // The picture turns transparent because the store object takes its place. A storeTemplate of
    // "rose" gives "gifts/rose"; an empty one gives the gift's plain image.
    set_pictureOpacity(0);
    set_storePrefab(gift->storeTemplate.isEmpty() ? gift->image : "gifts/" + gift->storeTemplate);
  }
}

void ItemsPreview::Hide() {
  BackManager::Unregister(std::exchange(back_, 0));
  LevelThreePanel::Hide({}, false, false);
  sheet_ = Tween::To(buttom_property(), kSheetAway, kSheetSeconds)
               .Easing(PelmorAnimationCurves::ACCELERATE_EASE)
               .OnComplete([this] {
                 // The sheet is switched off only after the slide, or it would vanish before
                 // moving.
                 set_buttomShown(false);
                 set_rankingParentShown(false);
               });
}
