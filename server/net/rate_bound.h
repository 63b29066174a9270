#pragma once

#include <algorithm>
#include <chrono>

namespace server {

// How many messages one connection may send: a bucket that holds `burst` of them and fills at
// `perSecond`. A message that finds it empty is dropped; a connection that goes on sending into
// the empty bucket, another `burst` of messages, is to be closed. It fills by the wall's time or
// by the server's, whichever went further: a server that runs faster, or on a clock that a test
// steps, hears its clients as often in its own time. A bound that never closes drops what finds
// it empty without going into debt, so that it lets by its rate again as soon as the flood ends.
class RateBound {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Verdict { Take, Drop, Close };

  RateBound(double perSecond, double burst, double serverSeconds = 0, bool closes = true)
      : perSecond_(perSecond),
        burst_(burst),
        tokens_(burst),
        filled_(Clock::now()),
        serverSeconds_(serverSeconds),
        closes_(closes) {}

  Verdict Admit(Clock::time_point now, double serverSeconds = 0) {
    const double seconds = std::max(std::chrono::duration<double>(now - filled_).count(),
                                    serverSeconds - serverSeconds_);
    filled_ = now;
    serverSeconds_ = serverSeconds;
    tokens_ = std::min(burst_, tokens_ + std::max(0.0, seconds) * perSecond_);
    if (!closes_) {
      if (tokens_ < 1) return Verdict::Drop;
      tokens_ -= 1;
      return Verdict::Take;
    }
    tokens_ -= 1;
    if (tokens_ >= 0) return Verdict::Take;
    return tokens_ > -burst_ ? Verdict::Drop : Verdict::Close;
  }

  double PerSecond() const { return perSecond_; }

 private:
  double perSecond_;
  double burst_;
  double tokens_;
  Clock::time_point filled_;
  double serverSeconds_;
  bool closes_;
};

}  // namespace server
