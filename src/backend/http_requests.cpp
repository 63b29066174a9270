/*
 * Turns what the builders have gathered into an `HttpRequest`, and its reply into one callback.
 * Each `Send` picks the method, places the parameters in the query or the body and hands over to
 * `Dispatch`, which ties the reply either to the current scene or to the persistent world.
 * `Conclude` then sorts the reply into failure or success. Addresses and reply bodies pass through
 * the redaction before they are logged.
 */
#include "backend/http_requests.h"

#include "backend/log_redaction.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const VlDebugLogger DebugLogger;

// Names and values are both encoded, so a "&" or "=" inside a value cannot split a pair: "a&b"
// goes out as "a%26b".
QByteArray Encoded(const StringKeyValueDict& parameters) {
  QByteArrayList pairs;
  for (const auto& [name, value] : parameters) {
    pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
  }
  return pairs.join('&');
}

QString WithQuery(const QString& url, const StringKeyValueDict& parameters) {
  if (parameters.Count() == 0) return url;
  // The URL may carry a query already: "u" is joined with "?", "u?x=1" with "&", and "u?" with
  // nothing.
  const char* joint = url.endsWith('?') ? "" : url.contains('?') ? "&" : "?";
  return url + joint + Encoded(parameters);
}

}  // namespace

void HttpExchange::Dispatch(const HttpRequest& request) const {
  DebugLogger.Log(Format("[{0}]: URL: {1}", name_, LoggableUrl(Url)));
  DebugLogger.Log(Format("[{0}]: Sending request...", name_));
  // Holds a copy of the exchange, because the builder is usually a temporary that is gone before
  // the reply comes.
  const auto conclude = [sent = *this, isGet = request.method == "GET"](const HttpReply& reply) {
    sent.Conclude(reply, isGet);
  };
  // Nothing subscribes to `Ending` on this path, so `onDropped_` is not called for such a request.
  if (outlivesScene_) return Http::Send(request, {World::Persistent(), conclude});

  NetworkinMan* runner = NetworkinMan::Instance();
  const Subscription watch = runner->Ending.Subscribe(onDropped_);
  Http::Send(request, {runner, [=](const HttpReply& reply) {
                         // Must come before `conclude`: if the callback itself brought the scene
                         // down, `Ending` would otherwise still reach this exchange and call
                         // `onDropped_` on top of the callback.
                         runner->Ending.Unsubscribe(watch);
                         conclude(reply);
                       }});
}

void HttpExchange::Conclude(const HttpReply& reply, bool isGet) const {
  const QString prefix = Format("[{0}]: ", name_);
  if (!reply.Succeeded()) {
    // Only a GET that got a status is logged as "Http"; a failure of the other methods reads
    // "Network" whatever its status.
    const QString kind = isGet && reply.status != 0 ? "Http" : "Network";
    const QString line = prefix + kind + " error occurred while sending request: " + reply.error;
    if (isGet) {
      DebugLogger.Log(line);
    } else if (!reply.error.isEmpty()) {
      DebugLogger.LogError(line);
    }
    // `Catch` and `CatchWithStatus` each clear the other's callback, so the one set last is the
    // one that runs.
    if (onErrorWithStatus_) return onErrorWithStatus_(reply.error, reply.status);
    return onError_(reply.error);
  }

  const QString body = QString::fromUtf8(reply.body);
  const QString success = prefix + "Request completed successfully, response: ";
  isGet ? DebugLogger.Log(success + LoggableBody(Url, body))
        : DebugLogger.LogError(success + QString::number(reply.status));
  if (logsRawResult_) DebugLogger.Log(prefix + "Raw result = " + LoggableBody(Url, body));
  onComplete_(body, reply.status);
}

HttpGetRequest& HttpGetRequest::AddParameter(const QString& name, const QString& value) {
  Parameters.Add({name, value});
  return *this;
}

QString HttpGetRequest::FullUrl() const { return WithQuery(Url, Parameters); }

void HttpGetRequest::Send() const { Dispatch({.url = FullUrl(), .timeout_seconds = 0}); }

HttpPostRequest& HttpPostRequest::AddParameter(const QString& name, const QString& value) {
  Parameters.Add({name, value});
  return *this;
}

void HttpPostRequest::Send(int timeout) const {
  Dispatch({.method = "POST",
            .url = Url,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Encoded(Parameters),
            .timeout_seconds = double(timeout)});
}

HttpPutRequest& HttpPutRequest::SetBody(const QString& json) {
  Body = json;
  return *this;
}

HttpPutRequest& HttpPutRequest::SetIfMatch(const QString& etag) {
  IfMatch = etag;
  return *this;
}

void HttpPutRequest::Send(int timeout) const {
  HttpHeaders headers = {{"Content-Type", "application/json"}};
  // Without a tag the header is left out, and the body is then sent without a condition.
  if (!IfMatch.isEmpty()) headers.push_back({"if-match", IfMatch.toUtf8()});
  Dispatch({.method = "PUT",
            .url = Url,
            .headers = headers,
            .body = Body.toUtf8(),
            .timeout_seconds = double(timeout)});
}

HttpDeleteRequest& HttpDeleteRequest::AddParameter(const QString& name, const QString& value) {
  Parameters.Add({name, value});
  return *this;
}

void HttpDeleteRequest::Send(int timeout) const {
  Dispatch(
      {.method = "DELETE", .url = WithQuery(Url, Parameters), .timeout_seconds = double(timeout)});
}
