#pragma once

#include <QUrl>

#include "engine/instance.h"
#include "kits/kit_result.h"

class AuthKit;
class CloudSocket;
class ConfigKit;
class DatabaseKit;
class MessagingKit;
class StorageKit;

// The cloud backend's kit: its services and the address of the server behind them. It starts with
// the desktop implementations, which speak docs/protocol.md; a test may put its own in their place.
class CloudApp : public Component, public SingletonPersistant<CloudApp> {
  Q_OBJECT

 public:
  static constexpr auto kAvailable = "Available";

  CloudApp();

  void SetServer(const QUrl& address);
  // `Endpoint("db/")` is "http://127.0.0.1:40123/db/".
  static QString Endpoint(const QString& path);

  // Completes with `kAvailable`, or with the name of what is wrong.
  void CheckDependencies(KitCallback<QString> done) const;
  // Whether the database and the storage also log what goes well.
  void SetVerbose(bool verbose);
  // Ends the connection for good.
  void Dispose();

  AuthKit* auth;
  DatabaseKit* database;
  StorageKit* storage;
  ConfigKit* config;
  MessagingKit* messaging;

 private:
  void OnDestroy() override { Dispose(); }

  QString server_;
  CloudSocket* socket_;
  // Apart from the component's own children, which are components.
  QObject services_;
};
