#pragma once

#include <QColor>
#include <QImage>

#include "engine/component.h"
#include "framework/library/j_date_time.h"

struct LimitedTierInfo;

// The dress of a tier card that belongs to an event, the challenge pass or a limited time.
class SpecialTier : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of a tier card")
  VIEW_STATE(bool, dressed)
  VIEW_STATE(QColor, background)
  VIEW_STATE(QColor, glow)
  VIEW_STATE(QColor, border)
  // A baked picture, for the looks that download none.
  VIEW_STATE(QString, emblem)
  VIEW_STATE(QImage, topImage)
  VIEW_STATE(QImage, logo)
  VIEW_STATE(QString, remainingText)

 public:
  void SetEventTier(const QString& eventId);
  void SetBattlePassTier();
  void SetLimitedTier(const LimitedTierInfo& info);

 private:
  void OnEnable() override { SetRemainingText(); }
  void OnDisable() override { set_remainingText({}); }

  void Dress(QColor background, QColor glow, QColor border, const QString& emblem);
  void Load(const QString& path, Property<QImage> picture, const QString& failure);
  void SetRemainingText();
  Routine CountDown();

  std::optional<JDateTime> timeEnd_;
};
