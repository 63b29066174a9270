#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "engine/callback.h"
#include "engine/routine.h"

enum class KitStatus { Completed, Faulted, Canceled };

// How a request to a kit ended. `value` means something only when it completed.
template <class T = std::monostate>
struct KitResult {
  static KitResult Fault(QString error) { return {{}, KitStatus::Faulted, std::move(error)}; }
  static KitResult Cancel() { return {{}, KitStatus::Canceled, "The request was canceled."}; }

  bool Completed() const { return status == KitStatus::Completed; }
  bool Canceled() const { return status == KitStatus::Canceled; }

  // The same ending with another value.
  template <class Other = std::monostate>
  KitResult<Other> With(Other other = {}) const {
    return {std::move(other), status, error};
  }

  T value{};
  KitStatus status = KitStatus::Completed;
  QString error;
};

// Called on the main thread, and never inside the call that was given it.
template <class T = std::monostate>
using KitCallback = Callback<const KitResult<T>&>;

// Lets a routine wait for a kit:
//
//   const Pending<QString> token;
//   auth.FetchToken(true, token.Receiver());
//   const KitResult<QString> result = co_await token;
template <class T = std::monostate>
class Pending {
 public:
  KitCallback<T> Receiver() const {
    return {AppOwner(), [result = result_](const KitResult<T>& arrived) { *result = arrived; }};
  }

  auto operator co_await() const {
    struct Arrival : Wait {
      KitResult<T> await_resume() const { return **result; }
      Slot result;
    };
    return Arrival{Until([result = result_] { return result->has_value(); }), result_};
  }

 private:
  using Slot = std::shared_ptr<std::optional<KitResult<T>>>;
  Slot result_ = std::make_shared<typename Slot::element_type>();
};
