#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace server::net {

// Gives the connections' work to the server's one thread in turns. Each piece of work is paid for
// by a player, or by an address where no player is known; of the pieces that wait, the one whose
// payer has lately cost the thread the least goes first. A crowd of busy sockets then holds another
// player up for one turn, not for one message of each of them. A connection has a few turns
// waiting at most and reads no further meanwhile, so what a busy one sends backs up on its own
// line.
//
// Every payer's cost fades at the same pace, so two payers keep their order while neither is
// charged: the payers that wait stand in a sorted line, and the choice of the next costs a look at
// its head rather than at every piece that waits.
class Turns {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Turns(boost::asio::io_context& io) : io_(io) {}

  void Wait(const std::string& payer, std::function<void()> work) {
    Account& account = accounts_[payer];
    account.waiting.push_back({arrivals_++, std::move(work)});
    // One whose turn runs takes its place again once it has been charged for it.
    if (account.waiting.size() == 1 && !account.running) Line(account);
    if (!posted_) Post();
  }

  // Forgets the payers that have cost nothing for a while.
  void Forget() {
    const auto now = Clock::now();
    std::erase_if(accounts_, [now](const auto& entry) {
      const Account& account = entry.second;
      return account.waiting.empty() && !account.running && account.At(now) < kForgotten;
    });
  }

 private:
  struct Waiting {
    std::uint64_t arrival;
    std::function<void()> work;
  };

  // Seconds of the thread that a payer has lately cost, forgotten by half each second.
  struct Account {
    double At(Clock::time_point now) const {
      return spent * std::exp2(-std::chrono::duration<double>(now - at).count() / kHalfLife);
    }

    double spent = 0;
    Clock::time_point at = Clock::now();
    std::deque<Waiting> waiting;
    bool running = false;
  };
  static constexpr double kHalfLife = 1;
  static constexpr double kForgotten = 1e-6;

  // Where the payer stands among the others, whatever the moment: the logarithm of what it has
  // cost at `epoch_`. Those that have cost nothing come first, by their arrival.
  double Rank(const Account& account) const {
    if (account.spent <= 0) return -std::numeric_limits<double>::infinity();
    return std::log2(account.spent) +
           std::chrono::duration<double>(account.at - epoch_).count() / kHalfLife;
  }
  // The first to come goes first among equals.
  void Line(Account& account) {
    line_.emplace(Rank(account), account.waiting.front().arrival, &account);
  }

  void Post() {
    posted_ = true;
    boost::asio::post(io_, [this] { TakeTurn(); });
  }

  // Turns go on one after another for this long: a crowd of messages that came at once then
  // costs the thread, and each wire that their answers go out on, one wake-up in all.
  static constexpr auto kTurnsAtOnce = std::chrono::milliseconds(1);

  void TakeTurn() {
    posted_ = false;
    for (const auto until = Clock::now() + kTurnsAtOnce; !line_.empty();) {
      if (Clock::now() > until) {
        if (!posted_) Post();
        return;
      }
      Account& account = *std::get<Account*>(*line_.begin());
      line_.erase(line_.begin());
      Waiting turn = std::move(account.waiting.front());
      account.waiting.pop_front();
      account.running = true;
      // The next turn is posted once this one has run, not before: what was handed to this thread
      // meanwhile, such as another player's message, then stands in the line when the next is
      // chosen. Posted ahead, a busy payer's next turn came before it, and the other player
      // waited for two long turns rather than one.
      struct Charge {
        ~Charge() {
          const auto end = Clock::now();
          account.spent = account.At(end) + std::chrono::duration<double>(end - start).count();
          account.at = end;
          account.running = false;
          if (!account.waiting.empty()) turns.Line(account);
          // Work that throws leaves the loop; the turns go on all the same.
          if (std::uncaught_exceptions() > exceptions && !turns.line_.empty() && !turns.posted_) {
            turns.Post();
          }
        }
        Turns& turns;
        Account& account;
        Clock::time_point start = Clock::now();
        int exceptions = std::uncaught_exceptions();
      } charge{*this, account};
      turn.work();
    }
  }

  boost::asio::io_context& io_;
  const Clock::time_point epoch_ = Clock::now();
  std::map<std::string, Account> accounts_;
  std::set<std::tuple<double, std::uint64_t, Account*>> line_;
  std::uint64_t arrivals_ = 0;
  bool posted_ = false;
};

}  // namespace server::net
