/*
 * Static front for the shared popup screen and its modal layers: loading veil, session conflict,
 * reward reveal and returning player's offer. EnterLayer stops page swipes and takes the back lock
 * for a layer. The lock goes with its hold, but swiping has to be allowed again by whatever closes
 * the layer. The functions that end a reveal or an offer can also move the popup queue on.
 */
#include "framework/popups/generic_pop_up.h"

#include "engine/device.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/panel_events.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/popups/pop_up_layers.h"
#include "framework/text/translation.h"

namespace {

// Height to width. Anything wider gets the tablet layout of the returning player's offer.
constexpr double kPhoneRatio = 1.8;

GenericPopUpUi& Ui() { return *GenericPopUpUi::Instance(); }

Hold EnterLayer() {
  PanelEvents::SwipeAllowed.Raise(false);
  return BackManager::Lock("GenericPopUp ShowLoading", "GenericPopUp HideLoading");
}

}  // namespace

void GenericPopUp::ShowLoading(double backgroundAlpha) {
  // EnterLayer runs only when the veil is down, so a second call neither locks again nor changes
  // the alpha.
  if (!IsLoading()) Ui().LoadingPanel->Show(backgroundAlpha, EnterLayer());
}

void GenericPopUp::ShowMessage(const QString& titleKey, const QString& messageKey,
                               VoidCallback closed) {
  Notice(Translation::Get(titleKey), Translation::Get(messageKey))
      .OnClosed(std::move(closed))
      .Show();
}

void GenericPopUp::HideLoading() {
  if (!IsLoading()) return;
  Ui().LoadingPanel->Hide();
  const RewardLayer* reveal = Ui().Find<RewardLayer>();
  // A reveal under the veil still needs swiping off; its own end switches it back on.
  if (!reveal || !reveal->IsUp()) PanelEvents::SwipeAllowed.Raise(true);
}

bool GenericPopUp::IsLoading() { return Ui().LoadingPanel->shown(); }

void GenericPopUp::ShowLoadingOverGenericPanels(double backgroundAlpha) {
  if (!IsLoading()) Ui().LoadingPanel->Show(backgroundAlpha, {});
}

void GenericPopUp::HideLoadingOverGenericPanels() {
  if (!IsLoading()) return;
  Ui().LoadingPanel->Hide();
  Ui().churn_lock_ = {};
}

void GenericPopUp::ShowConflictedSessions(VoidCallback signoutCallback,
                                          VoidCallback useHereCallback) {
  if (Ui().ConflictPanel->shown()) return;
  Ui().ConflictPanel->Show(std::move(signoutCallback), std::move(useHereCallback), EnterLayer());
}

void GenericPopUp::HideConflictSessions() {
  if (!Ui().ConflictPanel->shown()) return;
  PanelEvents::SwipeAllowed.Raise(true);
  Ui().ConflictPanel->Hide();
}

void GenericPopUp::ShowGenericReward(const QString& title, VoidCallback callback,
                                     const std::vector<Reward>& rewards) {
  // A reveal shown over another that holds a turn keeps that turn.
  if (Hold turn = QueuingManager::Instance()->TakeTurn()) Ui().reward_turn_ = std::move(turn);
  if (RewardLayer* reveal = Ui().Find<RewardLayer>()) {
    reveal->Show(title, std::move(callback), rewards, EnterLayer());
    return;
  }
  // With no reveal layer the reward is over at once, so a turn taken above still ends.
  callback();
  EndGenericReward();
}

void GenericPopUp::HideGenericReward() {
  if (ChurnLayer* offer = Ui().Find<ChurnLayer>()) offer->TurnOff();
  Ui().churn_lock_ = {};
  PanelEvents::SwipeAllowed.Raise(true);
  // Last, since it runs the next queued action at once, and that may switch swiping off again.
  QueuingManager::Instance()->Dequeue();
}

void GenericPopUp::EndGenericReward() {
  if (ChurnLayer* offer = Ui().Find<ChurnLayer>()) offer->TurnOff();
  Ui().churn_lock_ = {};
  PanelEvents::SwipeAllowed.Raise(true);
  // Emptied before the release: the next action may run inside it and store a turn of its own
  // here.
  std::exchange(Ui().reward_turn_, {}).Release();
}

void GenericPopUp::ShowChurnPanel() {
  ChurnLayer* offer = Ui().Find<ChurnLayer>();
  // Without an offer layer, end as a closed offer does, so that the queue still advances.
  if (!offer) return HideGenericReward();
  if (offer->IsUp()) return;
  Ui().churn_lock_ = EnterLayer();
  const QSizeF canvas = Device::Get().canvas();
  // A canvas 1080 wide and 2160 high gives 2.0, Phone; 1536 by 2048 gives 1.33, Tablet.
  offer->ShowFirst(canvas.height() / canvas.width() > kPhoneRatio ? ChurnLayer::Layout::Phone
                                                                  : ChurnLayer::Layout::Tablet);
}
