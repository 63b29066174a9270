/*
 * Declares file storage that borrows an AuthKit, which must outlive it, to send transfers as the
 * present user.
 */
#pragma once

#include "engine/http.h"
#include "kits/cloud/storage_kit.h"

class AuthKit;

// The local server's file storage.
class DesktopStorage : public StorageKit {
 public:
  explicit DesktopStorage(AuthKit& auth) : auth_(auth) {}

  void Download(const QString& path, qint64 max_bytes, KitCallback<QByteArray> done) override;
  void Upload(const QString& path, const QByteArray& bytes, KitCallback<QString> done) override;

 private:
  void SendAsUser(HttpRequest request, Callback<const HttpReply&> done);

  AuthKit& auth_;
};
