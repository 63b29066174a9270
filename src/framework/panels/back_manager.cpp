/*
 * Keeps the back handlers in one vector, newest last, beside a count that blocks going back while
 * it is above 0. A press is checked against both at once, but its handler runs later from the main
 * queue, so entries carry tickets and are looked up again before they run. Access to the vector
 * goes through `Stack`, which first drops the entries whose handler is no longer valid.
 */
#include "framework/panels/back_manager.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"

namespace {
void Log(const QString& message) { VlDebugLogger().Log("[BackManager]::" + message); }
}  // namespace

void BackManager::OnCreate() {
  Device::BackPressed.Subscribe(this, [] { Back(); });
}

// Each call may erase entries, so an iterator from one call must not be used after the next.
std::vector<BackManager::Entry>& BackManager::Stack() {
  std::vector<Entry>& stack = Instance()->backButtons;
  std::erase_if(stack, [](const Entry& entry) { return !entry.handler; });
  return stack;
}

BackManager::Ticket BackManager::RegisterBack(BackButton b) {
  // The first ticket is 1, which leaves 0 free to mean "none", as in `LevelThreePanel`.
  const Ticket ticket = ++Instance()->last_ticket_;
  Stack().push_back({ticket, std::move(b)});
  return ticket;
}

void BackManager::Unregister(Ticket ticket) {
  if (!InstanceIfAny()) return;
  std::erase_if(Stack(), [ticket](const Entry& entry) { return entry.ticket == ticket; });
}

void BackManager::ConsumeLastBack() {
  if (!Stack().empty()) Stack().pop_back();
}

void BackManager::ClearAllBacks() { Stack().clear(); }

int BackManager::HandlerCount() { return static_cast<int>(Stack().size()); }

void BackManager::Back(VoidCallback nextAction) {
  if (CanBackLocker() > 0) return;
  if (Stack().empty()) {
    (Scenes::Current() == SceneId::Match ? BackInMatch : BackInMenu).Raise();
    return;
  }
  MainQueue::Post(Instance(), [top = Stack().back(), nextAction] {
    // Two presses in one frame choose the same handler; the second finds it gone.
    if (std::ranges::count(Stack(), top.ticket, &Entry::ticket) == 0) return;
    // The entry is still on the stack here, so the handler may unregister itself, as
    // `LevelThreePanel::Hide` does. Removal by ticket then finds nothing, and it spares a handler
    // registered meanwhile.
    top.handler();
    Unregister(top.ticket);
    nextAction();
  });
}

void BackManager::UnwindAll() {
  // Taking the whole vector out first lets handlers register and unregister without disturbing the
  // loop.
  std::vector<Entry> handlers = std::exchange(Stack(), {});
  for (auto entry = handlers.rbegin(); entry != handlers.rend(); ++entry) {
    // An earlier handler may have ended this one's owner.
    if (entry->handler) entry->handler();
  }
}

void BackManager::DelayedClearAllBacks(double delayTime) {
  Instance()->After(delayTime, [] {
    SetCanBackLocker(0);
    for (const Entry& entry : std::exchange(Stack(), {})) entry.handler();
  });
}

Hold BackManager::Lock(const QString& raised_by, const QString& lowered_by) {
  Log(raised_by + " BackLocker++");
  SetCanBackLocker(CanBackLocker() + 1);
  // Example: A raises the lock to 1, a scene load sets it to 0 and moves `times_opened_` from 0 to
  // 1, then B raises it to 1. Releasing A compares 1 with its own 0 and leaves B's count alone.
  return Hold([manager = Weak(Instance()), since = Instance()->times_opened_, lowered_by] {
    if (!manager || manager->times_opened_ != since) return;
    Log(lowered_by + " BackLocker--");
    SetCanBackLocker(CanBackLocker() - 1);
  });
}

int BackManager::CanBackLocker() { return Instance()->locker_; }

void BackManager::SetCanBackLocker(int count) {
  BackManager* manager = Instance();
  manager->locker_ = std::max(0, count);
  if (manager->locker_ == 0) ++manager->times_opened_;
  Log(Format(" BackLocker Count={0}", manager->locker_));
}

void BackManager::ConfirmQuit() {
  BackManager* owner = Instance();
  TextMessagePopUp popup = GenericPopUp::SimpleMessagePopUp();
  const Ticket ticket = RegisterBack({owner, [popup] { popup.Hide(); }});
  popup.SetTitle(Translation::Get("Quit-Pop-Up"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Quit"), {owner, &QuitApplication})
      .OnCancel(Translation::Get("Cancel"))
      .OnClosed({owner, [ticket] { Unregister(ticket); }})
      .Show();
}

void BackManager::QuitApplication() { Device::Get().Quit(); }
