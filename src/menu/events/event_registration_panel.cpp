/*
 * Leads the player from an event's registration popup, through a confirmation and the server call,
 * to the event's own screen. Show stores the event that the later steps read, RegisterCallback
 * checks it and calls the server, and a routine changes screens on success. That routine opens the
 * screen on GameStatics::ActiveEvent, not on the event stored here, so whoever calls Show must
 * have set both to the same event.
 */
#include "menu/events/event_registration_panel.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/events/event_leaderboard.h"
#include "menu/events/event_reward_element.h"
#include "menu/events/event_texts.h"
#include "menu/events/events_panel.h"

namespace {

constexpr double kVeil = 0.85;

void Fail(const QString& key) {
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get(key));
}

}  // namespace

void EventRegistrationPanel::Show(std::shared_ptr<const Events> event) {
  event_ = std::move(event);
  const Events& e = *event_;
  set_logoPath("Events/Logos/" + e.LogoDimensions.id + ".png");
  set_price(e.Price);
  set_eventTitle(EventTitle(e));
  set_ruleText(EventRules(e));
  FillRewardPlaces(*this, *rewardElements_, e);
  // A registered player still gets the rules and prizes, but without the button.
  set_registerShown(!PelmoraPlayer::Stats().IsEventRegistered(e.EventId));
  Open();
}

void EventRegistrationPanel::TapRegister() {
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Register-Confirmation-Title"))
      .SetMessage(Translation::GetRaw("Register-Confirmation-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Register"), Bind([this] { RegisterCallback(); }))
      .Show();
}

void EventRegistrationPanel::RegisterCallback() {
  if (!event_) return;
  const ProfileStats& stats = PelmoraPlayer::Stats();
  const QString id = event_->EventId;
  const qint64 price = event_->Price;
  // Checked again although Show hid the button, since the record may have changed while the popup
  // was open.
  if (stats.IsEventRegistered(id)) return Fail("Already-Registered");
  // The server takes the fee; this only spares a call that it would refuse.
  if (price >= 1 && stats.Gems < price) return Fail("Insufficient-Gem-Title");
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::RegisterEvent(
      id, Bind([this, id, price] {
        OnlineManager::LogEvent("registered_to_event",
                                {AnalyticsParameter(price >= 1 ? "EventID" : "EVentID", id),
                                 AnalyticsParameter("Amount", price)});
        GenericPopUp::HideLoading();
        Start(SuccessfulRegistrationCallback());
      }),
      Bind([] {
        GenericPopUp::HideLoading();
        Fail("General-Error-Occurred-Title");
      }));
}

Routine EventRegistrationPanel::SuccessfulRegistrationCallback() {
  FeedbackManager::Instance()->ShowSuccess(Feedback::Success,
                                           Translation::Get("Registered-Successfully"));
  // Back comes before the next screen opens, so that it acts on this popup and not on that screen.
  BackManager::Back();
  co_await NextFrame();
  co_await NextFrame();
  if (auto* screen = LevelThreeParent::Get<EventLeaderboard>()) screen->ShowActiveEvent();
  // The indicator is lowered before the refresh, because the rebuilt cards raise it again if an
  // event without registration remains.
  EventsPanel::IsOtherEventsActiveIndicator = false;
  EventsPanel::IndicatorChanged.Raise(false);
  if (auto* tab = LevelTwoParent::Get<EventsPanel>()) tab->RefreshEvents();
}
