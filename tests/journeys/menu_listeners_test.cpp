#include "game/match_setup.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "menu/nav/nav_bar.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A signed-in player in the menu, whose mail, friend requests, stats and missions are live.
class MenuListeners : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    uid = PelmoraPlayer::GetUserId().toStdString();
    pilot->Until([] { return NavBar::Instance()->mailCount() == 3; }, "the new mail's count");
  }

  // What the server follows for the player, over the socket and over REST.
  int Listeners() { return std::stoi(server.Admin({"listeners", uid})); }

  std::string uid;
};

// A match ends the menu's reads; the player's own records, which its fee and prize change, their
// invitations and the catalogue's stamp are followed through it.
TEST_F(MenuListeners, AMatchEndsTheMenusReadsAndTheMenuTakesThemUpAgain) {
  const int inMenu = 8;
  Hear([&] { return Listeners() == inMenu; },
       "the catalogue, the stats, the missions, the invitations, the mail, the requests, the "
       "public chat's newest message and, a little after the menu, the notifications");

  for (const char* button : {"MenuButton", "TrainingButton", "RejectButton"}) {
    pilot->WaitAndTap(button);
  }
  pilot->Wait("Seat0");
  // Invitations that arrive meanwhile are turned down, so their list is followed too.
  Hear([&] { return Listeners() == 4; },
       "the mail's, the requests', the chat's and the notifications' reads to end");

  InGameUIManager::Instance()->LeaveGame();
  AwaitMenu(*pilot);
  Hear([&] { return Listeners() == inMenu; }, "the menu to follow it all again");
  server.Admin({"mail", uid, "Sorry", "A fix"});
  pilot->Until([] { return NavBar::Instance()->mailCount() == 4; }, "the letter to count");
}

}  // namespace
