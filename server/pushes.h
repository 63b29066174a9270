#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/base/json.h"

namespace server {

class Database;
class Peer;
struct Services;

// Push messages, delivered over the database sockets of the devices that a player has registered.
class Pushes {
 public:
  // Dropping it ends the delivery.
  using Attachment = std::shared_ptr<void>;

  explicit Pushes(const Database& database) : database_(database) {}

  [[nodiscard]] Attachment Attach(const std::string& pushToken, Peer& peer);

  // `notification` is {"title", "body"} or null. Returns the number of devices reached.
  int Send(const std::string& uid, const Json& notification, const Json& data);

 private:
  struct Device {
    std::string token;
    Peer& peer;
  };

  const Database& database_;
  std::vector<std::weak_ptr<Device>> devices_;
};

void AddPushes(Services& services);

}  // namespace server
