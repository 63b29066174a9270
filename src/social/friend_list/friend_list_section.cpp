/*
 * Keeps three things in step: the shared cache of friends' profiles, the ids stored in the
 * player's profile data and the pooled rows. A full fetch replaces them all and makes the rows
 * over several frames, an update reconciles them by user id, and a presence refresh changes states
 * in place and moves the rows concerned. Replies and row routines that were overtaken recognise it
 * by fetch_ and generation_ and drop out. The static refreshes also work while no section exists,
 * on the cache alone.
 */
#include "social/friend_list/friend_list_section.h"

#include <QCoreApplication>
#include <algorithm>

#include "account/player/pelmora_player.h"
#include "base/social/friends.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/find.h"
#include "framework/library/vl_debug_logger.h"
#include "social/friends/friend_list_manager.h"

namespace {

constexpr int kPrepared = 1;

std::vector<PlayerMiniProfile>& Cache() { return KnownFriends::FriendList; }

// The result points into the cache's vector, so it must be used before anything is added or erased
// and not be kept across a frame.
PlayerMiniProfile* Known(const QString& userId) {
  return FindBy(Cache(), &PlayerMiniProfile::UserId, userId);
}

std::vector<QString>& StoredIds() {
  return PelmoraPlayer::LocalPlayer().ProfileData.FriendsList.Friends;
}

void LogFailure() { VlDebugLogger::General().LogError(FriendListSection::kFetchFailed); }

bool Online(SocialNetwork::PlayerState state) {
  return state != SocialNetwork::PlayerState::Offline;
}

}  // namespace

FriendListSection::FriendListSection() : pool_(new ObjectPooler<FriendElement>(this, kPrepared)) {
  rows_ = pool_;
}

void FriendListSection::FetchFriendList() {
  // The number is shared with UpdateFriendList: whichever of the two was called last wins, and the
  // earlier one's reply is dropped, be it a list or an error.
  const int fetch = ++fetch_;
  FriendListManager::GetFriendList({this,
                                    [this, fetch](const std::vector<PlayerMiniProfile>& friends) {
                                      if (fetch != fetch_) return;
                                      // Recorded together with the list, so that RefreshFriendsTab
                                      // fetches again only when the count has moved on from here.
                                      oldFriendsCount_ = PelmoraPlayer::Stats().Friends;
                                      Cache() = friends;
                                      StoredIds().clear();
                                      for (const PlayerMiniProfile& one : friends)
                                        StoredIds().push_back(one.UserId);
                                      // Raised as the old rows are dropped: a GenerateFriendList
                                      // still waiting for its next frame sees the difference and
                                      // stops, instead of adding its rows to the new ones.
                                      ++generation_;
                                      pool_->ResetAllPooledObjects();
                                      // The counts start from zero because the rows add themselves
                                      // one by one in CreateNewFriendListitngElement.
                                      set_onlineCount(0);
                                      set_offlineCount(0);
                                      set_loading(false);
                                      set_failed(false);
                                      ShowEmptyState();
                                      if (!friends.empty()) Start(GenerateFriendList(StoredIds()));
                                    }},
                                   {this, [this, fetch](SocialNetwork::ErrorCode) {
                                      if (fetch != fetch_) return;
                                      LogFailure();
                                      set_loading(false);
                                      set_failed(true);
                                    }});
}

// The ids are taken by value, since the routine outlives the call that starts it and the stored
// list may change between two frames.
Routine FriendListSection::GenerateFriendList(std::vector<QString> userIds) {
  const int generation = generation_;
  co_await NextFrame();
  for (const QString& userId : userIds) {
    // A full fetch has made its own rows meanwhile.
    if (generation != generation_) co_return;
    // The cache holds the latest presence, and lacks a friend removed meanwhile.
    if (const PlayerMiniProfile* profile = Known(userId)) {
      // The cache and the stored ids hold this friend already, so only the row and its count are
      // wanted. Passing true would also raise oldFriendsCount_, and the next tick would fetch the
      // list again.
      CreateNewFriendListitngElement(*profile, false);
      co_await NextFrame();
    }
  }
  ShowCounts();
}

// Makes or refills the friend's row and keeps the counts equal to the rows. A row that exists is
// first taken out of the count it was in, then counted by its new state: with 2 online and 3
// offline, one that comes online gives 2 and 2, then 3 and 2.
void FriendListSection::CreateNewFriendListitngElement(const PlayerMiniProfile& profile,
                                                       bool newFriend) {
  if (newFriend) {
    // Goes up along with the player's own count, say from 12 to 13 for both, so that a friend
    // accepted here does not cause another fetch of the list.
    ++oldFriendsCount_;
    if (!Known(profile.UserId)) Cache().push_back(profile);
    if (!Contains(StoredIds(), profile.UserId)) StoredIds().push_back(profile.UserId);
    ShowEmptyState();
  }
  // A friend has one row, however often they are added.
  FriendElement* row = RowOf(profile.UserId);
  const bool wasOnline = row && row->IsOnline();
  if (row) {
    (wasOnline ? onlineCount_ : offlineCount_) -= 1;
  } else {
    row = pool_->GetObject();
  }
  row->SetFriendElement(profile.DisplayName, profile, {}, FriendElement::Kind::Friend);
  if (row->IsOnline()) {
    set_onlineCount(onlineCount() + 1);
    // Only a change of state moves a row: one that was online already keeps its place, and a new
    // offline row stays where the pool put it.
    if (!wasOnline) pool_->Move(row, 0);
  } else {
    set_offlineCount(offlineCount() + 1);
    if (wasOnline) pool_->Move(row, pool_->count() - 1);
  }
  if (newFriend) ShowCounts();
}

void FriendListSection::AddNewFriend(const PlayerMiniProfile& profile) {
  CreateNewFriendListitngElement(profile, true);
}

void FriendListSection::RefreshFriendsTab() {
  if (oldFriendsCount_ != PelmoraPlayer::Stats().Friends) UpdateFriendList();
  RefreshFriendList();
}

// Unlike FetchFriendList, this leaves the rows standing and generation_ as it is, so a routine
// that is still making rows carries on.
void FriendListSection::UpdateFriendList() {
  const int fetch = ++fetch_;
  FriendListManager::GetFriendList({this,
                                    [this, fetch](const std::vector<PlayerMiniProfile>& friends) {
                                      if (fetch != fetch_) return;
                                      set_loading(false);
                                      set_failed(false);
                                      Reconcile(friends);
                                    }},
                                   {this, [this, fetch](SocialNetwork::ErrorCode) {
                                      if (fetch != fetch_) return;
                                      LogFailure();
                                      set_failed(true);
                                    }});
}

// The reply is the whole list: friends that it lacks were removed elsewhere, and those that the
// cache lacks were added elsewhere. The count is taken, so that the next tick does not fetch
// again.
void FriendListSection::Reconcile(const std::vector<PlayerMiniProfile>& friends) {
  oldFriendsCount_ = PelmoraPlayer::Stats().Friends;
  // The ids are collected first, because Forget erases from the cache that this loop walks
  // through. With A and B cached and a reply of B and C, A is forgotten, B is refreshed and C is
  // added.
  std::vector<QString> gone;
  for (const PlayerMiniProfile& known : Cache()) {
    if (!FindBy(friends, &PlayerMiniProfile::UserId, known.UserId)) {
      gone.push_back(known.UserId);
    }
  }
  for (const QString& userId : gone) Forget(userId);
  std::vector<QString> added;
  for (const PlayerMiniProfile& one : friends) {
    if (PlayerMiniProfile* known = Known(one.UserId)) {
      *known = one;
      // A known friend may have no row yet while GenerateFriendList is still on its way to them;
      // it will then read the profile just stored in the cache.
      if (FriendElement* row = RowOf(one.UserId)) {
        row->SetFriendElement(one.DisplayName, one, {}, FriendElement::Kind::Friend);
      }
      continue;
    }
    Cache().push_back(one);
    StoredIds().push_back(one.UserId);
    added.push_back(one.UserId);
  }
  ShowEmptyState();
  ShowCounts();
  // Started after the profiles are in the cache, since the routine passes over an id that the
  // cache lacks.
  if (!added.empty()) Start(GenerateFriendList(std::move(added)));
}

// The id must not be a reference into the cache or the stored ids, as the erasing would invalidate
// it while it is still needed. Reconcile passes one from its own list.
void FriendListSection::Forget(const QString& userId) {
  std::erase_if(Cache(), [&](const PlayerMiniProfile& one) { return one.UserId == userId; });
  std::erase(StoredIds(), userId);
  // The state is read before the row is switched off, and the count is lowered without a change
  // signal; Reconcile sends the signals once, through ShowCounts, when the whole list has been
  // gone through.
  if (FriendElement* row = RowOf(userId)) {
    (row->IsOnline() ? onlineCount_ : offlineCount_) -= 1;
    row->SetActive(false);
  }
}

void FriendListSection::RefreshFriendList(VoidCallback onDone) {
  int online = 0;
  int offline = int(Cache().size());
  PelmoraCloudMethods::GetFriendsStates(
      {this,
       [this, online, offline, onDone](const FriendsStates& states) mutable {
         for (PlayerMiniProfile& known : Cache()) {
           const auto state =
               std::ranges::find(states.Friends, known.UserId, &FriendStates::UserId);
           if (state == states.Friends.end()) continue;
           known.Coins = state->Coins;
           known.Blocked = state->Blocked;
           if (Online(state->State)) {
             // Everybody in the cache starts as offline, and a friend reported online moves one
             // across: 5 friends with 2 online end as 2 and 3.
             --offline;
             ++online;
           }
           // This test stands after the tally on purpose: a friend whose state stayed the same
           // still counts, but the row needs neither an update nor a move.
           if (state->State == known.State) continue;
           known.State = state->State;
           if (FriendElement* row = RowOf(known.UserId)) {
             row->SetIsOnline(known.State);
             Place(row);
           }
         }
         set_onlineCount(online);
         set_offlineCount(offline);
         onDone();
       }},
      {this, [this, online, offline, onDone](const QString&) {
         for (PlayerMiniProfile& known : Cache()) known.State = SocialNetwork::PlayerState::Offline;
         set_onlineCount(online);
         set_offlineCount(offline);
         onDone();
       }});
}

// Every change to a state above 0 lifts the row to the top again; going offline sends it last.
void FriendListSection::Place(FriendElement* row) {
  pool_->Move(row, row->IsOnline() ? 0 : pool_->count() - 1);
}

void FriendListSection::RefreshFriendListOnline(VoidCallback onDone) {
  // Without a callback the cache is refreshed all the same.
  QObject* owner = onDone ? onDone.owner() : qApp;
  PelmoraCloudMethods::GetFriendsStates(
      {owner,
       [onDone](const FriendsStates& states) {
         for (const FriendStates& state : states.Friends) {
           if (PlayerMiniProfile* known = Known(state.UserId)) {
             known->State = state.State;
             known->Coins = state.Coins;
           }
         }
         onDone();
       }},
      {owner, [onDone](const QString& error) {
         VlDebugLogger::General().LogError(
             "[ProfilePanel]: RefreshFriendListOnline, error occured: " + error);
         // The callback runs after a failure too, so the screen that waits for it goes on with the
         // presence it had.
         onDone();
       }});
}

void FriendListSection::RefreshKnownFriends(VoidCallback onDone) {
  // Equal counts are taken to mean that the cached list is current, and the presence is enough.
  // With 4 friends cached and a count of 5, the list is fetched first.
  if (std::ssize(Cache()) == PelmoraPlayer::Stats().Friends) {
    return RefreshFriendListOnline(std::move(onDone));
  }
  QObject* owner = onDone.owner();
  FriendListManager::GetFriendList({owner,
                                    [onDone](const std::vector<PlayerMiniProfile>& friends) {
                                      if (FriendListSection* section = Instance()) {
                                        // A section has rows and counts to keep in step with the
                                        // cache, so the list goes through it; without one,
                                        // replacing the cache is enough.
                                        section->Reconcile(friends);
                                      } else {
                                        Cache() = friends;
                                      }
                                      // Asked for only now, so that friends who have just joined
                                      // the cache get their presence too. The failed fetch goes
                                      // the same way with the old cache, and onDone is passed on
                                      // rather than called here.
                                      RefreshFriendListOnline(onDone);
                                    }},
                                   {owner, [onDone](SocialNetwork::ErrorCode) {
                                      LogFailure();
                                      RefreshFriendListOnline(onDone);
                                    }});
}

// Only active rows are searched: one that Forget has switched off may still carry the id of its
// former friend.
FriendElement* FriendListSection::RowOf(const QString& userId) const {
  for (FriendElement* row : pool_->GetAllActive()) {
    if (row->UserId() == userId) return row;
  }
  return nullptr;
}

void FriendListSection::ShowEmptyState() { set_NoFriends(Cache().empty()); }

void FriendListSection::ShowCounts() {
  // The labels read the counts; the change signals say so even when a count stays the same.
  emit onlineCountChanged();
  emit offlineCountChanged();
}
