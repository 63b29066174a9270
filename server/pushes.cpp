/*
 * Hands out device tokens and sends JSON messages to attached peers. A device stays attached while
 * the pointer that Attach returned is held, as the list keeps weak ones. Send picks the devices
 * whose peer is the player's and whose token is a key under the player's PlayerInfo/FCM.
 */
#include "server/pushes.h"

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

// Salted, so that a token does not tell which device it is for.
std::string TokenFor(Database& database, const std::string& deviceId) {
  const Path salt = "Private/PushSalt";
  // Made on first use and then kept: a new salt would change every token, and those already
  // registered would match no device.
  if (database.At(salt).is_null()) database.Set(salt, RandomHex());
  // The salt is hashed as dumped JSON, quotes included, so hashing its bare text would change the
  // tokens too.
  return Sha256Hex(database.At(salt).dump() + deviceId);
}

}  // namespace

Pushes::Attachment Pushes::Attach(const std::string& pushToken, Peer& peer) {
  // The device refers to the peer without owning it, so the attachment must be dropped before the
  // peer goes.
  auto device = std::make_shared<Device>(Device{pushToken, peer});
  std::erase_if(devices_, [](const auto& other) { return other.expired(); });
  devices_.push_back(device);
  return device;
}

int Pushes::Send(const std::string& uid, const Json& notification, const Json& data) {
  Json message = {{"event", "push"}, {"data", Json::object()}};
  if (!notification.is_null()) message["notification"] = notification;
  for (const auto& [key, value] : data.items()) {
    // Values reach the client as texts: "a" stays as it is, while 5 becomes "5" and {"b":1} its
    // JSON text.
    message["data"][key] = value.is_string() ? value : Json(value.dump());
  }

  const Json& tokens = database_.At(PlayerNode(uid) + "PlayerInfo/FCM");
  int reached = 0;
  for (const auto& held : devices_) {
    const auto device = held.lock();
    // Whoever knows a device's id can have its token, so the token alone proves nothing.
    if (!device || device->peer.uid != uid || !tokens.contains(device->token)) continue;
    device->peer.Send(message.dump());
    ++reached;
  }
  return reached;
}

void AddPushes(Services& services) {
  services.router.Add("push", [&services](const Request& request) {
    request.RequireMethod("POST");
    if (request.Path() != "token") throw Refusal(kNotFound, "no such operation");
    const std::string deviceId = RequiredText(ParseJson(request.body), "deviceId");
    return Response::Of({{"token", TokenFor(services.database, deviceId)}});
  });
  services.admin.Add("push UID JSON", [&services](const Admin::Arguments& arguments) {
    const Json push = ParseJson(arguments[1]);
    // Either object is enough; a push with neither is refused.
    if (!Child(push, "notification").is_object() && !Child(push, "data").is_object()) {
      throw Refusal(kBadRequest, R"(expected {"notification": {"title", "body"}, "data": {...}})");
    }
    return std::to_string(
        services.pushes.Send(arguments[0], Child(push, "notification"), Child(push, "data")));
  });
}

}  // namespace server
