/*
 * Shows the blocked players in pooled rows and lets each be unblocked. The rows are drawn from the
 * local player's profile, while Fetch only starts the load and sets the loading and failed states.
 * RefreshBlockList redraws on Show, on BlockListChanged and after an unblock.
 */
#include "social/blocks/block_list.h"

#include "account/player/pelmora_player.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/blocks/block_list_loader.h"
#include "social/friends/friend_list_manager.h"

namespace {

constexpr double kVeilAlpha = 0.85;

}  // namespace

BlockList::BlockList() : pool_(new ObjectPooler<BlockedPlayerEntry>(this, kPrepared)) {
  pool_->MaxPooledObjects = 0;
  EntriesParent_ = pool_;
}

void BlockList::OnCreate() {
  FriendListManager::BlockListChanged.Subscribe(this, [this] { RefreshBlockList(); });
}

void BlockList::OnStart() { Fetch(); }

void BlockList::Show() {
  RefreshBlockList();
  Open();
  Fetch();
}

void BlockList::Fetch() {
  // Each fetch takes a new number, and an answer counts only if no later fetch has begun. If
  // OnStart's fetch is 1 and Show then begins 2, the answer to 1 is dropped and the loading state
  // stays until 2 answers.
  const int fetch = ++fetch_;
  set_loading(true);
  set_failed(false);
  BlockListLoader::FetchBlockList({this, [this, fetch](bool loaded) {
                                     if (fetch != fetch_) return;
                                     set_loading(false);
                                     set_failed(!loaded);
                                   }});
}

void BlockList::RefreshBlockList() {
  // The old rows go back to the pool first; otherwise each refresh would add its rows to those of
  // the last.
  pool_->ResetAllPooledObjects();
  const auto& blocked = PelmoraPlayer::LocalPlayer().ProfileData.BlockList;
  for (const auto& [userId, name] : blocked) {
    pool_->GetObject()->Set(userId, name, [this](const QString& id) { Unblock(id); });
  }
  set_NoEntries(blocked.empty());
}

void BlockList::Unblock(const QString& userId) {
  // Success and failure must both hide this veil, or it would stay over the screen after the
  // answer.
  GenericPopUp::ShowLoading(kVeilAlpha);
  FriendListManager::UnBlockPlayer(userId,
                                   {this,
                                    [this] {
                                      RefreshBlockList();
                                      GenericPopUp::HideLoading();
                                    }},
                                   {this, [](SocialNetwork::ErrorCode) {
                                      GenericPopUp::HideLoading();
                                      FeedbackManager::Instance()->ShowFaliure(
                                          Feedback::FeedbackType::Fail,
                                          Translation::Get("General-Error-Occurred-Title"));
                                    }});
}
