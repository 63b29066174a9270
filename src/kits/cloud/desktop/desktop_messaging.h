#pragma once

#include "kits/cloud/messaging_kit.h"

class CloudSocket;

// Pushes from the local server, which arrive on its socket while the game runs.
class DesktopMessaging : public MessagingKit {
 public:
  explicit DesktopMessaging(CloudSocket& socket);

  void Register() override;
  void FetchToken(KitCallback<QString> done) override;

 private:
  void AnnounceToken();

  CloudSocket& socket_;
  bool registering_ = false;
  QString token_;
};
