#pragma once

#include "engine/object_list.h"
#include "framework/panels/level_three_panel.h"
#include "social/mail/system_mail.h"

struct RewardItemsInfo;

// The player's system mail: a list of subjects, and one letter at a time with its rewards. Opening
// a letter asks the server to mark it read, which grants its rewards the first time.
class SystemMailPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, mailList)
  VIEW_PART(ObjectList, rewards)
  VIEW_STATE(bool, noMailLabel)
  // The open letter, instead of the list.
  VIEW_STATE(bool, messageViewObject)
  VIEW_STATE(QString, messageViewTitleText)
  VIEW_STATE(QString, messageViewBodyText)
  VIEW_STATE(bool, rewardsParent)

 public:
  SystemMailPopup();

  // Opens it; back, the close button and a tap beside it close it again.
  void Show();
  void RefreshMessages(const std::optional<SystemMailBox>& messages);
  void ShowMessage(const QString& messageId, const SystemMail& message);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowList();
  void OnMarkedRead(const SystemMail& message, const RewardItemsInfo* reply);
};
