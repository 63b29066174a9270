#include "tests/journeys/online_match.h"

namespace {

using OnlineTalk = OnlineMatch;

// Sami has seat 0 and Huda seat 1: she sits to his right, and he to her left.
TEST_F(OnlineTalk, TwoPlayersSendEachOtherPhrasesEmojiAndGifts) {
  StartMatch({"Sami", "Huda"});
  PilotProcess& sami = players[0];
  PilotProcess& huda = players[1];
  Pass(3);

  sami.Play({"press InstantMessageToggle", "press Phrase1"});
  PassUntilSeen(huda, "popUpText", 2);
  huda.Do("wait Bubble3/popUpText");
  sami.Do("wait Bubble0/popUpText");
  EXPECT_EQ(huda.Text("popUpText"), "Good luck!");
  EXPECT_EQ(sami.Text("popUpText"), "Good luck!");

  huda.Play({"press EmojisToggle", "press EmojiButton2"});
  PassUntilSeen(sami, "Emoji1", 2);

  // She rents a cup of coffee for him, and he answers with a rose for everybody.
  huda.Play({"press InGameGiftsToggle", "press Tile_coffee", "press AcceptButton",
             "press SingleButton", "press GiftButton3"});
  PassUntilSeen(sami, "Gift0_coffee", 2);
  EXPECT_THROW(huda.Do("tap InGameGiftsToggle"), PilotError) << "the toggle is cooling down";

  sami.Play({"press InGameGiftsToggle", "press Tile_rose", "press GiftAllButton"});
  for (const char* rose : {"Gift0_rose", "Gift1_rose", "Gift2_rose"}) PassUntilSeen(huda, rose, 2);
  EXPECT_FALSE(huda.Text("Gift3_rose"));

  // Only friendly rooms have a button for the chat, but every room relays it.
  sami.Play({"chat", "press InputField", "type <i>Well</i> played", "press SendButton"});
  huda.Do("chat");
  PassUntilSeen(huda, "Message", 2);
  PassUntilSeen(sami, "Message", 2);
  EXPECT_EQ(huda.Text("Message"), "<i>Well</i> played");
  EXPECT_EQ(sami.Text("Message"), "<i>Well</i> played");
}

}  // namespace
