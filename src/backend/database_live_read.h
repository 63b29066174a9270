#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"

class EventSource;
struct DataSnapshot;

// A read that delivers again after every change. It owns the kit's listener or the event stream,
// so destroying it ends the read; it also ends by itself with its receiver's owner.
class LiveRead : public Component {
  Q_OBJECT

 public:
  // `receiver` gets JSON text. Null if it is empty or its owner is gone already.
  static LiveRead* Begin(StringCallback receiver);
  explicit LiveRead(StringCallback receiver) : receiver_(std::move(receiver)) {}

  bool IsHeard() const { return bool(receiver_) && !IsDestroyed(); }
  // A value that is the same as the last one, as after a reconnection, is no change.
  void Deliver(const QString& json);
  // As a JSON array of the children.
  void DeliverList(const DataSnapshot& parent);

  // Every change that the stream reports makes a new request, and replies can overtake each other.
  int NumberRequest() { return ++requests_; }
  bool AcceptReply(int request);

  std::shared_ptr<EventSource> stream;

 private:
  void OnDestroy() override { stream.reset(); }

  StringCallback receiver_;
  std::optional<QString> last_;
  int requests_ = 0;
  int newestReply_ = 0;
};
