#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace server::net {

// Gives the connections' work to the server's one thread in turns. Each piece of work is paid for
// by a player, or by an address where no player is known; of the pieces that wait, the one whose
// payer has lately cost the thread the least goes first. A crowd of busy sockets then holds another
// player up for one turn, not for one message of each of them. A connection waits for one turn at
// a time and reads no further meanwhile, so what a busy one sends backs up on its own line.
class Turns {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Turns(boost::asio::io_context& io) : io_(io) {}

  void Wait(const std::string& payer, std::function<void()> work) {
    Account& account = accounts_[payer];
    ++account.waiting;
    waiting_.push_back({&account, std::move(work)});
    if (!posted_) Post();
  }

  // Forgets the payers that have cost nothing for a while.
  void Forget() {
    const auto now = Clock::now();
    std::erase_if(accounts_, [now](const auto& account) {
      return account.second.waiting == 0 && account.second.At(now) < kForgotten;
    });
  }

 private:
  // Seconds of the thread that a payer has lately cost, forgotten by half each second.
  struct Account {
    double At(Clock::time_point now) const {
      return spent * std::exp2(-std::chrono::duration<double>(now - at).count() / kHalfLife);
    }

    double spent = 0;
    Clock::time_point at = Clock::now();
    int waiting = 0;
  };
  static constexpr double kHalfLife = 1;
  static constexpr double kForgotten = 1e-6;

  struct Waiting {
    Account* account;
    std::function<void()> work;
  };

  void Post() {
    posted_ = true;
    boost::asio::post(io_, [this] { TakeTurn(); });
  }

  // Turns go on one after another for this long: a crowd of messages that came at once then
  // costs the thread, and each wire that their answers go out on, one wake-up in all.
  static constexpr auto kTurnsAtOnce = std::chrono::milliseconds(1);

  void TakeTurn() {
    posted_ = false;
    for (const auto until = Clock::now() + kTurnsAtOnce; !waiting_.empty();) {
      const auto now = Clock::now();
      if (now > until) {
        if (!posted_) Post();
        return;
      }
      // The first to come goes first among equals.
      auto first = waiting_.begin();
      double least = first->account->At(now);
      for (auto other = first + 1; other != waiting_.end(); ++other) {
        const double spent = other->account->At(now);
        if (spent < least) first = other, least = spent;
      }
      Waiting turn = std::move(*first);
      waiting_.erase(first);
      // Posted before the work runs, which may throw.
      if (!waiting_.empty() && !posted_) Post();
      struct Charge {
        ~Charge() {
          const auto end = Clock::now();
          account.spent = account.At(end) + std::chrono::duration<double>(end - start).count();
          account.at = end;
          --account.waiting;
        }
        Account& account;
        Clock::time_point start = Clock::now();
      } charge{*turn.account};
      turn.work();
    }
  }

  boost::asio::io_context& io_;
  std::map<std::string, Account> accounts_;
  std::vector<Waiting> waiting_;
  bool posted_ = false;
};

}  // namespace server::net
