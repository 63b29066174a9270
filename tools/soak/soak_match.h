#pragma once

#include <atomic>
#include <deque>

#include "engine/random.h"
#include "server/server.h"
#include "tools/soak/soak_client.h"

// One online match with faults in it. The server and all clients go through it a second at a time,
// as fast as they can, so the outcome does not depend on how busy the machine is.
class SoakMatch {
 public:
  struct Outcome {
    std::string transcript;
    int faults = 0;
    bool diverged = false;
    bool hung = false;
    int wallets_wrong = 0;
    int table_differences = 0;
    QStringList story;  // What was done to it, and what went wrong.

    bool IsClean() const {
      return !diverged && !hung && wallets_wrong == 0 && table_differences == 0;
    }
  };

  // `folder` takes the data and the logs of the server and each client.
  SoakMatch(int seed, const QString& folder);

  Outcome Run();

 private:
  void SeatPlayers();
  void Play();
  void StepSecond();
  bool EveryoneSeesResult() const;

  void MaybeInjectFault();
  void InjectFault(SoakClient& victim);
  void KillMaster();
  void CompareTables();
  void CheckWallets();

  Json Admin(const std::vector<std::string>& command);
  qint64 CoinsOf(const SoakClient& client);
  std::vector<SoakClient*> Survivors();
  void Note(const QString& what);

  int seed_;
  QString folder_;
  MatchMode mode_;
  Random random_;
  std::atomic<qint64> server_date_;
  server::Server server_;
  std::deque<SoakClient> clients_;

  Json room_;                          // The server's word, as of this second.
  std::map<int, Json> server_tables_;  // By turn.
  std::map<std::string, qint64> coins_before_;
  std::map<std::string, int> seats_;
  std::map<std::string, int> out_of_step_since_;
  int second_ = 0;
  int next_fault_at_ = 0;
  int last_progress_at_ = 0;
  bool drop_at_winning_move_;
  Outcome outcome_;
};
