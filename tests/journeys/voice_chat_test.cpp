// Four players in a private room with voice chat on: each is in the channel of the room, the
// microphone starts off, a player who turns it on is heard and seen speaking by the others, but
// not by one who blocked them, also after a rejoin, and nobody who mutes a player locally sees
// them speak. Someone outside the room gets into neither its channel nor another's name.
#include "tests/journeys/friendly_rooms.h"

namespace {

class VoiceChat : public FriendlyRooms {
 protected:
  // With a made-up voice in place of a microphone.
  PilotProcess& Speaker(const QString& name) {
    PilotProcess& player = players.emplace_back(
        name, QStringList{"--server", server.Address().c_str(), "--voice-sample"});
    SignInAsGuest(player, name);
    return player;
  }
  PilotProcess& SpeakerWithPin(const QString& name, const QString& roomId, int seat) {
    PilotProcess& player = Speaker(name);
    OpenLobby(player);
    PassUntilShown(player, roomId);
    EnterPin(player, roomId, "4321");
    PassUntil([&] { return SeatOf(player) == seat; });
    return player;
  }
  static Json Voice(PilotProcess& player) { return player.Do("voice"); }
  static Json SeatVoice(PilotProcess& player, int seat) {
    const Json voice = Voice(player);
    for (const Json& panel : voice["seats"]) {
      if (panel["seat"] == seat) return panel;
    }
    return Json();
  }
};

TEST_F(VoiceChat, FourPlayersHearEachOtherButNotWhomTheyBlockedOrMuted) {
  PilotProcess& amal = Speaker("Amal");
  OpenLobby(amal);
  amal.Play({"press CreateRoomButton", "press PrivateToggle", "press EnableVoiceToggle",
             "press PIN", "type 4321", "press NextButton"});
  PassUntilShown(amal, "Seat0");
  const QString roomId = QString::fromStdString(RoomOf(amal)["roomId"]);

  PilotProcess& badr = SpeakerWithPin("Badr", roomId, 1);
  PassUntilShown(badr, "Seat3");
  badr.Do("press Seat3");
  PassUntil([&] { return SeatOf(badr) == 3; });
  PilotProcess& chadi = SpeakerWithPin("Chadi", roomId, 1);
  PilotProcess& dana = SpeakerWithPin("Dana", roomId, 2);
  for (PilotProcess& player : players) PassUntil([&] { return FreeSeats(player) == 0; });

  amal.Play({"wait ProceedButton 10", "press ProceedButton"});
  for (PilotProcess& player : players) {
    PassPacedUntil([&] { return !player.Do("room")["table"].is_null(); });
  }
  // Everyone is in the room's channel, muted as a fresh install starts, and sees the others in it.
  for (PilotProcess& player : players) {
    PassUntil([&] { return Voice(player)["button"] == true; });
    EXPECT_EQ(Voice(player)["channel"], roomId.toStdString());
    EXPECT_EQ(Voice(player)["micOn"], false);
    PassUntil([&] { return SeatVoice(player, SeatOf(player))["voiceMuted"] == true; });
    for (int seat = 0; seat < 4; ++seat) {
      PassUntil([&] { return SeatVoice(player, seat)["inVoice"] == true; });
    }
  }

  // Chadi blocks Amal, as the report button on her card does.
  EXPECT_EQ(chadi.Do("block " + QString::fromStdString(UidOf(amal))), true);

  // Amal turns her microphone on: the desktop grants the permission that it asks for.
  amal.Do("press MicButton");
  PassUntilSeen(amal, "AcceptButton");
  amal.Do("press AcceptButton");
  PassUntil([&] { return Voice(amal)["micOn"] == true && Voice(amal)["button"] == true; });
  // Speech comes on the wall's clock, which a quiet machine's game clock outruns: these waits give
  // it the wall's time.
  PassPacedUntil([&] { return SeatVoice(badr, 0)["speaking"] == true; });
  PassPacedUntil([&] { return SeatVoice(dana, 0)["speaking"] == true; });
  if (const char* shots = std::getenv("PELMORA_VOICE_SHOTS")) {
    badr.Do("shot " + QString(shots) + "/voice_speaking_badr.png");
    amal.Do("shot " + QString(shots) + "/voice_speaking_amal.png");
  }
  // Chadi, who blocked her, hears nothing of it, also once he has been away and come back.
  Pass(3);
  EXPECT_EQ(SeatVoice(chadi, 0)["speaking"], false);
  chadi.Do("background");
  PassUntil([&] { return Voice(chadi)["channel"].is_null() || Voice(chadi)["channel"] == ""; });
  chadi.Do("foreground");
  // The room was let go of with the trip: coming back to it brings the channel back too.
  PassUntilSeen(chadi, "ReconnectButton");
  chadi.Do("press ReconnectButton");
  PassPacedUntil([&] { return Voice(chadi)["button"] == true; });
  EXPECT_EQ(Voice(chadi)["channel"], roomId.toStdString());
  PassPacedUntil([&] { return SeatVoice(badr, 0)["speaking"] == true; });
  Pass(3);
  EXPECT_EQ(SeatVoice(chadi, 0)["speaking"], false);
  EXPECT_EQ(SeatVoice(chadi, 0)["inVoice"], true) << "he still sees her in the channel";

  // Dana silences her on her own device.
  dana.Play({"press Seat2/playerPicture"});
  PassUntil([&] { return dana.Text("MuteButton").has_value() || Sees(dana, "MuteButton"); });
  dana.Play({"press MuteButton", "back"});
  PassUntil([&] { return SeatVoice(dana, 0)["muted"] == true; });
  PassPacedUntil([&] { return SeatVoice(dana, 0)["speaking"] == false; });
  Pass(2);
  EXPECT_EQ(SeatVoice(dana, 0)["speaking"], false);
  // Badr still hears her: speech that the busy machine breaks up may leave him a moment of quiet.
  PassPacedUntil([&] { return SeatVoice(badr, 0)["speaking"] == true; });

  // She turns it off again: nobody sees her speak.
  amal.Do("press MicButton");
  PassUntil([&] { return Voice(amal)["micOn"] == false; });
  PassPacedUntil([&] { return SeatVoice(badr, 0)["speaking"] == false; });

  // Channel texts and direct messages go through the same service.
  EXPECT_EQ(badr.Do("voice-say " + roomId + " hello table"), true);
  PassUntil([&] {
    for (const Json& heard : dana.Do("voice-heard")) {
      if (heard["text"] == "hello table") return true;
    }
    return false;
  });
  EXPECT_EQ(badr.Do("voice-invite " + QString::fromStdString(UidOf(dana)) + " " + roomId + " 4321"),
            true);
  PassUntil([&] {
    for (const Json& heard : dana.Do("voice-heard")) {
      if (heard["direct"] == true && heard["type"] == 2) return true;
    }
    return false;
  });

  // Someone outside the room is let into neither its channel nor another player's name.
  PilotProcess& eve = Speaker("Eve");
  PassUntil([&] { return Voice(eve)["loggedIn"] == true; });
  EXPECT_EQ(eve.Do("voice-join " + roomId), false);
  EXPECT_EQ(eve.Do("voice-forge " + QString::fromStdString(UidOf(amal))), false);
  EXPECT_EQ(eve.Do("voice-forge " + QString::fromStdString(UidOf(eve))), true) << "her own id";
  EXPECT_EQ(Voice(eve)["loggedIn"], true) << "back under her own name";
  EXPECT_EQ(eve.Do("voice-join " + roomId), false);
}

}  // namespace
