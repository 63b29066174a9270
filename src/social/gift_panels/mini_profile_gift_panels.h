#pragma once

#include "social/gift_panels/mini_profile_gifts.h"

// The three pages of the mini-profile's gift view, for the popup to hold and its view to embed
// with `MiniProfileGiftPages { panels: ... }`: coins with the free gift, gems and voice tickets.
class MiniProfileGiftPanels : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-profile makes it")
  VIEW_PART(MiniProfileGifts, coins)
  VIEW_PART(MiniProfileGemsGifts, gems)
  VIEW_PART(MiniProfileVoiceGifts, voice)
  VIEW_STATE(int, page)

 public:
  explicit MiniProfileGiftPanels(QObject* parent);

  // Each page runs its routines on `host` and is reset for the receiver: coins, gems, voice.
  void Reset(const QString& userId, Component* host);
  bool Animating() const;
  // Another page, unless a gift is on its way into the box.
  Q_INVOKABLE void Pick(int page);
};
