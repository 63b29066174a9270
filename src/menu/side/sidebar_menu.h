#pragma once

#include "engine/instance.h"
#include "engine/object_list.h"
#include "engine/screen.h"
#include "menu/side/notification_views.h"

class SidePage;
namespace SorvaneConnect {
struct InventoryDTO;
}

// The menu that slides in from the side: the account, the notifications, and the way to the
// settings, the rules, the news and a training match.
class SidebarMenu : public Screen, public Instancer<SidebarMenu> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // Newest first.
  VIEW_PART(ObjectList, notificationElements)
  // The guilds' rows: invitations, notices and the leader's waiting requests, oldest first.
  VIEW_PART(ObjectList, guildElements)
  VIEW_PART(NotificationPopUpElement, notificationPopUp)
  // 0 beside the screen, 1 in place.
  VIEW_STATE(double, slide)
  // Of the notification list: 0 closed, 1 open.
  VIEW_STATE(double, expansion)
  VIEW_STATE(int, unread)
  VIEW_STATE(bool, isGuest)
  VIEW_STATE(QString, emailAddress)
  // As shown: "123-456-789".
  VIEW_STATE(QString, userId)
  VIEW_STATE(bool, hasNews)
  // While an answer of the support desk is unread.
  VIEW_STATE(bool, contactUsIndicator)
  // The system mail's letters not opened yet.
  VIEW_STATE(int, mailCount)
  // The operators' notices not read yet.
  VIEW_STATE(int, noticeCount)
  VIEW_STATE(bool, sorvanePlusShown)
  VIEW_STATE(bool, sorvanePlusConnected)

 public:
  enum Page { Settings, Rules, About };
  Q_ENUM(Page)

  SidebarMenu();

  void SlideIn();
  Q_INVOKABLE void SlideOut();
  Q_INVOKABLE void ShowPage(int index);
  Q_INVOKABLE void ExpandNotificationsList();
  Q_INVOKABLE void ClearAll();

  Q_INVOKABLE void ShowNews();
  Q_INVOKABLE void StartTraining();
  Q_INVOKABLE void ContactUs();
  Q_INVOKABLE void ShowMail();
  Q_INVOKABLE void ShowNotices();
  Q_INVOKABLE void ShowLinkedAccounts();
  Q_INVOKABLE void ShowRedeemPanel();
  Q_INVOKABLE void ToggleSorvanePlus();

 private:
  void OnStart() override;
  void OnMenuButton();
  void UpdateAccount();
  void FollowMail();
  void UpdateSorvanePlusUI();
  void OnSorvanePlusGetInventory(const SorvaneConnect::InventoryDTO& inventory);
  void MarkNotificationsRead();

  QList<SidePage*> pages_;
  bool open_ = false;
  bool listOpen_ = false;
  int back_ticket_ = 0;
};
