/*
 * Carries a live read from its start to its end and filters what reaches its receiver, dropping
 * repeated values and overtaken replies.
 */
#include "backend/database_live_read.h"

#include "backend/database_subscription.h"
#include "backend/firebase_database_client.h"

LiveRead* LiveRead::Begin(StringCallback receiver) {
  if (!receiver) return nullptr;
  auto* read = FirebaseDatabaseClient::Instance()->Add<LiveRead>(receiver);
  connect(receiver.owner(), &QObject::destroyed, read, [read] { read->Destroy(); });
  return read;
}

void LiveRead::Deliver(const QString& json) {
  if (last_ == json) return;
  last_ = json;
  receiver_(json);
}

void LiveRead::DeliverList(const DataSnapshot& parent) {
  Json children = Json::array();
  for (DataSnapshot& child : parent.Children()) children.push_back(std::move(child.value));
  Deliver(JsonText(children));
}

// If request 2 is answered before request 1, the newest is 2, so the late reply 1 gives false.
bool LiveRead::AcceptReply(int request) {
  newestReply_ = std::max(newestReply_, request);
  return request == newestReply_;
}

DatabaseSubscription::DatabaseSubscription(LiveRead* read) : read_(read) {}

bool DatabaseSubscription::IsLive() const { return read_ && read_->IsHeard(); }

// The pointer is cleared before the read is destroyed, so a second call does nothing.
void DatabaseSubscription::End() {
  if (LiveRead* read = std::exchange(read_, {})) read->Destroy();
}
