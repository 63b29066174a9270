/*
 * Makes a row for each waiting friend request, a frame apart, from a copy of the manager's list.
 * GenerateRequests stops a run in progress and starts over with an empty pool, and a change of the
 * requests calls it only while the section is visible.
 */
#include "social/friend_list/friend_requests_section.h"

#include "social/friend_list/friend_list_section.h"
#include "social/friends/friend_requests_manager.h"

namespace {

constexpr int kPrepared = 1;

}  // namespace

FriendRequestsSection::FriendRequestsSection()
    : pool_(new ObjectPooler<FriendElement>(this, kPrepared)) {
  rows_ = pool_;
}

void FriendRequestsSection::OnCreate() {
  FriendRequestsManager::RequestsChanged.Subscribe(this, [this] {
    if (activeInHierarchy()) GenerateRequests();
  });
}

void FriendRequestsSection::GenerateRequests() {
  // Without this, two runs would fill the same pool side by side and show requests twice.
  StopRoutines();
  Start(Generate());
}

Routine FriendRequestsSection::Generate() {
  pool_->ResetAllPooledObjects();
  co_await NextFrame();
  FriendRequestsManager* manager = FriendRequestsManager::Instance();
  // A copy: the list may change while the rows are made.
  const std::vector<FriendRequest> requests =
      manager ? manager->Requests : std::vector<FriendRequest>{};
  for (const FriendRequest& request : requests) {
    co_await NextFrame();
    FriendElement* row = pool_->GetObject();
    const PlayerMiniProfile& sender = request.SenderProfile;
    row->SetFriendElement(sender.DisplayName, sender, request.RequestId,
                          FriendElement::Kind::Request);
    row->onAccepted = [](const PlayerMiniProfile& profile) {
      if (auto* friends = FriendListSection::Instance()) friends->AddNewFriend(profile);
    };
  }
  // Set after the last row, so a run that was stopped halfway leaves the value as it was.
  set_NoRequests(pool_->count() == 0);
}
