#include <QQuickItem>

#include "framework/panels/level_parents.h"
#include "match_ui/ending/game_end_ui.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "tests/match_ui/competitive_room.h"

namespace {

// The shown item under `root` that bears `name`, or none.
QQuickItem* Find(QQuickItem* root, const QString& name) {
  if (!root || !root->isVisible() || root->opacity() <= 0) return nullptr;
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = Find(child, name)) return found;
  }
  return nullptr;
}

QQuickItem* Find(QQuickItem* root, const QStringList& path) {
  for (const QString& name : path) root = Find(root, name);
  return root;
}

// The picture that a player sees as the face under `item`: a character laid over the picture hides
// it.
QString FaceIn(QQuickItem* item) {
  if (!item) return "(nothing)";
  for (const char* layer : {"PermAvatar", "profilePicture"}) {
    if (const QQuickItem* face = Find(item, layer)) return face->property("name").toString();
  }
  return "(no face)";
}

class Faces : public CompetitiveSearch {
 protected:
  QQuickItem* Canvas() { return pilot.app().stage().canvas(); }
};

// One face for each player, from the reveal of the teams through the match to its end.
TEST_F(Faces, EachPlayerKeepsOneFaceFromTheRevealToTheEndScreen) {
  pilot.Until(
      [] {
        const auto* waiting = LevelThreeParent::Get<WaitingForPlayersPanel>();
        return waiting && waiting->seats().size() == 4;
      },
      "the reveal of the teams", 60);
  pilot.Advance(1);
  // Partners share a row: seats 0 and 2, then 1 and 3.
  const std::array<QStringList, 4> revealed = {QStringList{"Team1", "Player1"},
                                               {"Team2", "Player1"},
                                               {"Team1", "Player2"},
                                               {"Team2", "Player2"}};
  std::array<QString, 4> faces;
  for (int seat = 0; seat < 4; ++seat) {
    faces[seat] = FaceIn(Find(Canvas(), revealed[seat]));
    EXPECT_TRUE(faces[seat].startsWith("avatars/")) << seat << ": " << faces[seat].toStdString();
  }

  pilot.Until([] { return MatchOverlays::Instance() && ColyseusWrapper::CurrentUser(); },
              "the match", 60);
  InGameUIManager& screen = *InGameUIManager::Instance();
  const auto seatFace = [&](const PlayerInfoUI& panel) {
    return FaceIn(Find(Canvas(), "Seat" + QString::number(panel.screenSeat())));
  };
  // The first seconds, and long after them.
  for (const double seconds : {1.0, 15.0}) {
    pilot.Advance(seconds);
    for (const PlayerInfoUI* panel : screen.players()) {
      EXPECT_EQ(seatFace(*panel), faces[panel->infoIndex()])
          << "seat " << panel->infoIndex() << " after " << seconds << " s";
    }
  }

  screen.endScreen().ShowEndScreen({});
  pilot.Advance(3);
  // The cards stand by screen seat: the player's team, then the other.
  const std::array<QStringList, 4> cards = {QStringList{"MyTeam", "Member0"},
                                            {"EnemyTeam", "Member0"},
                                            {"MyTeam", "Member1"},
                                            {"EnemyTeam", "Member1"}};
  for (const PlayerInfoUI* panel : screen.players()) {
    EXPECT_EQ(FaceIn(Find(Canvas(), cards[panel->screenSeat()])), faces[panel->infoIndex()])
        << "seat " << panel->infoIndex() << " at the end";
  }
}

}  // namespace
