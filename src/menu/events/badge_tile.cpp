/*
 * Asks storage for one badge's picture and keeps BadgeShown in step with whether an image is
 * really there. Set starts the request, and the two signal handlers of the constructor deal with
 * what comes of it.
 */
#include "menu/events/badge_tile.h"

#include "app/game_statics.h"
#include "base/catalogue/events.h"
#include "framework/library/vl_debug_logger.h"

BadgeTile::BadgeTile() : BadgeImage_(new UIRemoteImage(this)) {
  // A failure is logged with the badge's id and loading is switched off by hand.
  connect(BadgeImage_, &UIRemoteImage::failed, this, [this] {
    static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly, "BadgeTile");
    logger.LogError("::Set : Failed to load badge, BadgeId=" + BadgeId());
    BadgeImage_->set_loading(false);
  });
  connect(BadgeImage_, &UIRemoteImage::imageChanged, this,
          [this] { set_BadgeShown(!BadgeImage_->image().isNull()); });
}

void BadgeTile::Set(const QString& badgeId, const QString& eventId) {
  if (badgeId.isEmpty()) return;
  set_BadgeId(badgeId);
  set_EventId(eventId);
  // Without an active event the tile keeps the decode size it had.
  if (const auto event = GameStatics::ActiveEvent) {
    set_decodeWidth(event->RulesDimensions.width);
    set_decodeHeight(event->RulesDimensions.height);
  }
  // The request that a pooled tile made for its last badge is dropped by the picture.
  BadgeImage_->SetStoragePath("Badges/" + badgeId + ".png");
}
