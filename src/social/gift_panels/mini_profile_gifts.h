#pragma once

#include "social/gift_panels/mini_profile_gift_panel.h"

// The coins page: the free daily coin gift first, then the coin packs.
class MiniProfileGifts : public MiniProfileGiftPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-profile makes it")

 public:
  explicit MiniProfileGifts(QObject* parent);

  void PopulateIAPs(const QString& userId);

 private:
  void Populate(const QString& userId) override;
  void SendFreeGift() override;
  bool RestoresPackageScale() const override { return true; }
};

// The gems page: gem packs.
class MiniProfileGemsGifts : public MiniProfileGiftPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-profile makes it")

 public:
  explicit MiniProfileGemsGifts(QObject* parent);

  void PopulateIAPs(const QString& userId);

 private:
  void Populate(const QString& userId) override { PopulateIAPs(userId); }
};

// The voice tickets page: voice ticket packs.
class MiniProfileVoiceGifts : public MiniProfileGiftPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-profile makes it")

 public:
  explicit MiniProfileVoiceGifts(QObject* parent);

  void PopulateVoiceTickets(const QString& userId);

 private:
  void Populate(const QString& userId) override { PopulateVoiceTickets(userId); }
};
