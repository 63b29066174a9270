/*
 * Serves the settings stored under one database node and lets an admin command set them key by
 * key; each request reads the node anew.
 */
#include "server/remote_config.h"

#include "server/services.h"

namespace server {

Json RemoteConfig(const Database& database) {
  const Json& values = database.At(kRemoteConfigNode);
  // Before the first key is set the node is no object, and clients get {}.
  return values.is_object() ? values : Json::object();
}

void AddRemoteConfig(Services& services) {
  services.router.Add("config", [&services](const Request& request) {
    request.RequireMethod("GET");
    return Response::Of(RemoteConfig(services.database));
  });
  services.admin.Add("config KEY VALUE", [&services](const Admin::Arguments& arguments) {
    services.database.Set(Path(kRemoteConfigNode) / arguments[0], arguments[1]);
    return "ok";
  });
}

}  // namespace server
