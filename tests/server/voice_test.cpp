// The voice service: who may log in and join, what reaches whom, and what one login may cost the
// others.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"
#include "tests/server/voice_line.h"
#include "tests/server/wake_ups.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

class VoiceService : public ServerTest {
 protected:
  // A public friendly room of that id, opened by `host`.
  std::unique_ptr<RoomLine> Open(const Account& host, const std::string& id, bool voice = true) {
    const Json options = {{"OnlineVersion", "3.28.6"},
                          {"LobbyType", 0},
                          {"IsPublic", true},
                          {"IsVoiceActive", voice},
                          {"roomId", id}};
    const Response opened =
        Http("POST", "/rooms/create", Json{{"name", "PelmoraRoom"}, {"options", options}}.dump(),
             {{"Authorization", "Bearer " + host.token}});
    EXPECT_EQ(opened.status, 200) << opened.body;
    return Line(opened);
  }
  std::unique_ptr<RoomLine> Enter(const Account& player, const std::string& id) {
    return Line(Http("POST", "/rooms/joinById", Json{{"roomId", id}}.dump(),
                     {{"Authorization", "Bearer " + player.token}}));
  }
  std::unique_ptr<RoomLine> Line(const Response& reply) {
    EXPECT_EQ(reply.status, 200) << reply.body;
    auto line = std::make_unique<RoomLine>(server_->Address(), Json::parse(reply.body)["ticket"]);
    EXPECT_TRUE(line->Next());
    // Once the room has answered, it has shown the lobby who is in it.
    EXPECT_TRUE(RoomAnswers(*line));
    return line;
  }

  static Json LoginOf(const Json& token, const std::string& name, Json blocked = Json::array()) {
    return {{"type", "login"},
            {"idToken", Text(token, "idToken")},
            {"sessionToken", Text(token, "sessionToken")},
            {"displayName", name},
            {"blocked", std::move(blocked)}};
  }
  std::unique_ptr<VoiceLine> LoggedIn(const Account& player, Json blocked = Json::array()) {
    auto line = std::make_unique<VoiceLine>(server_->Address(), player.token);
    const Json token = Reply(player, "GetVivoxToken");
    EXPECT_EQ(
        line->Ask(LoginOf(token, player.uid + "|Sami", std::move(blocked)), "loggedIn")["uid"],
        player.uid);
    return line;
  }
  // Joined, and speaking into the channel.
  static void Joined(VoiceLine& line, const std::string& channel) {
    EXPECT_EQ(Text(line.Ask({{"type", "join"}, {"channel", channel}}, "joined"), "channel"),
              channel);
    EXPECT_EQ(line.Ask({{"type", "transmit"}, {"channel", channel}}, "transmitting")["channel"],
              channel);
  }
  // The sequences of the frames that reach the line until it has been silent a while.
  static std::vector<std::uint32_t> FramesHeard(VoiceLine& line, const std::string& speaker) {
    std::vector<std::uint32_t> heard;
    for (std::optional<VoiceLine::Heard> got; (got = line.Next());) {
      if (got->frame && got->speaker == speaker) heard.push_back(got->sequence);
    }
    return heard;
  }
};

// The display name is what every listener reads the speaker's id from, and a token pair is as
// good as a password.
TEST_F(VoiceService, ALoginNeedsItsOwnPlayersTokensAndANameThatBeginsWithItsId) {
  const Account me = NewPlayer(), other = NewPlayer();
  const Json mine = Reply(me, "GetVivoxToken");
  const Json others = Reply(other, "GetVivoxToken");
  EXPECT_EQ(mine["idToken"].get<std::string>().size(), 48u);
  EXPECT_NE(mine, Reply(other, "GetVivoxToken"));
  const Json othersNow = Reply(other, "GetVivoxToken");

  struct Case {
    const char* what;
    Json token;
    std::string name;
    bool admitted;
  };
  const Case cases[] = {
      {"its own", mine, me.uid + "|Sami", true},
      {"a bar in the name", mine, me.uid + "|Sa|mi", true},
      {"another's id in the name", mine, other.uid + "|Sami", false},
      {"no bar", mine, me.uid, false},
      {"the id later in the name", mine, "x" + me.uid + "|Sami", false},
      {"another's tokens", othersNow, me.uid + "|Sami", false},
      {"another's tokens and name", othersNow, other.uid + "|Sami", false},
      {"one token of each",
       Json{{"idToken", mine["idToken"]}, {"sessionToken", othersNow["sessionToken"]}},
       me.uid + "|Sami", false},
      {"no tokens", Json::object(), me.uid + "|Sami", false},
  };
  for (const Case& test : cases) {
    VoiceLine line(server_->Address(), me.token);
    line.Send(LoginOf(test.token, test.name));
    const std::optional<VoiceLine::Heard> reply = line.Next();
    ASSERT_TRUE(reply) << test.what;
    EXPECT_EQ(Text(reply->message, "type"), test.admitted ? "loggedIn" : "loginRefused")
        << test.what;
    if (!test.admitted) {
      EXPECT_FALSE(line.Next());
      EXPECT_TRUE(line.Ended()) << test.what << ": the socket stays open";
    }
  }
  EXPECT_THROW(VoiceLine(server_->Address(), "not a token"), std::exception);
  (void)others;
}

TEST_F(VoiceService, AChannelAdmitsOnlyThoseInItsRoomWithVoiceOn) {
  const Account host = NewPlayer(), guest = NewPlayer(), outsider = NewPlayer(),
                quiet = NewPlayer();
  const auto room = Open(host, "voice-room");
  const auto silent = Open(quiet, "silent-room", /*voice=*/false);
  const auto hostVoice = LoggedIn(host), outsiderVoice = LoggedIn(outsider),
             quietVoice = LoggedIn(quiet);

  EXPECT_EQ(
      outsiderVoice->Ask({{"type", "join"}, {"channel", "voice-room"}}, "joinRefused")["channel"],
      "voice-room");
  EXPECT_TRUE(
      quietVoice->Ask({{"type", "join"}, {"channel", "silent-room"}}, "joinRefused").is_object());
  EXPECT_TRUE(
      quietVoice->Ask({{"type", "join"}, {"channel", "no-room"}}, "joinRefused").is_object());
  // Speech into a channel that the login is not in goes nowhere.
  outsiderVoice->Send({{"type", "transmit"}, {"channel", "voice-room"}});
  EXPECT_EQ(Text(outsiderVoice->Awaited("refused").value_or(Json()), "reason"),
            "not in that channel");

  const Json joined = hostVoice->Ask({{"type", "join"}, {"channel", "voice-room"}}, "joined");
  ASSERT_EQ(joined["participants"].size(), 1u);
  EXPECT_EQ(joined["participants"][0]["name"], host.uid + "|Sami");

  auto guestRoom = Enter(guest, "voice-room");
  const auto guestVoice = LoggedIn(guest);
  EXPECT_EQ(guestVoice->Ask({{"type", "join"}, {"channel", "voice-room"}}, "joined")["participants"]
                .size(),
            2u);
  EXPECT_EQ(hostVoice->Awaited("participantAdded").value()["participant"]["uid"], guest.uid);

  // Whoever leaves the room leaves its channel too, and the others hear of it.
  guestRoom->Send({wire::FrameKind::Leave, Json::array()});
  const Json left = guestVoice->Awaited("left").value_or(Json());
  EXPECT_EQ(left["reason"], "not in the room");
  EXPECT_EQ(hostVoice->Awaited("participantRemoved").value()["participant"]["uid"], guest.uid);
}

TEST_F(VoiceService, SpeechReachesTheOthersInTheChannelAndNobodyWhoBlockedTheSpeaker) {
  const Account host = NewPlayer(), fan = NewPlayer(), foe = NewPlayer(), elsewhere = NewPlayer();
  const auto room = Open(host, "table");
  const auto other = Open(elsewhere, "other-table");
  const auto fanRoom = Enter(fan, "table"), foeRoom = Enter(foe, "table");
  const auto hostVoice = LoggedIn(host);
  const auto fanVoice = LoggedIn(fan);
  const auto foeVoice = LoggedIn(foe, Json::array({host.uid}));
  const auto elsewhereVoice = LoggedIn(elsewhere);
  for (VoiceLine* line : {hostVoice.get(), fanVoice.get(), foeVoice.get()}) Joined(*line, "table");
  Joined(*elsewhereVoice, "other-table");

  for (std::uint32_t sequence = 0; sequence < 5; ++sequence) hostVoice->Speak("table", sequence);
  // A frame of another channel's id, and one of a channel that the speaker is in but does not
  // speak in, go nowhere.
  hostVoice->Speak("other-table", 100);
  elsewhereVoice->Speak("table", 200);
  hostVoice->Send({{"type", "mute"}, {"muted", true}});
  hostVoice->Speak("table", 300);
  hostVoice->Send({{"type", "mute"}, {"muted", false}});
  hostVoice->Speak("table", 5);

  EXPECT_EQ(FramesHeard(*fanVoice, host.uid), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(FramesHeard(*foeVoice, host.uid).empty());
  EXPECT_TRUE(FramesHeard(*elsewhereVoice, host.uid).empty());
  EXPECT_TRUE(FramesHeard(*hostVoice, elsewhere.uid).empty());

  // Blocked after a rejoin too: the list comes with every login.
  const auto foeAgain = LoggedIn(foe, Json::array({host.uid}));
  Joined(*foeAgain, "table");
  hostVoice->Speak("table", 6);
  EXPECT_TRUE(FramesHeard(*foeAgain, host.uid).empty());
  // And as the blocker changes their list.
  foeAgain->Send({{"type", "blocked"}, {"blocked", Json::array()}});
  foeAgain->Ask({{"type", "transmit"}, {"channel", "table"}}, "transmitting");
  hostVoice->Speak("table", 7);
  EXPECT_EQ(FramesHeard(*foeAgain, host.uid), std::vector<std::uint32_t>{7});
}

TEST_F(VoiceService, AClosedLoginLeavesItsChannelAtOnce) {
  const Account host = NewPlayer(), guest = NewPlayer();
  const auto room = Open(host, "closing");
  const auto guestRoom = Enter(guest, "closing");
  const auto hostVoice = LoggedIn(host);
  auto guestVoice = LoggedIn(guest);
  Joined(*hostVoice, "closing");
  Joined(*guestVoice, "closing");
  ASSERT_TRUE(hostVoice->Awaited("participantAdded"));
  const auto start = Clock::now();
  guestVoice.reset();
  EXPECT_EQ(hostVoice->Awaited("participantRemoved").value()["participant"]["uid"], guest.uid);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
}

// Channels that nobody is in have nothing to look at: a server at rest wakes for its connections'
// sweep alone, once a second, before anyone has spoken and again once the last one has left.
TEST_F(VoiceService, AServerWhoseChannelsAreEmptyWakesOnlyForItsSweep) {
  const auto wakeUpsAtRest = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = WakeUps("pelmora-");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return WakeUps("pelmora-") - before;
  };
  constexpr long kSweeps = 4;
  EXPECT_LE(wakeUpsAtRest(), kSweeps);

  const Account host = NewPlayer();
  auto room = Open(host, "resting");
  auto voice = LoggedIn(host);
  Joined(*voice, "resting");
  room->Send({wire::FrameKind::Leave, Json::array()});
  EXPECT_EQ(Text(voice->Awaited("left").value_or(Json()), "reason"), "not in the room");
  voice.reset();
  room.reset();
  EXPECT_LE(wakeUpsAtRest(), kSweeps);
}

TEST_F(VoiceService, ChannelTextAndDirectMessagesReachOnlyTheirListeners) {
  const Account host = NewPlayer(), guest = NewPlayer(), foe = NewPlayer();
  const auto room = Open(host, "chatty");
  const auto guestRoom = Enter(guest, "chatty");
  const auto hostVoice = LoggedIn(host, Json::array({foe.uid}));
  const auto guestVoice = LoggedIn(guest);
  const auto foeVoice = LoggedIn(foe);
  Joined(*hostVoice, "chatty");
  Joined(*guestVoice, "chatty");

  hostVoice->Send({{"type", "text"}, {"channel", "chatty"}, {"text", "hello"}});
  const Json heard = guestVoice->Awaited("message").value_or(Json());
  EXPECT_EQ(heard["message"]["text"], "hello");
  EXPECT_EQ(heard["message"]["fromName"], host.uid + "|Sami");
  EXPECT_EQ(
      foeVoice->Ask({{"type", "text"}, {"channel", "chatty"}, {"text", "hi"}}, "refused")["reason"],
      "not in that channel");
  EXPECT_EQ(
      hostVoice->Ask({{"type", "text"}, {"channel", "chatty"}, {"text", std::string(1001, 'x')}},
                     "refused")["reason"],
      "the text is empty or too long");
  EXPECT_EQ(
      guestVoice
          ->Ask({{"type", "history"}, {"channel", "chatty"}, {"count", 5}}, "history")["messages"]
          .size(),
      1u);

  guestVoice->Send({{"type", "direct"}, {"to", host.uid}, {"text", "psst"}});
  EXPECT_EQ(hostVoice->Awaited("directMessage").value()["message"]["from"], guest.uid);
  // A blocked sender is told that it went, and nothing of it reaches or stays with the blocker.
  EXPECT_TRUE(
      foeVoice->Ask({{"type", "direct"}, {"to", host.uid}, {"text", "boo"}}, "sent").is_object());
  const Json page =
      hostVoice->Ask({{"type", "conversations"}, {"pageSize", 15}, {"cursor", 0}}, "conversations");
  ASSERT_EQ(page["conversations"].size(), 2u);
  EXPECT_EQ(page["conversations"][0], (Json{{"name", guest.uid}, {"kind", "direct"}}));
  EXPECT_EQ(page["conversations"][1], (Json{{"name", "chatty"}, {"kind", "channel"}}));
  EXPECT_EQ(hostVoice
                ->Ask({{"type", "directHistory"}, {"with", foe.uid}, {"count", 20}},
                      "directHistory")["messages"]
                .size(),
            0u);
  EXPECT_EQ(hostVoice->Ask({{"type", "directHistory"}, {"with", guest.uid}, {"count", 20}},
                           "directHistory")["messages"][0]["text"],
            "psst");
}

// A speaker sends 50 frames a second, which the sockets' general bound would cut within seconds;
// a login that sends far more is cut, and the others are heard in time meanwhile.
TEST_F(VoiceService, OneSpeakerIsCarriedWholeAndAFloodIsCutWhileOthersAreHeardInTime) {
  const Account host = NewPlayer(), listener = NewPlayer(), flooder = NewPlayer();
  const auto room = Open(host, "loud");
  const auto listenerRoom = Enter(listener, "loud"), flooderRoom = Enter(flooder, "loud");
  const auto hostVoice = LoggedIn(host), listenerVoice = LoggedIn(listener);
  auto flooderVoice = LoggedIn(flooder);
  for (VoiceLine* line : {hostVoice.get(), listenerVoice.get(), flooderVoice.get()})
    Joined(*line, "loud");

  // The host's frames, one every 20 ms for `seconds`, timed from sending to hearing.
  const auto speak = [&](double seconds) {
    std::vector<double> waits;
    std::map<std::uint32_t, Clock::time_point> sent;
    std::mutex mutex;
    std::atomic<bool> done = false;
    std::thread hearing([&] {
      while (!done) {
        const std::optional<VoiceLine::Heard> got = listenerVoice->Next();
        if (!got) break;
        if (!got->frame || got->speaker != host.uid) continue;
        const std::lock_guard lock(mutex);
        waits.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent[got->sequence]).count());
      }
    });
    const int frames = static_cast<int>(seconds * 50);
    const auto start = Clock::now();
    for (int n = 0; n < frames; ++n) {
      std::this_thread::sleep_until(start + std::chrono::milliseconds(20 * n));
      {
        const std::lock_guard lock(mutex);
        sent[std::uint32_t(n)] = Clock::now();
      }
      hostVoice->Speak("loud", std::uint32_t(n));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    done = true;
    hostVoice->Send({{"type", "mute"}, {"muted", false}});  // Wakes the hearing thread.
    hearing.join();
    std::ranges::sort(waits);
    return std::pair(frames, waits);
  };
  const auto [quietFrames, quiet] = speak(3);
  EXPECT_EQ(quiet.size(), size_t(quietFrames)) << "a speaker's frames were cut";

  std::atomic<int> flooded = 0;
  std::thread flood([&] {
    const std::string masked = Masked(VoiceLine::Frame("loud", 0), true);
    std::string burst;
    while (burst.size() < (64 << 10)) burst += masked;
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < end) {
      if (send(flooderVoice->Descriptor(), burst.data(), burst.size(), MSG_NOSIGNAL) < 0) break;
      flooded += int(burst.size() / masked.size());
    }
  });
  const auto [frames, waits] = speak(3);
  flood.join();
  const double slowest = waits.empty() ? 1e9 : waits[waits.size() * 99 / 100];
  const double ordinary = quiet.empty() ? 0 : quiet[quiet.size() * 99 / 100];
  std::printf(
      "a flood of %d frames; another speaker's frames heard in %.1f ms at the 99th percentile "
      "(%.1f ms before the flood), %zu of %d\n",
      flooded.load(), slowest, ordinary, waits.size(), frames);
  EXPECT_EQ(waits.size(), size_t(frames));
  EXPECT_LT(slowest, WaitBar(ordinary));
  // The flooder was cut.
  EXPECT_FALSE(flooderVoice->Awaited("never"));
  EXPECT_TRUE(flooderVoice->Ended());
}

// The processor time that the server's threads have had, in seconds: its own, the wires' and the
// rooms', and none of the test's clients.
double ServerSeconds() {
  double ticks = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (!name.starts_with("pelmora-")) continue;
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
      if (n == 14 || n == 15) ticks += std::stod(field);
    }
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

// A hundred rooms of four with voice on, one speaker in each: the server forwards their frames on
// less than a core, and a player of another room is answered in time meanwhile. A sanitised
// server, which spends as long on a tenth of the frames, forwards a tenth of the rooms.
TEST_F(VoiceService, AHundredChannelsOfFourTakeLessThanACoreAndRoomsAreAnsweredInTime) {
  constexpr int kChannels = 100 / kSanitisedSlowdown;
  // Each player's room socket and voice socket come from loopback.
  connectionsPerAddress_ = 1000;
  Restart();
  std::vector<std::unique_ptr<RoomLine>> rooms;
  std::vector<std::unique_ptr<VoiceLine>> speakers, listeners;
  int made = 0;
  // Each from an address of its own, as new guests from one address are few.
  const auto player = [&] {
    // And not too many a minute of the server's date.
    if (made % 20 == 19) now_ += kMinuteMs;
    const std::optional<Account> guest = GuestFrom(SpreadAddress(made++));
    EXPECT_TRUE(guest);
    const char* profile = R"({"ProfileStats": {"Coins": 0}, "PlayerInfo": {"PlayerName": "Sami"}})";
    EXPECT_EQ(Http("PUT", "/db/" + guest->Node() + ".json?auth=" + guest->token, profile).status,
              200);
    return *guest;
  };
  for (int channel = 0; channel < kChannels; ++channel) {
    const std::string id = "voice-" + std::to_string(channel);
    const Account host = player();
    rooms.push_back(Open(host, id));
    speakers.push_back(LoggedIn(host));
    Joined(*speakers.back(), id);
    for (int other = 0; other < 3; ++other) {
      const Account guest = player();
      rooms.push_back(Enter(guest, id));
      listeners.push_back(LoggedIn(guest));
      Joined(*listeners.back(), id);
    }
  }
  const auto other = SeatAlone(server_->Address(), player());
  const auto roundTrips = [&](int seconds) {
    std::vector<double> waits;
    for (const auto end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
      const auto start = Clock::now();
      RoomAnswers(*other);
      waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::ranges::sort(waits);
    return waits[waits.size() * 99 / 100];
  };
  const double quiet = roundTrips(2);

  std::atomic<bool> speaking = true;
  std::thread speech([&] {
    const auto start = Clock::now();
    for (std::uint32_t n = 0; speaking; ++n) {
      std::this_thread::sleep_until(start + std::chrono::milliseconds(20 * n));
      for (int channel = 0; channel < kChannels; ++channel) {
        speakers[size_t(channel)]->Speak("voice-" + std::to_string(channel), n);
      }
    }
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = ServerSeconds();
  const auto start = Clock::now();
  Contention contention;
  const double busy = roundTrips(5);
  const double crowded = contention.Factor();
  const double core =
      (ServerSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
  speaking = false;
  speech.join();
  std::printf(
      "%d channels of four, one speaker each: the server's threads took %.0f %% of a core; "
      "another room's player answered in %.1f ms at the 99th percentile (%.1f ms before; "
      "work took %.1f times its processor time)\n",
      kChannels, core * 100, busy, quiet, crowded);
  EXPECT_LT(core, 1.0);
  EXPECT_LT(busy, WaitBar(quiet, crowded));
}

}  // namespace
}  // namespace server
