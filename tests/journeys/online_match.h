#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <set>
#include <source_location>
#include <thread>

#include "server/server.h"
#include "tests/journeys/signed_in.h"

// Real clients, each in its own process, and a server whose date moves along with them.
class OnlineMatch : public testing::Test {
 protected:
  OnlineMatch() {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    server.Admin({"room-seed", "4"});
  }

  // A new guest, one tap ("ContinueButton") short of looking for a match.
  PilotProcess& InLobby(const QString& name, const QString& kind = "competitive") {
    PilotProcess& player =
        players.emplace_back(name, QStringList{"--server", server.Address().c_str()});
    SignInAsGuest(player, name);
    player.Play({"lobby " + kind, "advance 1", "press Tier0", "advance 1"});
    return player;
  }

  // A new player with an email account and a name, in the main menu.
  PilotProcess& SignedUpByEmail(const QString& name) {
    const QString email = name.toLower() + "@example.com";
    server.Admin({"account", email.toStdString(), "open sesame"});
    PilotProcess& player =
        players.emplace_back(name, QStringList{"--server", server.Address().c_str()});
    player.Play({"press EmailLoginBttn", "press EmailInput", "type " + email, "press PasswordInput",
                 "type open sesame", "press FormSubmit", "press NameInputField", "type " + name,
                 "press NextButton", "press AcceptButton", "gone LoginLogo",
                 "gone BackgroundHolder", "season-told"});
    return player;
  }

  // These players, on seats 0 and up, and bots on the rest; returns once all see a dealt table.
  void StartMatch(const QStringList& names, const QString& kind = "competitive") {
    for (const QString& name : names) InLobby(name, kind);
    // The seats go in the order in which the server hears of the players, and their sockets do
    // not wait for each other: each is seated before the next one looks for a match. Only that
    // player's clock moves meanwhile, so that the room does not fill up with bots.
    for (std::size_t seated = 0; seated < players.size(); ++seated) {
      players[seated].Do("press ContinueButton");
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (SeatedPlayers() <= seated) {
        if (std::chrono::steady_clock::now() > deadline) {
          throw PilotError("a player did not get a seat in time");
        }
        players[seated].Do("advance 0.05");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    for (PilotProcess& player : players)
      PassUntil([&] { return !player.Do("room")["table"].is_null(); });
  }

  void Pass(int seconds) {
    for (; seconds > 0; --seconds) {
      date_ += 1000;
      // A player whose app is gone, or frozen, takes no time.
      for (PilotProcess& player : players) {
        if (Moves(player)) player.Send("advance 1");
      }
      for (PilotProcess& player : players) {
        if (Moves(player)) player.Answer();
      }
    }
  }

  // A wait that gives up says from which line of the journey it was asked.
  void PassUntil(const std::function<bool()>& condition, int seconds = 60,
                 std::source_location asked = std::source_location::current()) {
    for (; !condition(); Pass(1)) {
      if (seconds-- == 0) {
        throw PilotError(
            QString("the match did not get there in time (the wait at line %1)").arg(asked.line()));
      }
    }
  }

  void PassUntilSeen(PilotProcess& player, const QString& name, int seconds = 60,
                     std::source_location asked = std::source_location::current()) {
    PassUntil([&] { return player.Text(name).has_value(); }, seconds, asked);
  }

  Json ServerRoom() { return Json::parse(server.Admin({"rooms"})).at(0); }
  std::size_t SeatedPlayers() {
    const Json rooms = Json::parse(server.Admin({"rooms"}));
    if (rooms.empty()) return 0;
    return std::ranges::count_if(rooms[0]["users"],
                                 [](const Json& user) { return user["seat"] != -1; });
  }
  static std::string UidOf(PilotProcess& player) { return player.Do("room")["uid"]; }

  // Players whose app stands still, as a phone that has gone to sleep: what reaches their sockets
  // waits there, and their game acts on none of it until they move again.
  std::set<const PilotProcess*> frozen;

 private:
  bool Moves(const PilotProcess& player) const {
    return player.IsRunning() && !frozen.contains(&player);
  }

  std::atomic<qint64> date_ = Clock::UnixMs();

 protected:
  server::Server server{{.dataFolder = DataFolder::Path("server").toStdString(),
                         .now = [this] { return date_.load(); }}};
  std::deque<PilotProcess> players;
};
