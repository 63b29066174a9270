/*
 * Reads the database over its REST interface: a query path becomes a `.json` address under the
 * base URL, and the reply's body or its error goes to the callback undecoded, which leaves the
 * parsing to the header's `Get`.
 */
#include "backend/firebase_db_utils.h"

#include "backend/http_requests.h"
#include "backend/online_manager_settings.h"

QString FirebaseDBUtils::BaseUrl() { return OnlineManagerSettings::EditorDatabaseUrl(); }

std::shared_ptr<EventSource> FirebaseDBUtils::Subscribe(const QString& query) {
  return std::make_shared<EventSource>(QUrl(query));
}

void FirebaseDBUtils::Fetch(const QString& query, const QString& orderBy, int limitToFirst,
                            int limitToLast, KitCallback<QByteArray> done) {
  // Resolved against the database root, where the other REST reads lead too.
  const QUrl location(QUrl::toPercentEncoding(query, "/") + ".json");
  HttpGetRequest address(QUrl(BaseUrl()).resolved(location).toString());
  // The REST interface takes the order as a JSON string, hence the quotes: `score` is sent as
  // `"score"`.
  if (!orderBy.isEmpty()) address.AddParameter("orderBy", '"' + orderBy + '"');
  if (limitToFirst >= 0) address.AddParameter("limitToFirst", QString::number(limitToFirst));
  if (limitToLast >= 0) address.AddParameter("limitToLast", QString::number(limitToLast));

  using Result = KitResult<QByteArray>;
  const auto answer = [done](const HttpReply& reply) {
    done(reply.Succeeded() ? Result{reply.body} : Result::Fault(reply.error));
  };
  Http::Send({.url = address.FullUrl(), .timeout_seconds = 0}, {AppOwner(), answer});
}
