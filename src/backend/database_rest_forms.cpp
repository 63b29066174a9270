// The database client's operations over REST and server-sent events.

#include "backend/database_call.h"
#include "backend/database_forms.h"
#include "backend/database_live_read.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_db_utils.h"
#include "backend/http_requests.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"

namespace {

using Client = FirebaseDatabaseClient;
using Wording = DatabaseCall::Wording;
using TextHandler = std::function<void(const QString&)>;

constexpr auto kRest = DatabaseCall::Transport::Rest;
// `Send` takes only this status for success, so a completed request with, say, 204 is reported as
// a failure.
constexpr int kOk = 200;
constexpr auto kNoToken = "Failed to get user token.";
constexpr auto kSubscribing = "Subscribing to value changes at DB location: {0}.";

AuthKit& Auth() { return *CloudApp::Instance()->auth; }

// A location with the parameters of its query.
struct Target {
  // The token, if there is one, comes first.
  QString Address(const QString& token) const {
    HttpGetRequest request(Client::GetDatabaseUri(location));
    if (!token.isEmpty()) request.AddParameter("auth", token);
    for (const auto& [name, value] : parameters) request.AddParameter(name, value);
    return request.FullUrl();
  }

  QString location;
  StringKeyValueDict parameters;
};

// Goes on with a fresh token, or with none for a call that needs none.
void WithToken(const DatabaseCall& call, TextHandler proceed, std::function<void()> failed = {}) {
  // A public call goes on at once with a null token, which `Address` then leaves out.
  if (!call.mustBeAuthenticated) return proceed({});
  Auth().FetchToken(true, {Client::Instance(), [=](const KitResult<QString>& token) {
                             if (token.Completed()) return proceed(token.value);
                             // `failed` takes the place of the standard outcome and does not add
                             // to it, so whoever passes it must tell the caller, as `FollowStream`
                             // does through `noToken`.
                             failed ? failed() : call.FailOutcome(kNoToken);
                           }});
}

// The kit's requests survive a scene change, so these must too: a feature cannot know which
// transport it got, and a live read would miss a change for good.
//
// `onChanged`, if given, hears of a conditional write that the server refused because the location
// had changed.
template <class Request>
void Send(const DatabaseCall& call, Request request, QObject* owner, TextHandler onOk,
          VoidCallback onChanged = {}) {
  const auto completed = [=](const QString& body, int status) {
    if (status != kOk) {
      return call.FailOutcome("Other Error. ResponseCode={1}", QString::number(status));
    }
    call.LogOutcome("Request completed successfully.");
    onOk(body);
  };
  const auto failed = [=](const QString& error, int status) {
    constexpr int kPreconditionFailed = 412;
    // Only for a request whose caller gave `onChanged`, and then the failure callback is not
    // called. For the others a 412 is an ordinary request error.
    if (onChanged && status == kPreconditionFailed) {
      call.LogOutcome("The location has changed since it was read.");
      return onChanged();
    }
    call.FailOutcome("Request error=: {1}.", error);
  };
  // Both handlers belong to `owner`: the client for single requests, the read itself for the
  // requests of a live read, whose handlers use it.
  request.OutliveScene().Then({owner, completed}).CatchWithStatus({owner, failed}).Send();
}

// The database answers an empty location with the text "null" and status 200, not with an error.
// That text and an empty body both become a null string, which the decoders take for an absent
// record; "{}" or "0" pass unchanged.
QString NullIfEmptyLocation(const QString& body) {
  return body.isEmpty() || body == "null" ? QString() : body;
}

void Get(const DatabaseCall& call, const Target& target, TextHandler onBody) {
  WithToken(call, [=](const QString& token) {
    Send(call, HttpGetRequest(target.Address(token)), Client::Instance(), onBody);
  });
}

void ReadJson(const DatabaseCall& call, const Target& target, StringCallback receiver) {
  call.Log("Sending a Get request for data at location: {0}.");
  Get(call, target, [=](const QString& body) { receiver(NullIfEmptyLocation(body)); });
}

void Put(const DatabaseCall& call, const QString& json, VoidCallback onSuccess,
         const QString& ifMatch = {}, VoidCallback onChanged = {}) {
  call.Log("Calling {1} at location {0}...", call.name);
  WithToken(call, [=](const QString& token) {
    HttpPutRequest request(Target{call.location}.Address(token));
    request.SetBody(json).SetIfMatch(ifMatch);
    Send(call, request, Client::Instance(), [=](const QString&) { onSuccess(); }, onChanged);
  });
}

std::shared_ptr<EventSource> MakeStream(const Target& target, const QString& token) {
  const auto stream = FirebaseDBUtils::Subscribe(target.Address(token));
  if (token.isEmpty()) return stream;
  // A token expires while a stream may run for long, so the stream can ask for its address again
  // with a fresh one.
  stream->RenewAddressWith([target, token](Callback<const QUrl&> renewed) {
    Auth().FetchToken(true, {renewed.owner(), [=](const KitResult<QString>& fresh) {
                               if (!Auth().CurrentUser()) return renewed({});
                               // Without a network the attempt fails anyway, and another follows.
                               renewed(target.Address(fresh.Completed() ? fresh.value : token));
                             }});
  });
  return stream;
}

// An event only says that something changed; the location is then read whole.
void ReadAgain(const DatabaseCall& call, const Target& target, LiveRead* read,
               TextHandler deliver) {
  const auto get = [=](const QString& token) {
    // Numbered after the token has come, just before sending, so the numbers follow the order in
    // which the requests go out.
    const int request = read->NumberRequest();
    // A failed request is reported to the caller but leaves the stream open, so the next event
    // reads again.
    Send(call, HttpGetRequest(target.Address(token)), read, [=](const QString& body) {
      // A reply that a later one has overtaken is dropped, so an older state cannot follow a newer
      // one.
      if (read->AcceptReply(request)) deliver(NullIfEmptyLocation(body));
    });
  };
  if (!call.mustBeAuthenticated) return get({});
  // The answer belongs to the read and not to the client, because `get` uses the read.
  Auth().FetchToken(false, {read, [=](const KitResult<QString>& token) {
                              token.Completed() ? get(token.value) : call.FailOutcome(kNoToken);
                            }});
}

void FollowStream(const DatabaseCall& call, const Target& target, LiveRead* read,
                  TextHandler deliver, std::function<void()> noToken) {
  // The token may come after the read has ended, when `read` must no longer be used, so both
  // branches ask `alive` first.
  const Weak<LiveRead> alive(read);
  const auto open = [=](const QString& token) {
    if (!alive) return;
    read->stream = MakeStream(target, token);
    // Both events are treated alike, because their own data is ignored and the location is fetched
    // again.
    for (const char* event : {"put", "patch"}) {
      read->stream->On(event,
                       {read, [=](const QString&) { ReadAgain(call, target, read, deliver); }});
    }
    // Opened last, so that the handlers are in place for the first event. The server begins a
    // stream with a put of the current value, and that brings the first delivery; no separate
    // first read is made.
    read->stream->Open();
  };
  WithToken(call, open, [=] {
    if (!alive) return;
    // No stream was opened, so nothing would be delivered; the read ends before the caller is
    // told.
    read->Destroy();
    noToken();
  });
}

// How the query reads in REST, where a limit needs an order.
StringKeyValueDict ParametersOf(const DatabaseQuery& query) {
  using Order = DatabaseQuery::Order;
  StringKeyValueDict parameters;
  if (!query.Selects()) return parameters;
  QString order = "$priority";
  if (query.order == Order::Key) order = "$key";
  if (query.order == Order::Child) order = query.child;
  // REST wants the order as a JSON string, hence the quotes. A query ordered by the child "Score"
  // with a `limitToLast` of 5 gives orderBy="Score" and limitToLast=5.
  parameters.Add({"orderBy", '"' + order + '"'});
  if (query.limitToFirst) parameters.Add({"limitToFirst", QString::number(*query.limitToFirst)});
  if (query.limitToLast) parameters.Add({"limitToLast", QString::number(*query.limitToLast)});
  return parameters;
}

void ReadRaw(const DatabaseQuery& query, StringCallback receiver, VoidCallback onFailed,
             bool signedIn) {
  const DatabaseCall call("GetRawDataFromLocationRequest", query.path, onFailed, signedIn);
  call.Run(kRest, DatabaseCall::kReading,
           [=] { ReadJson(call, {query.path, ParametersOf(query)}, receiver); });
}

void ReadRecord(const DatabaseQuery& query, StringCallback decode, StringCallback onFailed,
                bool signedIn) {
  const DatabaseCall call("GetDataFromLocationRequest", query.path, onFailed, signedIn);
  Wording wording = DatabaseCall::kReading;
  wording.failsWithLogLine = true;
  call.Run(kRest, wording, [=] { ReadJson(call, {query.path, ParametersOf(query)}, decode); });
}

void Follow(const DatabaseCall& call, const DatabaseQuery& query, LiveKind kind, LiveRead* read) {
  const Target target{query.path, ParametersOf(query)};
  if (kind != LiveKind::List) {
    call.Log(kSubscribing);
    const auto deliver = [read](const QString& json) { read->Deliver(json); };
    return FollowStream(call, target, read, deliver, [call] { call.FailOutcome(kNoToken); });
  }
  const auto deliver = [read](const QString& json) {
    const auto parent = json.isNull() ? Json() : ParseJson(json);
    // What is not JSON goes on as it is, for the receiver to reject.
    parent ? read->DeliverList({.value = *parent}) : read->Deliver(json);
  };
  // A list asks for the player's token whether or not it needs one.
  DatabaseCall signedIn = call;
  // Set on a copy, as `call` is const. The copy goes on into the stream's handlers, so the later
  // reads send the token too.
  signedIn.mustBeAuthenticated = true;
  // Without a token a list only tells its caller, while a record goes through `FailOutcome`, which
  // puts the operation's name before the text.
  FollowStream(signedIn, target, read, deliver, [call] { call.Fail(kNoToken); });
}

void ReadValue(const QString& location, StringCallback decode, VoidCallback onFailed,
               bool signedIn) {
  const DatabaseCall call("GetValueRequest", location, onFailed, signedIn);
  call.Run(kRest, DatabaseCall::kAsking, [=] {
    Get(call, {location}, [=](const QString& body) {
      if (!NullIfEmptyLocation(body).isNull()) return decode(body);
      // An empty location is a failure here although the request succeeded. The log line reads
      // ":GetValueRequest : Failed to cast loaded data, Exception: the location is empty."
      CastFailure("GetValueRequest", onFailed)("the location is empty");
    });
  });
}

void CheckExists(const QString& location, Callback<bool, const QString&> onSuccess,
                 VoidCallback onFailed, bool signedIn) {
  const DatabaseCall call("CheckIfReferenceExistsRequest", location, onFailed, signedIn);
  call.Run(kRest, DatabaseCall::kAsking, [=] {
    call.Log("Calling GetValueAsync at location {0}...");
    // The body goes on as it came, so an absent location gives `false` together with the text
    // "null".
    Get(call, {location},
        [=](const QString& body) { onSuccess(!NullIfEmptyLocation(body).isNull(), body); });
  });
}

void WriteJson(const QString& location, const QString& json, VoidCallback onSuccess,
               VoidCallback onFailed, bool signedIn, const QString& ifMatch,
               VoidCallback onChanged) {
  const DatabaseCall call("SetRawJsonDataToLocationRequest", location, onFailed, signedIn);
  // Only an empty text is refused here. Unlike the kit's form, this one does not parse the text,
  // so malformed JSON is sent and the server has to reject it.
  call.Run(
      kRest, DatabaseCall::kWritingJson, [=] { Put(call, json, onSuccess, ifMatch, onChanged); },
      !json.isEmpty());
}

void SetValue(const QString& location, const DatabaseValue& value, VoidCallback onSuccess,
              VoidCallback onFailed, bool signedIn) {
  const DatabaseCall call("SetValueRequest", location, onFailed, signedIn);
  // A null value is sent as an empty object, which the database keeps as no data at all.
  const QString json = value.json.is_null() ? "{}" : JsonText(value.json);
  call.Run(kRest, DatabaseCall::kPlain, [=] { Put(call, json, onSuccess); });
}

void Remove(const QString& location, VoidCallback onSuccess, VoidCallback onFailed, bool signedIn) {
  const DatabaseCall call("RemoveDataFromLocationWebRequest", location, onFailed, signedIn);
  call.Run(kRest, DatabaseCall::kAsking, [=] {
    call.Log("Calling RemoveDataFromLocationWebRequest at location {0}...");
    WithToken(call, [=](const QString& token) {
      Send(call, HttpDeleteRequest(Target{location}.Address(token)), Client::Instance(),
           [=](const QString&) { onSuccess(); });
    });
  });
}

}  // namespace

// Filled by position, in the order of the fields in `DatabaseForms`.
const DatabaseForms kRestForms{ReadRaw,   ReadRecord, ReadValue, CheckExists,
                               WriteJson, SetValue,   Remove,    Follow};
