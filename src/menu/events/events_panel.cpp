/*
 * Fills the events tab with mini-game buttons and event cards, and opens the fitting screen when a
 * card is tapped. Open shows the tab and then rebuilds both lists from what is active now. Each
 * card derives its price, captions and countdown from its event and the player's registrations. A
 * tap passes the event on through GameStatics::ActiveEvent, which the event's screen reads. The
 * cards share one static indicator: a card without registration raises it, and no card lowers it.
 */
#include "menu/events/events_panel.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "base/menu_links.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "framework/widgets/hex_color.h"
#include "menu/events/event_leaderboard.h"
#include "menu/events/event_registration_panel.h"
#include "menu/events/event_texts.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/mini_game_templates.h"
#include "minigames/pelmora_mini_games_manager.h"

namespace {

struct Caption {
  const char* english;
  const char* arabic;
};
constexpr Caption RegisterStrings{"REGISTER", "التسجيل"};
constexpr Caption FreeRegisterStrings{"FREE", "مجانا"};
constexpr Caption RegisteredStrings{"REGISTERED", "تم التسجيل"};

QString Pick(const Caption& caption) {
  return Language::Pick(caption.english, QString::fromUtf8(caption.arabic));
}

bool IsRegistered(const Events& event) {
  return PelmoraPlayer::Stats().IsEventRegistered(event.EventId);
}

// The listing's colour, or `fallback` for a text that is empty or no colour.
QColor Colour(const QString& hex, const QColor& fallback) {
  QColor colour;
  return HexColor::HexToColor(hex, colour) ? colour : fallback;
}

}  // namespace

void EventListing::SetEvent(std::shared_ptr<const Events> event) {
  // The card shares ownership, so its event stays valid even if the list of active events is
  // replaced while the card lives.
  event_ = std::move(event);
  const Events& e = *event_;
  set_eventId(e.EventId);
  set_titleText(EventTitle(e));
  set_priceText(QString::number(e.Price));
  set_border(Colour(e.BorderHex, QColor(255, 235, 4)));
  set_slice(Colour(e.SliceHex, QColor::fromRgbF(0.5, 0.5, 0.5)));
  const bool registered = IsRegistered(e);
  // EventCounter, called at the end, must come after this line, since it hides the price again for
  // an event that is running.
  set_priceShown(e.Price != 0 && !registered);
  // Registration is tested first, so a registered player sees "REGISTERED" whatever the price.
  // Otherwise a price of 20 gives "REGISTER" and a price of 0 gives "FREE".
  set_registerText(registered     ? Pick(RegisteredStrings)
                   : e.Price != 0 ? Pick(RegisterStrings)
                                  : Pick(FreeRegisterStrings));
  // Raised only on the change from off to on: five events without registration notify the
  // listeners once, not five times.
  if (!registered && !EventsPanel::IsOtherEventsActiveIndicator) {
    EventsPanel::IsOtherEventsActiveIndicator = true;
    EventsPanel::IndicatorChanged.Raise(true);
  }
  set_logoPath("Events/Logos/" + e.LogoDimensions.id + ".png");
  set_backLogoPath("Events/BackLogos/" + e.BackLogoDimensions.id + ".png");
  EventCounter();
}

void EventListing::LogoFailed(bool back) const {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly);
  if (!event_) return;
  logger.LogError(
      Format(back ? "[EventListing]::BackLoadEventImages : Failed to load event Back logo, "
                    "eventId={0}"
                  : "[EventListing]::LoadEventImages : Failed to load event logo, eventId={0}",
             event_->EventId));
}

void EventListing::OnEnable() {
  // A card filled while inactive has only a fixed text, because the live countdown needs an active
  // card. Counting again here starts it when the card comes into view.
  if (event_) EventCounter();
}

void EventListing::EventCounter() {
  if (!event_) return;
  const Events& e = *event_;
  const bool registered = IsRegistered(e);
  const bool opening = e.IsRegistrationActive();
  const bool running = e.IsActive();
  // The caption shows for a free event open for registration, and for a registered player until
  // the event runs. An open event with a fee and no registration shows its price instead.
  set_registerShown((opening && e.Price == 0) || (registered && !running));
  set_startedShown(running);
  if (running) set_priceShown(false);
  if (!opening && !running) return timer_->SetText({});
  // While registration is open the count goes to the start, otherwise to the end. An event that is
  // neither open nor running has left above with an empty text.
  const JDateTime end = opening ? e.StartDate : e.EndDate;
  const QString english = opening ? "Starts in" : "Ends in";
  const QString arabic = opening ? "تبدأ بعد" : "تنتهي بعد";
  // Never below zero, even when the moment has passed. A start 4 days and 6 hours away is beyond
  // the three-day limit and gives the fixed text "4d 06h" under "Starts in:".
  const qint64 left = std::max<qint64>(0, end.value - JDateTime::NowTimestamp().value);
  if (left < kEventLiveCountdownMs && activeInHierarchy()) {
    timer_->StartCountDown(end, {}, arabic + ":\n", english + ":\n");
    return;
  }
  const QString time =
      Extensions::GetTimeLeft(left > 0 ? end : JDateTime::NowTimestamp(), "{0:D1}d {1:D2}h");
  timer_->SetText(Language::Pick(english + ":\n " + time, arabic + ":\n " + time));
}

void EventListing::OpenButtonAction() {
  if (!event_) return;
  // Must come first, because both FetchLeaderboard and ShowActiveEvent read the event from here.
  GameStatics::ActiveEvent = event_;
  auto* screen = LevelThreeParent::Get<EventLeaderboard>();
  // Starts reading the board before any screen opens. ShowActiveEvent reads it again, and the
  // screen then ignores the answer to this earlier read.
  if (screen) screen->FetchLeaderboard();
  if (event_->IsRegistrationActive()) {
    if (auto* popup = LevelThreeParent::Get<EventRegistrationPanel>()) popup->Show(event_);
    return;
  }
  if (screen) screen->ShowActiveEvent();
}

EventsPanel::EventsPanel() : listings_(new ObjectList(this)), miniGames_(new ObjectList(this)) {
  // The link looks the tab up at each call instead of holding on to this object, so it does
  // nothing when there is no such tab.
  MenuLinks::OpenEvents = [] {
    if (auto* tab = LevelTwoParent::Get<EventsPanel>()) tab->Open(true);
  };
}

void EventsPanel::Open(bool shouldDequeue) {
  Show({}, shouldDequeue);
  RefreshMiniGameButtons();
  RefreshEvents();
  OnlineManager::LogScreenView("EventsPanel");
}

bool EventsPanel::AnyActive() {
  return !GameStatics::ActiveEvents.empty() ||
         !PelmoraMiniGamesManager::GetActiveMiniGames().empty();
}

void EventsPanel::RefreshMiniGameButtons() {
  // Runs from the end so that removals leave the remaining indexes valid.
  for (int row = miniGames_->count() - 1; row >= 0; --row) {
    auto* button = miniGames_->At<Component>(row);
    miniGames_->Remove(button);
    button->Destroy();
  }
  for (const QString& id : PelmoraMiniGamesManager::GetActiveMiniGames()) {
    const auto* definition = PelmoraMiniGamesManager::GetMiniGameDefinition(id);
    const auto type = definition ? definition->GetMiniGameType() : std::nullopt;
    // An id without a definition, or whose definition has no type, gets no button.
    if (!type) continue;
    Component* made = Pelmora::MiniGames::MiniGameTemplates::Make(
        MiniGamesPanel::ButtonTemplate(id, *type), *this);
    auto* button = qobject_cast<MiniGameButtonElement*>(made);
    if (!button) {
      // A template of another kind was already made under this panel, so it is destroyed here
      // instead of being left behind unlisted.
      if (made) made->Destroy();
      continue;
    }
    button->SetActive(true);
    button->Set(id);
    miniGames_->Append(button);
  }
}

// The cards are made anew instead of updated, so registrations and prices are read again for each
// one. SetEvent may raise the indicator on the way.
void EventsPanel::RefreshEvents() {
  for (int row = listings_->count() - 1; row >= 0; --row) {
    auto* card = listings_->At<EventListing>(row);
    listings_->Remove(card);
    card->Destroy();
  }
  for (const auto& event : GameStatics::ActiveEvents) {
    auto* card = Add<EventListing>();
    card->SetEvent(event);
    listings_->Append(card);
  }
}
