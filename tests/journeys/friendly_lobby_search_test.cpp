// The friendly lobby, searched for a code that no open room has, says so rather than that no room
// is open at all.
#include "framework/text/translation.h"
#include "tests/journeys/account_fixture.h"

namespace {

class FriendlyLobbySearch : public AccountJourney {};

TEST_F(FriendlyLobbySearch, ACodeThatNoRoomHasIsSaidToBeNowhere) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  SignInAsGuest(Launch(), "Sami");
  pilot->WaitAndTap("FriendlyButton");
  pilot->Wait("NoRoomsObject/EmptyText", 10);
  EXPECT_EQ(pilot->Text("NoRoomsObject/EmptyText"), Translation::Get("Friendly-No-Rooms"));
  pilot->WaitAndTap("SearchInputField");
  pilot->Type("999999");
  pilot->Advance(1);
  EXPECT_EQ(pilot->Text("NoRoomsObject/EmptyText"), Translation::Get("Friendly-No-Room-Found"));
  pilot->Key(Qt::CTRL | Qt::Key_A);
  pilot->Key(Qt::Key_Backspace);
  pilot->Advance(1);
  EXPECT_EQ(pilot->Text("NoRoomsObject/EmptyText"), Translation::Get("Friendly-No-Rooms"));
}

}  // namespace
