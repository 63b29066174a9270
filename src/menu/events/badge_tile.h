#pragma once

#include "framework/library/object_pooler.h"
#include "framework/widgets/remote/ui_remote_image.h"

// One badge that an event gives every player who takes part, shown among its rules: a stand-in
// until the badge's picture has come from storage, and for good when it cannot be had.
class BadgeTile : public PoolObjectBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An event's screen adds it")
  VIEW_STATE(QString, BadgeId)
  VIEW_STATE(QString, EventId)
  VIEW_PART(UIRemoteImage, BadgeImage)
  VIEW_STATE(bool, BadgeShown)
  // The size that the active event asks its badges to be drawn at.
  VIEW_STATE(int, decodeWidth)
  VIEW_STATE(int, decodeHeight)

 public:
  BadgeTile();
  // Nothing happens for an empty badge id.
  void Set(const QString& badgeId, const QString& eventId);
};
