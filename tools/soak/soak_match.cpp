/*
 * Plays one seeded match between client processes and a server in this process, one second at a
 * time. Each second the clients advance together, the room is read from the server, the clients'
 * tables are compared with the server's, and a fault may be injected. Once every surviving client
 * shows the result, the wallets are checked against it. The server's tables are kept by turn and
 * the seats by uid, and whatever goes wrong is gathered in the outcome.
 */
#include "tools/soak/soak_match.h"

#include <QDateTime>

#include "tools/pilot/table_commands.h"

namespace {

constexpr int kPlaying = 3;
// Seconds of the match.
constexpr int kShortestFaultGap = 25;
constexpr int kLongestFaultGap = 150;
constexpr int kLongestAbsence = 30;
constexpr int kHungAfter = 180;
// A wrong table may be shown for as long as a stalled notice is on its way, and no longer.
constexpr int kLongestStall = 15;
constexpr int kDivergedAfter = kLongestStall + 10;

enum class Fault { CutSocket, Background, DelayRelays, WithholdRelay, KillMaster, Count };

Json Comparable(const Json& table, int seat) {
  const Json seen = SeenBy(table, seat);
  return {seen["hands"], seen["places"]};
}

// -1 for a match that has not ended.
int WinnerOf(std::string transcript) {
  // The transcript must not be empty and ends in a newline, which goes first so that the search
  // finds the start of the last line. With a single line the search gives npos, and npos + 1 wraps
  // to 0, the whole text.
  transcript.pop_back();
  return Json::parse(transcript.substr(transcript.rfind('\n') + 1)).value("winner", -1);
}

}  // namespace

// The seed alone picks the mode, and any eight seeds in a row cover all four: 0 is plain, 1 quick
// and complex, 2 quick, 4 complex. The server's date starts at the real time and then moves with
// the match's seconds in StepSecond.
SoakMatch::SoakMatch(int seed, const QString& folder)
    : seed_(seed),
      folder_(folder),
      mode_{.quick = seed % 4 != 0, .complex = seed / 4 % 2 != seed % 2},
      random_(seed),
      server_date_(QDateTime::currentMSecsSinceEpoch()),
      server_({.dataFolder = (folder + "/server").toStdString(),
               .now = [this] { return server_date_.load(); }}),
      drop_at_winning_move_(random_.Range(0, 3) == 0) {}

SoakMatch::Outcome SoakMatch::Run() {
  try {
    SeatPlayers();
    Play();
    // This has to come before the clients quit, because a client that is no longer running is not
    // expected to have been paid.
    if (!outcome_.hung) CheckWallets();
    for (SoakClient* client : Survivors()) {
      if (!client->Quit()) throw PilotError("a client crashed on its way out, or a view warned");
    }
  } catch (const std::exception& error) {
    // Any exception, a crashed client's included, counts as a hang; the outcome and the transcript
    // are still collected below.
    Note(error.what());
    outcome_.hung = true;
  }
  for (const SoakClient& client : clients_) {
    outcome_.table_differences += client.TableDifferences();
  }
  if (room_.is_object()) outcome_.transcript = server_.Admin({"transcript", room_["roomId"]});
  return outcome_;
}

void SoakMatch::SeatPlayers() {
  server_.Admin({"config", "EnableOnboardingV2", "false"});
  server_.Admin({"room-seed", std::to_string(seed_)});
  for (int i = random_.Range(1, 5); i > 0; --i) {
    SoakClient& client = clients_.emplace_back(folder_ + QString("/client%1").arg(clients_.size()),
                                               server_.Address().c_str());
    client.GetReady(mode_);
    // Read before the search begins, so that the price of the match falls within the change that
    // CheckWallets measures.
    coins_before_[client.uid()] = CoinsOf(client);
  }
  // The search starts once all clients are ready, since StepSecond demands that they meet in one
  // room.
  for (SoakClient& client : clients_) client.LookForMatch();
  next_fault_at_ = random_.Range(kShortestFaultGap, kLongestFaultGap);
}

void SoakMatch::Play() {
  while (!EveryoneSeesResult()) {
    StepSecond();
    CompareTables();
    MaybeInjectFault();
    // Progress means a new turn on the server, and none is recorded once there is a winner, so
    // this is also how long the clients have to show the result.
    if (second_ - last_progress_at_ > kHungAfter) {
      Note("nothing has happened for three minutes");
      outcome_.hung = true;
      return;
    }
  }
}

void SoakMatch::StepSecond() {
  ++second_;
  server_date_ += 1000;
  // Taken once for both loops, so that every client that begins the second is also asked to end
  // it.
  const std::vector<SoakClient*> survivors = Survivors();
  for (SoakClient* client : survivors) client->BeginAdvance(1);
  for (SoakClient* client : survivors) client->EndAdvance();

  const Json rooms = Admin({"rooms"});
  if (rooms.size() > 1) throw PilotError("the players did not meet in one room");
  // The last room seen stays in `room_`, for the transcript and the wallets.
  if (rooms.empty()) return;
  room_ = rooms[0];
  for (const Json& user : room_["users"]) seats_.emplace(user["uid"], user["seat"]);
  // Only the first table seen for a turn is stored, so reading turn 7 three times counts as
  // progress once.
  if (room_["winner"] == -1 &&
      server_tables_.emplace(room_["table"]["turn"], room_["table"]).second) {
    last_progress_at_ = second_;
  }
}

bool SoakMatch::EveryoneSeesResult() const {
  return std::ranges::all_of(
      clients_, [](const SoakClient& client) { return !client.IsAlive() || client.SeesResult(); });
}

void SoakMatch::CompareTables() {
  for (const SoakClient* client : Survivors()) {
    if (client->table().is_null()) continue;
    // A client may lag behind, so it is compared at its own turn: one that shows turn 10 is held
    // against the server's turn 10, even if the server is at 12.
    const auto known = server_tables_.find(client->table()["turn"]);
    const int seat = seats_[client->uid()];
    if (known != server_tables_.end() &&
        Comparable(known->second, seat) == Comparable(client->table(), seat)) {
      out_of_step_since_.erase(client->uid());
      continue;
    }
    // Until the first fault there is no excuse for a difference at all.
    const int since = out_of_step_since_.emplace(client->uid(), second_).first->second;
    // A turn missing from `server_tables_` is no proof of a difference, as the server is read once
    // a second and may have passed through it in between.
    const bool inexcusable = outcome_.faults == 0 && known != server_tables_.end();
    // The count runs from the first second of an unbroken difference: one that began at 100 is
    // reported at 126. Only the first divergence of a match is noted.
    if ((inexcusable || second_ - since > kDivergedAfter) &&
        !std::exchange(outcome_.diverged, true)) {
      Note(QString("seat %1 has %2").arg(seats_[client->uid()]).arg(JsonText(client->table())));
    }
  }
}

void SoakMatch::MaybeInjectFault() {
  if (!room_.is_object() || room_["serverGameState"] != kPlaying) return;
  const std::vector<SoakClient*> survivors = Survivors();
  // This relies on Range leaving out its upper bound, and on a survivor being left, which is why
  // InjectFault kills no master who is the last one.
  SoakClient& victim = *survivors[random_.Range(0, int(survivors.size()))];
  if (room_["winner"] != -1) {
    // The server knows the winner as the last move begins; the devices are still playing it.
    if (!std::exchange(drop_at_winning_move_, false)) return;
    ++outcome_.faults;
    Note(QString("seat %1 is cut off at the winning move").arg(seats_[victim.uid()]));
    server_.Admin({"drop", victim.uid()});
  } else if (second_ >= next_fault_at_) {
    // After a fault at 100 the next comes between 155 and 279, when even the longest absence is
    // over.
    next_fault_at_ = second_ + kLongestAbsence + random_.Range(kShortestFaultGap, kLongestFaultGap);
    InjectFault(victim);
  }
}

void SoakMatch::InjectFault(SoakClient& victim) {
  ++outcome_.faults;
  const QString seat = QString("seat %1 ").arg(seats_[victim.uid()]);
  switch (Fault(random_.Range(0, int(Fault::Count)))) {
    case Fault::KillMaster:
      // With one survivor left, the kill becomes a cut socket, or nobody would be there to finish
      // the match.
      if (Survivors().size() > 1) return KillMaster();
      [[fallthrough]];
    case Fault::CutSocket:
    case Fault::Count:
      Note(seat + "is cut off");
      server_.Admin({"drop", victim.uid()});
      break;
    case Fault::Background:
      Note(seat + "goes to the background");
      victim.SendToBackground(random_.Range(1, kLongestAbsence));
      break;
    case Fault::DelayRelays:
      Note(seat + "hears everything late");
      server_.Admin({"stall", victim.uid(), std::to_string(random_.Range(2, kLongestStall))});
      break;
    case Fault::WithholdRelay:
      Note(seat + "misses a move");
      server_.Admin({"withhold", victim.uid(), "1"});
      break;
  }
}

// Kills the master as of the last reading of the room, who need not be the victim drawn. If no
// surviving client is the master, nothing happens, though the fault has been counted.
void SoakMatch::KillMaster() {
  for (const Json& user : room_["users"]) {
    for (SoakClient* client : Survivors()) {
      if (user["master"] != true || user["uid"] != client->uid()) continue;
      Note(QString("seat %1, the master, is killed").arg(seats_[client->uid()]));
      client->Kill();
    }
  }
}

// Everybody has paid once, and each winner who saw the end has been paid once.
void SoakMatch::CheckWallets() {
  Json tier;
  for (const Json& candidate : Admin({"get", "GameData/Tiers"})) {
    if (candidate["Id"] == room_["tierId"]) tier = candidate;
  }
  const int winner = WinnerOf(server_.Admin({"transcript", room_["roomId"]}));
  if (winner == -1) throw PilotError("the devices ended a match that the server had not");
  for (const SoakClient& client : clients_) {
    // Partners sit at seats of the same parity, so winner 0 means seats 0 and 2. With a price of
    // 100 and a reward of 180, a winner's coins change by 80 and a loser's by -100; a killed
    // client counts as a loser.
    const bool paid = client.IsAlive() && seats_[client.uid()] % 2 == winner;
    const qint64 expected = (paid ? tier["Reward"].get<qint64>() : 0) - tier["Price"].get<qint64>();
    const qint64 change = CoinsOf(client) - coins_before_[client.uid()];
    if (change == expected) continue;
    ++outcome_.wallets_wrong;
    Note(QString("seat %1 got %2 coins, not %3")
             .arg(seats_[client.uid()])
             .arg(change)
             .arg(expected));
  }
}

Json SoakMatch::Admin(const std::vector<std::string>& command) {
  return Json::parse(server_.Admin(command));
}

qint64 SoakMatch::CoinsOf(const SoakClient& client) {
  return Admin({"get", "Users-V2/" + client.uid() + "/ProfileStats/Coins"});
}

// The pointers lead into `clients_`, and the list is true only at the moment of the call, so
// callers ask again after a kill.
std::vector<SoakClient*> SoakMatch::Survivors() {
  std::vector<SoakClient*> survivors;
  for (SoakClient& client : clients_) {
    if (client.IsAlive()) survivors.push_back(&client);
  }
  return survivors;
}

void SoakMatch::Note(const QString& what) {
  // Before the first room is seen there is no turn, and the note says -1.
  const int turn = room_.is_object() ? room_["table"]["turn"].get<int>() : -1;
  outcome_.story << QString("%1 s, turn %2: %3").arg(second_).arg(turn).arg(what);
}
