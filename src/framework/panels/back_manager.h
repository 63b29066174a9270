#pragma once

#include "framework/panels/app_service.h"
#include "framework/panels/hold.h"

// Decides what going back does. The back key and every close button end in `Back`, which runs the
// newest handler, unless something modal holds the back lock.
class BackManager : public Component, public AppService<BackManager> {
  Q_OBJECT

 public:
  using BackButton = Callback<>;
  using Ticket = int;

  // A handler leaves the stack when a back press has run it, or with its owner.
  static Ticket RegisterBack(BackButton b);
  // Drops one handler without running it, if it is still there.
  static void Unregister(Ticket ticket);
  static void ConsumeLastBack();
  static void ClearAllBacks();
  static int HandlerCount();

  // The handler runs at the next drain of the main queue, and `nextAction` after it. With the lock
  // held or no handler registered, `nextAction` never runs.
  static void Back(VoidCallback nextAction = {});
  static void ConsumeBack() { ConsumeLastBack(); }
  // Closes everything now, newest first, whether or not the lock is held: for a step that leaves
  // every open screen behind. A handler that registers another while it runs leaves that one.
  static void UnwindAll();
  // After the delay, opens the lock and closes everything through its handler, oldest first.
  static void DelayedClearAllBacks(double delayTime);

  // Raises the lock until the hold is released or dropped, and logs both under the holder's name.
  // Once the lock has been at 0, as after a scene load, older holds give nothing back.
  [[nodiscard]] static Hold Lock(const QString& holder) { return Lock(holder, holder); }
  [[nodiscard]] static Hold Lock(const QString& raised_by, const QString& lowered_by);
  static int CanBackLocker();
  // Never below 0.
  static void SetCanBackLocker(int count);

  static void ConfirmQuit();
  static void QuitApplication();

  // A back press with nothing to close. Outside a match the navigation bar goes to its home tab,
  // and from there calls `ConfirmQuit`; in a match the settings panel asks whether to leave.
  static inline Event<> BackInMenu;
  static inline Event<> BackInMatch;

 private:
  struct Entry {
    Ticket ticket;
    BackButton handler;
  };

  void OnCreate() override;
  static std::vector<Entry>& Stack();

  std::vector<Entry> backButtons;
  Ticket last_ticket_ = 0;
  int locker_ = 0;
  int times_opened_ = 0;
};
