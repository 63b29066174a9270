#pragma once

#include <deque>

#include "framework/panels/app_service.h"
#include "framework/panels/hold.h"

// Something shown from the popup queue, which lets the next one in when it is done.
class IQueuable {
 public:
  virtual void Dequeue() = 0;

 protected:
  ~IQueuable() = default;
};

// Lets whatever shows itself unasked (offers, rewards, news) do so one at a time, first come first
// served. Loading the main menu drops all that waits.
class QueuingManager : public Component, public AppService<QueuingManager> {
  Q_OBJECT

 public:
  // Runs the action now if nothing is showing, else in its turn. It owes one `Dequeue`, even if it
  // decides to show nothing. An action whose owner is gone is passed over.
  void Enqueue(VoidCallback enqueueCallback);
  // The same without the debt: the turn ends when the action's hold is released or dropped.
  void EnqueueHeld(Callback<Hold> action);
  void Dequeue();
  // For what an action shows from within its turn, to end that turn when it closes. Outside an
  // action, or once the turn has ended, it holds nothing.
  Hold TakeTurn();

  bool IsShowing() const { return showing_; }
  int Count() const { return static_cast<int>(Queue.size()); }

  // Swallows the next `Dequeue`.
  bool StopDequeueForOnce = false;

 private:
  void OnCreate() override;
  void RunNext();

  std::deque<VoidCallback> Queue;
  bool showing_ = false;
  int turn_ = 0;
  // The turn whose action is running now, or -1.
  int acting_ = -1;
};
