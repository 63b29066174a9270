#pragma once

#include <QColor>
#include <memory>

#include "base/catalogue/events.h"
#include "engine/object_list.h"
#include "framework/library/main_timer.h"
#include "framework/panels/level_two_panel.h"

// One card of the events tab: an event's title, colours and logos, whether the player is
// registered, and the time to its start or its end. A tap registers or opens the event.
class EventListing : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The events tab adds it")
  VIEW_STATE(QString, eventId)
  VIEW_STATE(QString, titleText)
  VIEW_STATE(QString, priceText)
  VIEW_STATE(bool, priceShown)
  VIEW_STATE(QString, registerText)
  VIEW_STATE(bool, registerShown)
  VIEW_STATE(bool, startedShown)
  VIEW_STATE(QColor, border)
  VIEW_STATE(QColor, slice)
  VIEW_STATE(QString, logoPath)
  VIEW_STATE(QString, backLogoPath)
  VIEW_PART(MainTimer, timer)

 public:
  EventListing() : timer_(Add<MainTimer>()) {}

  void SetEvent(std::shared_ptr<const Events> event);
  // Refreshes the captions and the countdown; also each time the card is switched on.
  void EventCounter();
  Q_INVOKABLE void OpenButtonAction();
  // The card's logo, or the one behind it, could not be loaded.
  Q_INVOKABLE void LogoFailed(bool back) const;

  const std::shared_ptr<const Events>& CurrentEvent() const { return event_; }

 private:
  void OnEnable() override;

  std::shared_ptr<const Events> event_;
};

// The events tab: one card per event that the player may see now.
class EventsPanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, listings)
  // The buttons of the active mini-games, which stand above the cards.
  VIEW_PART(ObjectList, miniGames)

 public:
  EventsPanel();

  // Shows the tab with its cards and buttons built again; from the popup queue, it releases the
  // queue as it closes.
  void Open(bool shouldDequeue = false);
  void RefreshEvents();
  void RefreshMiniGameButtons();
  // Events and active mini-games.
  static bool AnyActive();

  // The home screen's dot on its events button, lit by a card of an event the player has not
  // registered in, and put out by a registration.
  static inline Event<bool> IndicatorChanged;
  static inline bool IsOtherEventsActiveIndicator = false;
};
