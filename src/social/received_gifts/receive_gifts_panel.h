#pragma once

#include <set>

#include "base/social/gift_info.h"
#include "engine/object_list.h"
#include "framework/panels/level_three_panel.h"
#include "social/received_gifts/received_gift.h"

struct PlayerMiniProfile;

// The gifts that other players have sent, one page each in a carousel under a header naming the
// sender. It shows itself, in its turn among the popups, whenever new gifts arrive, and cannot be
// left before every gift of the batch has been opened.
class ReceiveGiftsPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, pages)
  VIEW_STATE(bool, hasGifts)
  VIEW_STATE(int, currentIndex)
  VIEW_STATE(bool, navigationShown)
  VIEW_STATE(bool, prevInteractable)
  VIEW_STATE(bool, nextInteractable)
  // The carousel's place, 0 at the first page and 1 at the last.
  VIEW_STATE(double, scrollPosition)
  VIEW_STATE(QVariantList, indicatorHeights)
  VIEW_STATE(QString, senderName)
  VIEW_STATE(QString, senderAvatarUrl)
  VIEW_STATE(QString, senderUserId)
  // Downwards and faded between two pages.
  VIEW_STATE(double, headerY)
  VIEW_STATE(double, headerAlpha, 1)
  VIEW_STATE(bool, openBlockShown)
  VIEW_STATE(double, openBlockY, -15)
  VIEW_STATE(bool, afterBlockShown)
  VIEW_STATE(double, afterBlockY, -85)
  VIEW_STATE(bool, addFriendShown)
  VIEW_STATE(bool, addFriendInteractable, true)
  VIEW_STATE(bool, likeShown)
  VIEW_STATE(bool, likeInteractable, true)

 public:
  ReceiveGiftsPanel();

  void PopulateGifts();
  void ShowGifts(int count);
  int CurrentCount() const { return currentCount_; }
  int OpenedCount() const { return openedCount_; }
  bool NeedsRefresh() const { return needsRefresh_; }
  ReceivedGift* Page(int index) const { return pages_->At<ReceivedGift>(index); }
  ReceivedGift* CurrentPage() const { return Page(currentIndex()); }

  Q_INVOKABLE void Back();
  Q_INVOKABLE void Scrolled(double position);
  Q_INVOKABLE void Snap();
  Q_INVOKABLE void Navigate(int page);
  Q_INVOKABLE void OpenGift();
  Q_INVOKABLE void Like();
  Q_INVOKABLE void AddFriend();
  Q_INVOKABLE void GiftBack();
  Q_INVOKABLE void OpenSender();

 private:
  void OnCreate() override;
  void PopulateNewGifts(const std::vector<GiftInfo>& gifts);
  // Every page again, from all the gifts that still wait.
  void Rebuild();
  void MakePage(int batch, size_t slot, const GiftInfo& gift, const PlayerMiniProfile* sender);
  Routine ShowWhenMade(int batch, int count);
  void ChangeSender(double position);
  void ShowSender(const ReceivedGift* page);
  void SetButtons(int page);
  void HideGifts();
  void Opened(ReceivedGift* page);
  // Whether every page is opened, or its gift no longer waits, as one opened on another device.
  bool BatchDone() const;

  std::vector<ReceivedGift*> slots_;
  std::set<QString> claimed_;
  int batch_ = 0;
  int made_ = 0;
  bool needsRefresh_ = false;
  int currentCount_ = 0;
  int openedCount_ = 0;
  int backTicket_ = 0;
  Tween scrolling_;
  RoutineHandle showing_;
  // The popup queue's turn, while the panel is up.
  Hold turn_;
};
