#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <memory>

// The network between a client and its server, for a test to spoil. Requests are known by a text
// in their first line, such as "GET /socket".
class Gateway : public QTcpServer {
 public:
  explicit Gateway(const QUrl& server) : server_(server) { listen(QHostAddress::LocalHost); }

  QUrl Address() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

  // A request that holds this text has its connection cut.
  QByteArray cut;
  // One that holds this is kept back until `Release`, with all that follows it on its connection.
  QByteArray held;
  // While this is set, what the client sends is lost.
  bool deaf = false;
  // All that the client has sent.
  QByteArray sent;

  // Whether a request is being kept back.
  bool Holding() const { return !waiting_.empty(); }

  void Release() {
    held.clear();
    for (const auto& pass : std::exchange(waiting_, {})) pass();
  }

 private:
  void incomingConnection(qintptr descriptor) override {
    auto* client = new QTcpSocket(this);
    auto* server = new QTcpSocket(client);
    client->setSocketDescriptor(descriptor);
    server->connectToHost(server_.host(), server_.port());
    connect(server, &QTcpSocket::readyRead, client, [=] { client->write(server->readAll()); });
    connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
    // Once a connection is held, what it sends later, such as the rest of a request, waits too.
    auto holding = std::make_shared<bool>(false);
    connect(client, &QTcpSocket::readyRead, server, [=, this] {
      const QByteArray bytes = client->readAll();
      sent += bytes;
      if (deaf) return;
      const auto holds = [&](const QByteArray& text) {
        return text.size() && bytes.contains(text);
      };
      if (holds(cut)) {
        client->abort();
      } else if (*holding || holds(held)) {
        *holding = true;
        waiting_.push_back([=] {
          *holding = false;
          server->write(bytes);
        });
      } else {
        server->write(bytes);
      }
    });
  }

  QUrl server_;
  std::vector<std::function<void()>> waiting_;
};
