#pragma once

#include "economy/preview/ranking_flag_state.h"
#include "economy/preview/store_grid_item.h"
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_three_panel.h"
#include "game/looks/unlockables.h"

// The popup that shows one cosmetic large, wherever an item can be tapped for a closer look: its
// picture alive with its store effect, its name, and the ranking flag of a special or pass item.
class ItemsPreview : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // The item's look, and the bubble and the name colour of the chat sample.
  VIEW_PART(StoreGridItem, look)
  VIEW_PART(StoreGridItem, bubble)
  VIEW_PART(StoreGridItem, name)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, playerName)
  VIEW_STATE(QString, nameText)
  // An animated gift hides its picture under its store object.
  VIEW_STATE(double, pictureOpacity, 1)
  VIEW_STATE(QString, storePrefab)
  // The card back's or marble set's effect, and whether it plays behind the picture.
  VIEW_PART(ParticleEmitter, effect)
  VIEW_STATE(bool, effectShown)
  VIEW_STATE(bool, effectBehind)
  VIEW_PART(Skeleton, spineEffect)
  VIEW_STATE(bool, spineShown)
  // The bottom sheet: its offset below its place, and whether it shows.
  VIEW_STATE(double, buttom, kSheetAway)
  VIEW_STATE(bool, buttomShown)
  VIEW_STATE(bool, rankingParentShown)
  VIEW_PART(RankingFlagState, ranking)

 public:
  static constexpr double kSheetAway = -450;
  static constexpr double kSheetIn = 50;

  ItemsPreview();

  // Opens on the item; an id that names no catalogue item or no cosmetic opens nothing.
  void Show(const QString& itemId);
  Q_INVOKABLE void Hide();
  void AnimateRanking(int index) { ranking_->AnimateRanking(index); }

 private:
  void Reset();
  void Place(const Stats& stats);

  BackManager::Ticket back_ = 0;
  Tween sheet_;
};
