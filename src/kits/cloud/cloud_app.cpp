/*
 * Builds the desktop cloud services, wires them together and holds the server address from which
 * Endpoint makes full addresses.
 */
#include "kits/cloud/cloud_app.h"

#include "engine/main_queue.h"
#include "kits/cloud/desktop/cloud_socket.h"
#include "kits/cloud/desktop/desktop_auth.h"
#include "kits/cloud/desktop/desktop_config.h"
#include "kits/cloud/desktop/desktop_database.h"
#include "kits/cloud/desktop/desktop_messaging.h"
#include "kits/cloud/desktop/desktop_storage.h"
#include "kits/cloud/desktop/server_calls.h"

CloudApp::CloudApp() {
  // Parenting to services_ hands over ownership, so the services are deleted with it.
  const auto own = [this](auto* service) {
    service->setParent(&services_);
    return service;
  };
  auth = own(new DesktopAuth);
  // Order matters: the socket takes the auth service, and the database, config and messaging take
  // the socket.
  socket_ = own(new CloudSocket(*auth));
  database = own(new DesktopDatabase(*socket_));
  storage = own(new DesktopStorage(*auth));
  config = own(new DesktopConfig(*socket_));
  messaging = own(new DesktopMessaging(*socket_));
}

void CloudApp::SetServer(const QUrl& address) {
  server_ = address.toString(QUrl::StripTrailingSlash);
  // Endpoint adds its own slash, so one left here would be doubled.
  if (server_.endsWith('/')) server_.chop(1);
}

QString CloudApp::Endpoint(const QString& path) { return Instance()->server_ + '/' + path; }

void CloudApp::CheckDependencies(KitCallback<QString> done) const {
  MainQueue::Answer(done,
                    KitResult<QString>{server_.isEmpty() ? "UnavailableMissing" : kAvailable});
}

void CloudApp::SetVerbose(bool verbose) { CloudLog().setEnabled(QtInfoMsg, verbose); }

void CloudApp::Dispose() { socket_->Close(); }
