/*
 * Gets a push token for this device over HTTP, tells it to the server on each new connection and
 * passes on pushes that arrive as socket events. Register also works offline: it sets
 * registering_, and the ConnectionChanged handler fetches the token later.
 */
#include "kits/cloud/desktop/desktop_messaging.h"

#include "kits/cloud/desktop/cloud_socket.h"
#include "kits/cloud/desktop/server_calls.h"
#include "kits/installation.h"

DesktopMessaging::DesktopMessaging(CloudSocket& socket) : socket_(socket) {
  socket.ConnectionChanged.Subscribe(this, [this](bool connected) {
    // A start without a network gets its token once the server is back.
    if (connected && registering_ && token_.isEmpty()) FetchToken({});
    AnnounceToken();
  });
  socket.EventReceived.Subscribe(this, [this](const Json& event) {
    if (TextMember(event, "event") != "push") return;
    if (const auto message = FromJson<PushMessage>(event)) MessageReceived.Raise(*message);
  });
}

void DesktopMessaging::Register() {
  registering_ = true;
  // On a connection that already stands no ConnectionChanged will follow, so the token is fetched
  // here.
  if (socket_.IsConnected()) FetchToken({});
  socket_.Open();
}

void DesktopMessaging::FetchToken(KitCallback<QString> done) {
  if (!token_.isEmpty()) return MainQueue::Answer(done, KitResult<QString>{token_});
  const auto answer = [this, done](const HttpReply& reply) {
    const QString token = TextMember(ParseJson(reply.body).value_or(Json()), "token");
    if (token.isEmpty()) return done(KitResult<QString>::Fault(FailureText(reply)));
    // Two fetches can overlap. If the second brings the same token, it is not announced again, but
    // its own caller is still answered.
    if (std::exchange(token_, token) != token) {
      AnnounceToken();
      TokenReceived.Raise(token);
    }
    done({token});
  };
  Http::Send(JsonPost("push/token", {{"deviceId", ToJson(Installation::DeviceId())}}),
             {this, answer});
}

void DesktopMessaging::AnnounceToken() {
  // Tell needs a present connection. A token that arrives offline is announced by the next
  // ConnectionChanged.
  if (token_.isEmpty() || !socket_.IsConnected()) return;
  socket_.Tell({{"op", "push-token"}, {"token", ToJson(token_)}});
}
