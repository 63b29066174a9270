/*
 * Checks the ways into a mini game: the label of its button and the template path of its panel.
 * The button's label depends on the player's node for the game, so each case writes that node
 * first, adds a button and waits until its text is no longer empty.
 */
#include "backend/firebase_database_client.h"
#include "framework/text/language.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/mini_game_templates.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "tests/minigames/mini_games_fixture.h"

using namespace Pelmora::MiniGames;

namespace {

using MiniGameEntryPoints = MiniGamesTest;

TEST_F(MiniGameEntryPoints, TheButtonSaysFreeOrTheTicketsInTheirColour) {
  const qint64 later = JDateTime::NowTimestamp().value + 3600'000;
  struct Case {
    QString data, text;
    QColor colour;
  };
  // Without a free entry the text is the tickets held over those needed: an empty node counts as
  // none and gives a red 0/1, three tickets a white 3/1.
  for (const Case& c : std::vector<Case>{{R"({"free_entry": {"available": 1, "reset": {"value": )" +
                                              QString::number(later) + "}}}",
                                          "Free", Qt::white},
                                         {"{}", "0/1", Qt::red},
                                         {R"({"tickets": 3})", "3/1", Qt::white}}) {
    Set("MiniGames/Data/g/Players/" + uid_, c.data);
    auto* button = scene().Add<MiniGameButtonElement>();
    button->Set("g");
    ASSERT_TRUE(RunUntil([&] { return !button->ticketCountText().isEmpty(); }));
    EXPECT_EQ(button->ticketCountText(), c.text) << c.data.toStdString();
    EXPECT_EQ(button->ticketCountColor(), c.colour) << c.data.toStdString();
    button->Destroy();
  }
  // In Arabic the count reads as the wheel's page and the lobbies write it.
  Language::Set(Language::Arabic);
  // The node still holds the three tickets of the last case.
  auto* button = scene().Add<MiniGameButtonElement>();
  button->Set("g");
  ASSERT_TRUE(RunUntil([&] { return !button->ticketCountText().isEmpty(); }));
  EXPECT_EQ(button->ticketCountText(), "1 من 3");
  Language::Set(Language::English);
}

TEST_F(MiniGameEntryPoints, TemplatesComeOnlyFromPlainIds) {
  EXPECT_EQ(MiniGamesPanel::PanelTemplate("spin-wheel", MiniGameType::basic),
            "minigames/spin-wheel/panel");
  EXPECT_EQ(MiniGamesPanel::PanelTemplate("anything", MiniGameType::webview),
            "minigames/webview/panel");
  // A basic game's id becomes part of the path, so an id that climbs out of the folder gives an
  // empty one; a webview game shares one panel whatever its id.
  EXPECT_EQ(MiniGamesPanel::PanelTemplate("../../etc", MiniGameType::basic), "");
  EXPECT_EQ(MiniGameTemplates::Make("", scene()), nullptr);
}

}  // namespace
