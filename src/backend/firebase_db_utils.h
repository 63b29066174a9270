#pragma once

#include <memory>

#include "engine/json.h"
#include "kits/event_source.h"
#include "kits/kit_result.h"

// The database's REST interface without the client's checks, sign-in or logging.
class FirebaseDBUtils {
 public:
  static QString BaseUrl();

  // Not yet open. It closes when the last holder lets go of it.
  static std::shared_ptr<EventSource> Subscribe(const QString& query);

  // For a routine: `const auto result = co_await FirebaseDBUtils::Get<News>("News");`. An empty
  // location completes with a new T; a negative limit or an empty order is not sent.
  template <class T>
  static Pending<T> Get(const QString& query, const QString& orderBy = {}, int limitToFirst = -1,
                        int limitToLast = -1) {
    const Pending<T> pending;
    const auto decode = [done = pending.Receiver()](const KitResult<QByteArray>& reply) {
      QString error = reply.error;
      const auto value = reply.Completed() ? FromJsonText<T>(reply.value, &error) : std::nullopt;
      done(value ? KitResult<T>{.value = *value} : KitResult<T>::Fault(error));
    };
    Fetch(query, orderBy, limitToFirst, limitToLast, {AppOwner(), decode});
    return pending;
  }

 private:
  static void Fetch(const QString& query, const QString& orderBy, int limitToFirst, int limitToLast,
                    KitCallback<QByteArray> done);
};
