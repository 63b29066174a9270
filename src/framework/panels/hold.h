#pragma once

#include <functional>
#include <memory>
#include <utility>

// Something that must be given back exactly once: a count of the back lock, the popup queue's turn.
// Copies share it. It goes back at `Release`, or else when the last copy is dropped.
class Hold {
 public:
  Hold() = default;
  explicit Hold(std::function<void()> give_back)
      : claim_(std::make_shared<Claim>(std::move(give_back))) {}

  explicit operator bool() const { return claim_ && claim_->give_back; }
  void Release() const {
    if (claim_) claim_->Settle();
  }

 private:
  struct Claim {
    explicit Claim(std::function<void()> function) : give_back(std::move(function)) {}
    ~Claim() { Settle(); }
    void Settle() {
      if (const auto once = std::exchange(give_back, {})) once();
    }

    std::function<void()> give_back;
  };

  std::shared_ptr<Claim> claim_;
};
