#pragma once

#include <map>

#include "engine/json.h"
#include "engine/main_queue.h"
#include "kits/kit_result.h"

class AuthKit;
class QWebSocket;

// The one socket that the database, the pushes and the configuration share. Once opened it keeps
// reconnecting, and it tells the server who is signed in before it lets any request pass.
class CloudSocket : public QObject {
 public:
  explicit CloudSocket(AuthKit& auth);

  // Connects now, unless it is connected, on its way or closed for good.
  void Open();
  // Cancels what is unanswered, and never connects again.
  void Close();
  bool IsConnected() const { return connected_; }

  // Completes with the reply's data. A request waits for one attempt to connect and faults if that
  // fails; one that a broken connection left unanswered is sent once more.
  void Request(Json request, KitCallback<Json> done);
  // For what lasts only as long as the present connection, which must exist. It is forgotten
  // without an answer if the connection breaks. Returns the request's id.
  int Tell(Json request, KitCallback<Json> done = {});

  Event<bool> ConnectionChanged;
  Event<const Json&> EventReceived;

 private:
  enum class State { Waiting, Connecting, Authenticating, Ready, Closed };

  struct Exchange {
    Json request;
    KitCallback<Json> done;
    bool outlives_connection = false;
    int times_sent = 0;
    bool on_the_wire = false;
    InFlight flight;
  };

  int Enqueue(Exchange exchange);
  void Authenticate();
  void BecomeReady(const QString& token);
  void Flush();
  void OnFrame(const QString& text);
  void Handle(const Json& frame);
  void OnLost();
  void DropConnection();

  AuthKit& auth_;
  State state_ = State::Waiting;
  bool connected_ = false;
  // One per attempt. It owns that attempt's queued work, so nothing of an older one gets through.
  QWebSocket* connection_ = nullptr;
  InFlight handshake_;
  RoutineHandle timer_;
  int failures_ = 0;
  int authentications_ = 0;
  int last_id_ = 0;
  std::map<int, Exchange> unanswered_;
  // A listener's request is still on its way until its first value has come.
  std::map<int, InFlight> first_values_;
};
