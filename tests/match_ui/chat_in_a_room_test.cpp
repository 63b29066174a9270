/*
 * Checks how chat behaves at a live table: what is accepted from a raw message, and how quick
 * phrases are held back. The messages are handed straight to the chat manager and judged by the
 * rows of the chat panel; the phrase test cuts the connection so that no echo can arrive.
 */
#include "engine/text.h"
#include "game/looks/unlockables.h"
#include "match_ui/chat/chat_bubble.h"
#include "match_ui/chat/in_game_chat.h"
#include "match_ui/chat/instant_messages.h"
#include "tests/match_ui/competitive_room.h"

namespace {

class ChatInARoom : public CompetitiveRoom {
 protected:
  static MatchOverlays& overlays() { return *MatchOverlays::Instance(); }
  static QString OwnSession() { return ColyseusWrapper::CurrentUser()->sessionId; }
  static int Rows() { return overlays().chatPanel()->rows()->count(); }
};

TEST_F(ChatInARoom, AChatMessageThatMakesNoSenseIsDroppedAndAnUnknownLookIsTheFirst) {
  InGameChatManager& chat = *InGameChatManager::Instance();
  // The cases fail at different depths: no text, no JSON, JSON that is not an object, and fields
  // of the wrong type. None may leave a row.
  for (const char* unreadable : {"", "not json", "[1,2]", R"({"MessageText":7})",
                                 R"({"MessageText":"Hi","BubbleIndex":"big"})"}) {
    chat.Receive(unreadable, OwnSession());
    EXPECT_EQ(Rows(), 0) << unreadable;
  }
  const QString message =
      R"({"MessageText":"Hi","PlayerName":"Someone else","PlayerFirebaseID":"",)"
      R"("PlayerDeviceID":"","BubbleIndex":99,"FontColorIndex":-3})";
  // The same message is refused from a session the room does not know and accepted below from a
  // known one, so the session decides, not the content.
  chat.Receive(message, "nobody's session");
  EXPECT_EQ(Rows(), 0);

  chat.Receive(message, OwnSession());
  ASSERT_EQ(Rows(), 1);
  const InGameChatElement& row = *overlays().chatPanel()->rows()->At<InGameChatElement>(0);
  EXPECT_EQ(row.name(), "Sami") << "the room names the sender, not the message";
  EXPECT_TRUE(row.local());
  const Unlockables& looks = Unlockables::Shipped();
  ASSERT_FALSE(looks.Bubbles.empty() || looks.FontColors.empty());
  // Both indexes are out of range, 99 above and -3 below, and both fall back to entry 0.
  EXPECT_EQ(row.backColor(), ParseColor(looks.Bubbles[0].BubbleBackColor));
  EXPECT_EQ(row.nameColor(), ParseColor(looks.FontColors[0].FontColor));
}

TEST_F(ChatInARoom, APhraseWhoseEchoIsLostHoldsTheNextOnlyForABubblesTime) {
  InstantMessagesManager& phrases = *overlays().phrases();
  ASSERT_TRUE(phrases.GetChatOwner("Hi", "مرحبا"));
  ColyseusWrapper::Instance()->SimulateDisconnect();
  // The first phrase is still waiting for its echo, so a second is refused until the wait runs
  // out.
  EXPECT_FALSE(phrases.GetChatOwner("Hi", "مرحبا"));
  pilot.Advance(ChatBubble::kSeconds + 0.5);
  EXPECT_FALSE(pilot.Sees("Bubble0/popUpText")) << "the echo came after all";
  EXPECT_TRUE(phrases.GetChatOwner("Hi", "مرحبا"));
}

}  // namespace
