#pragma once

#include "base/catalogue/item.h"
#include "engine/object_list.h"
#include "match_ui/animation/in_game_animated_panel.h"

class InGameGiftsManager;

// A gift or a sticker in the match's shop.
class GiftTile : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(QStringList, names)
  VIEW_STATE(QString, picture)
  VIEW_STATE(double, price)
  VIEW_STATE(bool, forGems)
  // Of the rental; negative when it is bought for good.
  VIEW_STATE(int, days)
  VIEW_STATE(bool, bought)

 public:
  using QObject::QObject;

  Item item;
  bool isSticker = false;
};

// Where the player picks a gift and who gets it, or a sticker, and buys one not owned yet.
class InGameGiftsPanel : public InGameAnimatedPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(ObjectList, gifts)
  VIEW_PART(ObjectList, stickers)
  VIEW_INPUT(bool, showsStickers)
  // Only a tile that is bought is ever selected.
  VIEW_STATE(GiftTile*, selectedGift, nullptr)
  VIEW_STATE(GiftTile*, selectedSticker, nullptr)
  // The panels of the other seats.
  VIEW_STATE(QVariantList, receivers)

 public:
  explicit InGameGiftsPanel(InGameGiftsManager* manager);

  Q_INVOKABLE void Tap(GiftTile* tile);
  Q_INVOKABLE void GiveTo(int seat);
  Q_INVOKABLE void GiveToAll();
  Q_INVOKABLE void SendSticker();

 private:
  void OnEnable() override;
  void PopulateGifts();
  void PopuplatePlayers();
  void Send(const GiftTile* tile, int receiverIndex);

  InGameGiftsManager* manager_;
};
