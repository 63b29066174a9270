/*
 * Ties the Subscription a caller holds, which stays the same across reconnections, to a
 * server-side id that is replaced on each connection.
 */
#pragma once

#include <map>

#include "kits/cloud/database_kit.h"

class CloudSocket;

// The realtime database over the local server's socket. Nothing of it is kept on disk.
class DesktopDatabase : public DatabaseKit {
 public:
  explicit DesktopDatabase(CloudSocket& socket);

  void GoOnline() override;
  void Read(const DatabaseQuery& query, KitCallback<DataSnapshot> done) override;
  void Write(const DatabaseWrite& write, KitCallback<> done) override;
  void WriteOnDisconnect(const DatabaseWrite& write) override;
  void CancelOnDisconnect(const QString& path) override;
  Subscription Listen(const DatabaseQuery& query, KitCallback<DataSnapshot> changed) override;
  void StopListening(Subscription listener) override;

 private:
  struct Listener {
    DatabaseQuery query;
    KitCallback<DataSnapshot> changed;
    // Stops the listener when the callback's owner is destroyed; it is disconnected whenever the
    // entry is removed.
    QMetaObject::Connection owner_watch;
    int server_id = 0;  // Its name on the present connection.
    // Empty until the first delivery, so even a null first value is passed on. It survives
    // reconnections, which lets Deliver recognise a repeat.
    std::optional<Json> last_value;
  };

  void Attach(Subscription id);
  void OnConnectionChanged();
  void OnEvent(const Json& event);
  void Deliver(Subscription id, const Json& value);
  void Fail(Subscription id, const QString& error);

  CloudSocket& socket_;
  std::map<Subscription, Listener> listeners_;
  Subscription last_id_ = 0;
};
