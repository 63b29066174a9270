#include "menu/leaderboards/leaderboard_panel.h"

#include "app/online_manager.h"
#include "social/mini_profile/mini_profile.h"

void LeaderboardPanel::OnEnable() {
  Screen::OnEnable();
  if (std::ranges::all_of(boards_, [](const Board& b) { return b.read == Read::None; })) {
    FetchLeaderboards();
  }
  Pick(kAllTimeCoins);
  OnlineManager::LogScreenView("LeaderboardPanel");
}

void LeaderboardPanel::FetchLeaderboards() {
  for (int index = 0; index < int(kBoards.size()); ++index) {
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

void LeaderboardPanel::Generate() {
  const Board& shown = boards_[board()];
  QVariantList podium(3, QVariantMap());
  QVariantList rows;
  QVariantMap own;
  int ownIndex = -1;
  for (int i = 0; i < int(shown.rows.size()); ++i) {
    const QVariantMap row = leaderboard_rows::Shown(i + 1, shown.rows[i], true);
    if (row["own"].toBool()) {
      own = row;
      if (i >= 3) ownIndex = int(rows.size());
    }
    if (i < 3) {
      podium[i] = row;
    } else {
      rows.push_back(row);
    }
  }
  set_podium(podium);
  set_rows(rows);
  set_own(own);
  set_ownIndex(ownIndex);
  set_loading(shown.read == Read::Reading && shown.rows.empty());
  set_failed(shown.read == Read::Failed && shown.rows.empty());
  set_empty(shown.read == Read::Done && shown.rows.empty());
}
