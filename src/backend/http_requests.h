#pragma once

#include <optional>

#include "engine/http.h"
#include "engine/instance.h"
#include "engine/json.h"
#include "framework/library/string_key_value_dict.h"

// The body and the status of a reply below 400.
using RequestResult = Callback<const QString&, int>;
// The same with the body as a record, which is absent if the body is empty or unreadable: a
// business status counts whatever its body, and only the caller knows whether it needs a record.
template <class T>
using RequestJsonResult = Callback<const std::optional<T>&, int>;
// No connection, a time-out, or a status of 400 or more.
using RequestError = StringCallback;
// The same with the status, 0 when no whole reply came.
using RequestErrorWithStatus = Callback<const QString&, int>;

// Owns the exchanges of one scene. When the scene goes they still finish, but unheard.
class NetworkinMan : public Component, public Singleton<NetworkinMan> {
  Q_OBJECT

 public:
  Event<> Ending;

 private:
  void OnDestroy() override { Ending.Raise(); }
};

// What the four builders share that does not depend on their type.
class HttpExchange {
 public:
  static constexpr int kDefaultTimeout = 60;

  QString Url;

 protected:
  HttpExchange(const char* name, QString url) : Url(std::move(url)), name_(name) {}

  void Dispatch(const HttpRequest& request) const;

  const char* name_;
  RequestResult onComplete_;
  RequestError onError_;
  RequestErrorWithStatus onErrorWithStatus_;
  VoidCallback onDropped_;
  bool logsRawResult_ = false;
  bool outlivesScene_ = false;

 private:
  void Conclude(const HttpReply& reply, bool isGet) const;
};

// Exactly one of the two callbacks is called, never inside `Send`:
//
//   HttpPostRequest(url).AddParameter("token", token).ThenJson<Reply>(done).Catch(failed).Send();
template <class Builder>
class HttpBuilder : public HttpExchange {
 public:
  Builder& SetUrl(const QString& url) {
    Url = url.trimmed();
    return Self();
  }
  Builder& Then(RequestResult onComplete) {
    onComplete_ = std::move(onComplete);
    logsRawResult_ = false;
    return Self();
  }
  template <class T>
  Builder& ThenJson(RequestJsonResult<T> onComplete) {
    Then({onComplete.owner(), [onComplete](const QString& body, int status) {
            onComplete(FromJsonText<std::optional<T>>(body).value_or(std::nullopt), status);
          }});
    logsRawResult_ = true;
    return Self();
  }
  Builder& Catch(RequestError onError) {
    onError_ = std::move(onError);
    onErrorWithStatus_ = {};
    return Self();
  }
  // In place of `Catch`, for a caller to whom one status means something of its own.
  Builder& CatchWithStatus(RequestErrorWithStatus onError) {
    onErrorWithStatus_ = std::move(onError);
    onError_ = {};
    return Self();
  }
  // Called in place of both callbacks, while the scene that sent the request is being destroyed.
  Builder& IfDropped(VoidCallback onDropped) {
    onDropped_ = std::move(onDropped);
    return Self();
  }
  // Keeps the callbacks across a scene change; they still end with their owners.
  Builder& OutliveScene() {
    outlivesScene_ = true;
    return Self();
  }

 protected:
  using HttpExchange::HttpExchange;

 private:
  Builder& Self() { return static_cast<Builder&>(*this); }
};

class HttpGetRequest : public HttpBuilder<HttpGetRequest> {
 public:
  explicit HttpGetRequest(QString url = {}) : HttpBuilder("HttpGetRequest", std::move(url)) {}

  HttpGetRequest& AddParameter(const QString& name, const QString& value);
  // With the parameters, percent-encoded.
  QString FullUrl() const;
  // Without a time-out.
  void Send() const;

  StringKeyValueDict Parameters;
};

// Sends its parameters as a URL-encoded form.
class HttpPostRequest : public HttpBuilder<HttpPostRequest> {
 public:
  explicit HttpPostRequest(QString url = {}) : HttpBuilder("HttpPostRequest", std::move(url)) {}

  HttpPostRequest& AddParameter(const QString& name, const QString& value);
  void Send(int timeout = kDefaultTimeout) const;

  StringKeyValueDict Parameters;
};

class HttpPutRequest : public HttpBuilder<HttpPutRequest> {
 public:
  explicit HttpPutRequest(QString url = {}) : HttpBuilder("HttpPutRequest", std::move(url)) {}

  HttpPutRequest& SetBody(const QString& json);
  // Sent as "if-match": the server refuses the body with 412 unless the location still holds the
  // value of this tag.
  HttpPutRequest& SetIfMatch(const QString& etag);
  void Send(int timeout = kDefaultTimeout) const;

  QString Body;
  QString IfMatch;
};

// Sends its parameters as the query.
class HttpDeleteRequest : public HttpBuilder<HttpDeleteRequest> {
 public:
  explicit HttpDeleteRequest(QString url = {}) : HttpBuilder("HttpDeleteRequest", std::move(url)) {}

  HttpDeleteRequest& AddParameter(const QString& name, const QString& value);
  void Send(int timeout = kDefaultTimeout) const;

  StringKeyValueDict Parameters;
};
