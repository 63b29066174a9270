#pragma once

#include "app/game_statics.h"
#include "engine/files.h"
#include "framework/text/language.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "tests/support/engine_test.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/sample_table.h"

// The whole match screen over the sample table, signed out and with no catalogue.
class MatchScreenTest : public testing::Test {
 protected:
  MatchScreenTest() {
    Language::Set(Language::English);
    SampleTable::ShowTable(pilot);
  }
  ~MatchScreenTest() override { GameStatics::ResetValues(); }

  // The table again, set up so; the match keeps to what it started with.
  void Reopen(const MatchSetup& setup) {
    GameStatics::ResetValues();  // The seats go with the old table.
    SampleTable::ShowTable(pilot, setup);
  }
  // As a lobby of this kind starts it.
  void Reopen(MatchStatics::LobbyType lobby, const QString& room = {}) {
    Reopen({.lobby = lobby, .room = room});
  }

  static InGameUIManager& screen() { return *InGameUIManager::Instance(); }
  static Player& seat() { return *Player::At(0); }
  static Component& scene() { return *World::Scene(); }
  static VoidCallback Counting(int& calls) {
    return scene().Bind([&calls] { ++calls; });
  }

  Pilot pilot{{.data_folder = DataFolder::Path()}};
};
