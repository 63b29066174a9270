#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <deque>

#include "engine/main_queue.h"

// A web server that the test answers by hand, for the replies that the real one never gives.
class ScriptedServer {
 public:
  struct Request {
    void Reply(int status, const QByteArray& reply = {}) const {
      Write("HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nConnection: close\r\n\r\n" +
            reply);
      socket->disconnectFromHost();
    }
    void BeginStream() const {
      Write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n");
    }
    void Write(const QByteArray& bytes) const { socket->write(bytes); }

    QByteArray line;  // Such as "GET /a?b=1".
    QByteArray head;
    QByteArray body;
    QTcpSocket* socket;
  };

  ScriptedServer() {
    listener_.listen(QHostAddress::LocalHost);
    // Connections that came together are announced once, and a request may be in before its
    // socket is taken.
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(socket); });
        if (socket->bytesAvailable() > 0) Read(socket);
      }
    });
  }
  ~ScriptedServer() { InFlight::patience_seconds = patience_; }

  QString Address(const QString& path = {}) const {
    return QString("http://127.0.0.1:%1/").arg(listener_.serverPort()) + path;
  }

  std::deque<Request> requests;

 private:
  void Read(QTcpSocket* socket) {
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QString head = bytes.first(end);
    const QRegularExpression length("(?i)content-length: (\\d+)");
    if (bytes.size() - end - 4 < length.match(head).captured(1).toInt()) return;
    socket->readAll();
    requests.push_back(
        {bytes.first(bytes.indexOf(" HTTP/")), bytes.first(end), bytes.sliced(end + 4), socket});
  }

  QTcpServer listener_;
  // The clock must not wait for a reply that only the test can give.
  const double patience_ = std::exchange(InFlight::patience_seconds, 0);
};
