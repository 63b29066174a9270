#pragma once

#include "engine/files.h"
#include "framework/text/language.h"
#include "match_ui/overlays/match_overlays.h"
#include "room/colyseus_wrapper.h"
#include "server/server.h"
#include "shell/application.h"
#include "tests/support/engine_test.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/signed_in.h"

// A guest who has just asked the game's own server for a competitive table.
class CompetitiveSearch : public testing::Test {
 protected:
  CompetitiveSearch() {
    pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
    // The deal decides whether the local seat, which opens the match, has a turn at all: a hand
    // that cannot bring a pawn out of the base is thrown unplayed, and a few such deals in a row
    // outlast the tests' waits. This seed gives it a hand that plays on the first turn.
    pilot.app().local_server()->Admin({"room-seed", "1"});
    pilot.app().Launch();
    Language::Set(Language::English);
    SignInAsGuest(pilot, "Sami");
    PilotCommand::Run(pilot, "lobby competitive");
    pilot.Advance(1);
    pilot.WaitAndTap("Tier0");
    pilot.Advance(1);
    pilot.WaitAndTap("ContinueButton");
  }

  Pilot pilot{{.data_folder = DataFolder::Path()}};
};

// The same guest at the table, with bots on the other seats.
class CompetitiveRoom : public CompetitiveSearch {
 protected:
  CompetitiveRoom() {
    pilot.Until([] { return MatchOverlays::Instance() && ColyseusWrapper::CurrentUser(); },
                "the match", 60);
    pilot.Advance(2);
  }
};
