/*
 * Keeps the three gift pages under one page number: Reset refills them for one receiver and
 * returns to the first, and Pick changes page unless one is animating.
 */
#include "social/gift_panels/mini_profile_gift_panels.h"

#include "engine/component.h"

namespace {
constexpr int kPages = 3;
}

MiniProfileGiftPanels::MiniProfileGiftPanels(QObject* parent)
    : QObject(parent),
      coins_(new MiniProfileGifts(this)),
      gems_(new MiniProfileGemsGifts(this)),
      voice_(new MiniProfileVoiceGifts(this)) {}

void MiniProfileGiftPanels::Reset(const QString& userId, Component* host) {
  // The list's type is spelled out because the three pointers have different classes.
  for (MiniProfileGiftPanel* panel :
       std::initializer_list<MiniProfileGiftPanel*>{coins_, gems_, voice_}) {
    panel->routineHost = host;
    panel->Reset(userId);
  }
  set_page(0);
}

bool MiniProfileGiftPanels::Animating() const {
  return coins_->animating() || gems_->animating() || voice_->animating();
}

void MiniProfileGiftPanels::Pick(int page) {
  if (page < 0 || page >= kPages || Animating()) return;
  set_page(page);
}
