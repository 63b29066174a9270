/*
 * Keeps the rows and read state of four boards and turns the chosen one into podium, list and
 * own-row state. Enabling the panel builds the widgets, starts the first reads and picks the
 * all-time coins board. Picks, retries and finished reads then meet in Generate, which rebuilds
 * the view from the stored rows.
 */
#include "menu/leaderboards/leaderboard_panel.h"

#include <algorithm>

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "social/mini_profile/mini_profile.h"

LeaderboardPanel::LeaderboardPanel() : Screen(Layer::Scene), rows_(new ObjectList(this)) {}

// Two ramps are multiplied: u grows as the row drops from the list's top, v grows as it nears the
// bottom. With a height of 600, k is 225: y = 600 gives 0, y = 300 gives the full bar height, y =
// 100 gives a third of it, and y = 25 gives 0 again.
double LeaderboardPanel::PinnedBarPush(double y, double listHeight, double barHeight) {
  constexpr double kLayoutHeight = 600;
  const double scale = listHeight / kLayoutHeight;
  const double k = 225 * scale;
  // A list without height would make k zero and the divisions below meaningless.
  if (k <= 0 || barHeight <= 0) return 0;
  const double u = std::clamp((listHeight - y) / k, 0.0, 1.0);
  const double v = std::clamp((250 * scale - y) / k, 0.0, 1.0);
  return std::clamp(u * (1 - v), 0.0, 1.0) * barHeight;
}

// Row 0 gives 1, row 25 gives 0.5, and rows from 50 on are clamped to 0.
double LeaderboardPanel::MyEntryPosition(int index) {
  return std::clamp(1.0 - index / 50.0, 0.0, 1.0);
}

void LeaderboardPanel::OnEnable() {
  Screen::OnEnable();
  if (!basicPool_) {
    basicOwn_ = AddInactive<LeaderboardEntry>();
    leaderOwn_ = AddInactive<LeaderboardEntry>();
    basicPool_ = new ObjectPooler<LeaderboardEntry>(this, BASIC_ENTRY_POOL_COUNT);
    basicPool_->MaxPooledObjects = BASIC_ENTRY_POOL_COUNT;
    leaderPool_ = new ObjectPooler<LeaderboardEntry>(this, LEADER_ENTRY_POOL_COUNT);
    leaderPool_->MaxPooledObjects = LEADER_ENTRY_POOL_COUNT;
  }
  // One board that has been read, is being read or has failed is enough to skip this, so later
  // visits reuse the stored rows. Retry is the way to read again.
  if (std::ranges::all_of(boards_, [](const Board& b) { return b.read == Read::None; })) {
    FetchLeaderboards();
  }
  Pick(kAllTimeCoins);
  OnlineManager::LogScreenView("LeaderboardPanel");
}

void LeaderboardPanel::FetchLeaderboards() {
  for (int index = 0; index < int(kBoards.size()); ++index) {
    // A board still being read is left alone, so repeated retries do not stack up requests for it.
    if (boards_[index].read == Read::Reading) continue;
    boards_[index].read = Read::Reading;
    const QString name = kBoards[index];
    leaderboard_rows::Read(
        name, this, "[FetchLeaderboards]::" + name + " :",
        {this, [this, index](const std::vector<LeadrboardEntry>& rows) { Take(index, rows); }},
        {this, [this, index] {
           // A failed read leaves the rows that the board had.
           boards_[index].read = Read::Failed;
           if (board() == index) Generate();
         }});
  }
}

void LeaderboardPanel::Take(int board, std::vector<LeadrboardEntry> rows) {
  boards_[board].rows = std::move(rows);
  boards_[board].read = Read::Done;
  if (this->board() == board) Generate();
}

void LeaderboardPanel::Pick(int board) {
  if (board < 0 || board >= int(kBoards.size()) || board == this->board()) return;
  set_board(board);
  Generate();
}

void LeaderboardPanel::Retry() {
  FetchLeaderboards();
  Generate();
}

void LeaderboardPanel::OpenProfile(const QString& userId) {
  if (auto* profile = MiniProfile::Current()) profile->Show(userId);
}

// Rebuilds everything from the board's stored rows. The pools do not exist before the first
// OnEnable, so rows that arrive earlier are only stored.
void LeaderboardPanel::Generate() {
  if (!basicPool_) return;
  const Board& shown = boards_[board()];
  // All widgets go back before new ones are taken; otherwise each rebuild would use up more of the
  // fixed pools.
  basicPool_->ResetAllPooledObjects();
  leaderPool_->ResetAllPooledObjects();
  basicOwn_->SetActive(false);
  leaderOwn_->SetActive(false);
  rows_->Clear();
  QVariantList podium(3, QVariantMap());
  QVariantMap own;
  int ownIndex = -1;
  for (int i = 0; i < int(shown.rows.size()); ++i) {
    const LeadrboardEntry& row = shown.rows[i];
    const bool mine = row.UserId == PelmoraPlayer::GetUserId();
    const bool top = i < LEADER_ENTRY_POOL_COUNT;
    // The player's row uses a widget kept outside the pools, which can be switched on or off by
    // itself.
    LeaderboardEntry* widget =
        mine ? (top ? leaderOwn_ : basicOwn_) : (top ? leaderPool_ : basicPool_)->GetObject();
    widget->SetEntry(i + 1, row, !mine);
    if (mine) {
      own = widget->entry();
      widget->SetActive(!top);
    }
    if (top) {
      podium[i] = widget->entry();
    } else {
      // The count before appending is the row's index in the list: a player in place 5 follows one
      // other list row and gets index 1.
      if (mine) ownIndex = rows_->count();
      rows_->Append(widget);
    }
  }
  set_podium(podium);
  set_own(own);
  set_ownIndex(ownIndex);
  // The three states need an empty board, so old rows stay in view during a new read or after a
  // failed one.
  set_loading(shown.read == Read::Reading && shown.rows.empty());
  set_failed(shown.read == Read::Failed && shown.rows.empty());
  set_empty(shown.read == Read::Done && shown.rows.empty());
}
