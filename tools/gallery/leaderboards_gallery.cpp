#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "engine/files.h"
#include "engine/json.h"
#include "framework/panels/level_parents.h"
#include "menu/leaderboards/leaderboard_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// The seeded board of that name, best first, with Sami at `place` (0 for not at all).
std::vector<LeadrboardEntry> SeededBoard(const char* name, int place, int rows = 30) {
  const QByteArray text = ReadFile(Content::Path("seed/database/Leaderboards_V2.json")).value();
  const Json boards = ParseJson(text).value();
  std::vector<LeadrboardEntry> board =
      leaderboard_rows::FromRest(QString::fromStdString(boards.at(name).dump())).value();
  board.resize(std::min<std::size_t>(board.size(), rows));
  if (place > 0) {
    const qint64 score = place <= int(board.size()) ? board[place - 1].Score : 1;
    board.insert(board.begin() + std::min<std::size_t>(place - 1, board.size()),
                 {PelmoraPlayer::GetUserId(), "1#000#000", "Sami", score});
  }
  return board;
}

LeaderboardPanel* OpenLeaderboards(Pilot& pilot) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  // Opening the tab is a happy moment, after enough of which an offer would cover it.
  GameStatics::HappyEvents = 0;
  pilot.WaitAndTap("LeaderboardTab");
  pilot.Advance(1);
  return LevelOneParent::Get<LeaderboardPanel>();
}

}  // namespace

// Sami twelfth among the richest: his row stands in the list and is pinned while out of sight.
GALLERY(Leaderboards) {
  OpenLeaderboards(pilot)->Take(LeaderboardPanel::kAllTimeCoins, SeededBoard("AllTimeCoins", 12));
  pilot.Advance(1);
}

// Second of the week's wins: he stands on the podium, and no row is pinned.
GALLERY(LeaderboardsPodium) {
  LeaderboardPanel* panel = OpenLeaderboards(pilot);
  panel->Take(1, SeededBoard("WeeklyWins", 2));
  panel->Pick(1);
  pilot.Advance(1);
}

// Two rows only: the third step stands empty. Long names in both scripts.
GALLERY(LeaderboardsFewLongNames) {
  LeaderboardPanel* panel = OpenLeaderboards(pilot);
  panel->Take(2, {{"a", "1#4#000", QString(60, QChar(0x0645)), 120},
                  {"b", "1#9#000", QString("Abcdefghij").repeated(6), 80}});
  panel->Pick(2);
  pilot.Advance(1);
}

GALLERY(LeaderboardsEmpty) {
  LeaderboardPanel* panel = OpenLeaderboards(pilot);
  panel->Take(0, {});
  panel->Pick(0);
  pilot.Advance(1);
}

// No transport reaches a database here, so every read fails.
GALLERY(LeaderboardsFailed) { OpenLeaderboards(pilot); }
