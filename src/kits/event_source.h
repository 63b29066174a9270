#pragma once

#include <QUrl>
#include <map>

#include "engine/callback.h"
#include "engine/main_queue.h"
#include "engine/routine.h"
#include "kits/event_stream_reader.h"

class QNetworkAccessManager;
class QNetworkReply;

// A stream of server-sent events. Once opened it reconnects by itself, until the server refuses it
// for good or it is closed or destroyed.
class EventSource : public QObject {
 public:
  // Answers with the address of the next attempt, or with an empty one to end the stream.
  using Renewal = std::function<void(Callback<const QUrl&>)>;

  explicit EventSource(QUrl address) : address_(std::move(address)) {}
  ~EventSource() override { Close(); }

  // The handler gets the event's data, through the main queue.
  void On(const QString& event_name, StringCallback handler);
  // For an address that carries a token, which may have expired by the time of a reconnection.
  void RenewAddressWith(Renewal renewal) { renewal_ = std::move(renewal); }

  void Open();
  void Close();

 private:
  void Connect();
  void ReadEvents();
  void OnEnded();
  void Reconnect();
  int Status() const;

  QUrl address_;
  Renewal renewal_;
  std::map<QString, Event<const QString&>> handlers_;
  // A manager opens at most six connections to a host, so a stream that shared one would starve
  // the plain requests. It exists while the stream is open, and owns whatever is under way.
  QNetworkAccessManager* network_ = nullptr;
  QNetworkReply* reply_ = nullptr;
  InFlight first_event_;
  int failures_ = 0;
  EventStreamReader reader_;
};
