#pragma once

#include <map>

#include "engine/record.h"
#include "kits/kit_result.h"

using PushData = std::map<QString, QString>;

struct PushMessage {
  struct Notification {
    QString title;
    QString body;
    RECORD(Notification, title, body)
  };

  std::optional<Notification> notification;
  PushData data;
  RECORD(PushMessage, notification, data)
};

// Push messages. The token addresses this device; never log it.
class MessagingKit : public QObject {
 public:
  // Registers the device in the background; `TokenReceived` tells when that has worked.
  virtual void Register() = 0;
  virtual void FetchToken(KitCallback<QString> done) = 0;

  Event<const QString&> TokenReceived;
  Event<const PushMessage&> MessageReceived;
};
