#pragma once

#include <memory>

#include "base/catalogue/events.h"
#include "engine/object_list.h"
#include "framework/panels/level_three_panel.h"

// The popup of an event open for registration: its rules and prizes, its fee in gems, and the
// button that registers the player through the server, which takes the fee.
class EventRegistrationPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(QString, logoPath)
  VIEW_STATE(QString, eventTitle)
  VIEW_STATE(QString, ruleText)
  VIEW_STATE(int, price)
  VIEW_STATE(bool, registerShown)
  VIEW_PART(ObjectList, rewardElements)

 public:
  EventRegistrationPanel() : rewardElements_(new ObjectList(this)) {
    PopupId = "EventRegistration";
  }

  void Show(std::shared_ptr<const Events> event);
  // Asks the player to confirm, then registers.
  Q_INVOKABLE void TapRegister();
  void RegisterCallback();

 private:
  Routine SuccessfulRegistrationCallback();

  std::shared_ptr<const Events> event_;
};
