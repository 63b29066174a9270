#pragma once

#include <QStringList>

#include "cloud/pelmora_cloud_methods.h"
#include "engine/json.h"
#include "server/server.h"
#include "tests/support/engine_test.h"

// Stands in for any callback, and notes each call as its label and arguments: "failed 215".
struct Spy {
  template <class... Args>
  operator Callback<Args...>() const {
    return {AppOwner(), [*this](Args... args) {
              *calls << (QStringList{label} + ... + QStringList{Shown(args)}).join(' ');
            }};
  }

  template <class T>
  static QString Shown(const T& value) {
    if constexpr (std::is_same_v<T, QString>) {
      return '"' + value + '"';
    } else if constexpr (std::is_integral_v<T>) {
      return QString::number(value);
    } else if constexpr (std::is_pointer_v<T>) {
      return value ? "record" : "none";
    } else {
      return "record";
    }
  }

  QString label;
  QStringList* calls;
};

// A guest with a profile, signed in to a real server with the shipped catalogue.
class CloudTest : public EngineTest {
 protected:
  using Cloud = PelmoraCloudMethods;

  void SetUp() override;

  // Has the server answer `function` this way instead of running it.
  void Script(const QString& function, int status, const QString& body = {});
  // Waits for a callback and then for a stray second one, and returns those that came.
  QString Outcome();
  // The lines that the server has logged since the last time.
  std::vector<Json> TakeRequests();

  std::optional<server::Server> server_;
  QString uid_;
  QStringList calls_;
  const Spy done{"done", &calls_};
  const Spy failed{"failed", &calls_};

 private:
  qsizetype requestsTaken_ = 0;
};
