/*
 * Takes one gift box from floating to opened. While it is closed, Hover runs a loop of tweens on
 * the box and its shadow that restarts itself; Open ends the loop for good, ChoosePackage looks
 * the gift up in the current catalogue, and Opening plays the unwrapping in timed steps. A gifted
 * season pass raises one event when the box is opened and another when the page is disabled,
 * linked by a flag.
 */
#include "social/received_gifts/received_gift.h"

#include <array>
#include <memory>

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/find.h"
#include "engine/owner.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "framework/widgets/animation_curves.h"
#include "store/packs/package_element.h"

namespace {

constexpr double kHoverSeconds = 1.5;
constexpr int kFramesToLetGo = 2;
constexpr double kHoverHeight = 30;
constexpr double kShadowNear = 0.15, kShadowFar = 0.45;
constexpr double kShadowSmall = 0.9, kShadowLarge = 1.6;
// Ruby, teal, violet and green, the gems of the walls; the ribbon is brass on each.
const std::array<QColor, 4> kBoxColours = {QColor(0xe0, 0x45, 0x6a), QColor(0x2c, 0xc4, 0xb2),
                                           QColor(0x8a, 0x66, 0xe6), QColor(0x4c, 0xc8, 0x6c)};

Tween Sine(Tween tween) { return tween.Easing(QEasingCurve::InOutSine); }

// The target type is not deduced, so a whole number such as the 0 for boxY converts to the
// property's own type instead of failing to match.
template <class T>
Tween Accelerate(Property<T> property, std::type_identity_t<T> to, double seconds) {
  return Tween::To(property, to, seconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}

template <class T>
Tween EaseIn(Property<T> property, std::type_identity_t<T> to, double seconds) {
  return Tween::To(property, to, seconds).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

}  // namespace

void ReceivedGift::SetGiftProductId(const QString& productId) {
  giftProductId_ = productId;
  inGameGift_ = productId == kInGameGift;
}

void ReceivedGift::NewColor() {
  set_tint(kBoxColours[size_t(Random::Shared().Range(0, int(kBoxColours.size())))]);
}

// A full cycle takes 3 seconds: 1.5 up to 30 while the shadow shrinks to 0.9 and fades to 0.15,
// then 1.5 down to -30 while it grows to 1.6 and darkens to 0.45. The end of the fall calls Hover
// again, which repeats the check, so an opened or inactive box does not start another round.
void ReceivedGift::Hover() {
  if (Opened() || !activeInHierarchy()) return;
  Sine(Tween::To(shadowAlpha_property(), kShadowNear, kHoverSeconds));
  Sine(Tween::To(shadowScale_property(), kShadowSmall, kHoverSeconds));
  Sine(Tween::To(boxY_property(), kHoverHeight, kHoverSeconds)).OnComplete([this] {
    Sine(Tween::To(boxY_property(), -kHoverHeight, kHoverSeconds)).OnComplete([this] { Hover(); });
    // These run as long as the rise of the box and may not have ended when it completes. Killing
    // them leaves one tween on each shadow property.
    Tween::Kill(shadowAlpha_property());
    Tween::Kill(shadowScale_property());
    Sine(Tween::To(shadowAlpha_property(), kShadowFar, kHoverSeconds));
    Sine(Tween::To(shadowScale_property(), kShadowLarge, kHoverSeconds));
  });
}

void ReceivedGift::KillTweens() {
  Tween::Kill(boxY_property());
  Tween::Kill(shadowAlpha_property());
  Tween::Kill(shadowScale_property());
}

void ReceivedGift::OnDisable() {
  KillTweens();
  // The flag is cleared as it is read, so the event is raised once for a gifted pass even if the
  // page is disabled again.
  if (std::exchange(ActiveSeasonPassOnDisable, false)) SeasonPassGiftClosed.Raise();
}

void ReceivedGift::OnDestroy() {
  // The view's tile that shows it goes some frames after its list has let go of this page, or
  // with the app if that ends first: the call holds it, and lets it go once made or dropped.
  if (QObject* tile = packageTile()) {
    // A QObject deletes its children, so the tile must leave its parent before the page is
    // destroyed.
    tile->setParent(nullptr);
    // The deleter runs when the last copy goes, although the pointer held is null. QPointer turns
    // null if something else has deleted the tile by then.
    const std::shared_ptr<void> held(nullptr, [tile = QPointer(tile)](void*) {
      if (tile) tile->deleteLater();
    });
    Scheduler::After(AppOwner(), Frames(kFramesToLetGo), [held] {});
  }
}

// Opened is set first so that Hover cannot start again, and the package is chosen before the
// animation that reveals it.
void ReceivedGift::Open() {
  set_Opened(true);
  ChoosePackage();
  Start(Opening());
}

// An unknown product, or a missing catalogue for a bought one, leaves the kind empty and no tile;
// the box still opens. The lists are searched in turn and the first match wins.
void ReceivedGift::ChoosePackage() {
  if (auto* old = packageTile()) old->deleteLater();
  set_packageTile(nullptr);
  set_packageKind({});
  // This copy keeps the catalogue alive while the pointers found below point into it.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (inGameGift_) {
    set_packageKind(kInGameGift);
    if (catalogue) set_coinAmount(catalogue->GiftData.GiftAmount);
    return;
  }
  if (!catalogue) return;
  const auto find = [&](const std::vector<InAppPurchase>& packs) {
    return FindBy(packs, &InAppPurchase::ProductId, giftProductId_);
  };
  if (const InAppPurchase* pack = find(catalogue->InAppPurchases)) {
    // Passes are sold in the same list as coins and told apart by their id alone. They get a kind
    // but no tile.
    if (giftProductId_.contains("season_pass")) {
      set_packageKind("SeasonPass");
      ActiveSeasonPassOnDisable = true;
      SeasonPassGifted.Raise();
      return;
    }
    auto* tile = new CoinsPackageElement(this, PurchasePlace::ReceiveGiftsPopup, "coins");
    tile->SetInAppPurchaseStats(*pack);
    set_packageTile(tile);
    set_packageKind("Coins");
  } else if (const InAppPurchase* voice = find(catalogue->VoiceTicketPurchases)) {
    auto* tile = new VoiceTicketPackageElement(this);
    tile->SetVoiceTicketPurchaseStats(*voice);
    set_packageTile(tile);
    set_packageKind("Voice");
  } else if (const InAppPurchase* gems = find(catalogue->GemPurchases)) {
    auto* tile = new CoinsPackageElement(this, PurchasePlace::ReceiveGiftsPopup, "gems");
    tile->SetInAppPurchaseStats(*gems);
    set_packageTile(tile);
    set_packageKind("Gems");
  }
}

Routine ReceivedGift::Opening() {
  KillTweens();
  Accelerate(boxY_property(), 0, 0.25);
  Accelerate(shadowAlpha_property(), kShadowNear, 0.25);
  Accelerate(shadowScale_property(), 1, 0.25);
  SetTrigger("UnWrap");
  co_await Seconds(0.5);

  EaseIn(boxY_property(), -75, 0.5);
  EaseIn(shadowAlpha_property(), kShadowFar, 0.5);
  EaseIn(shadowScale_property(), kShadowLarge, 0.5);
  EaseIn(lidY_property(), 50, 0.5);
  EaseIn(lidAlpha_property(), 0, 0.5);
  set_glowShown(true);
  EaseIn(glowAlpha_property(), 1, 0.5);
  co_await Seconds(0.2);

  set_packageShown(true);
  Accelerate(packageY_property(), 130, 0.35);
  Accelerate(packageScale_property(), 1, 0.35);
}
