#pragma once

#include <QStringList>

// Takes the bytes of a stream of server-sent events apart, in whatever pieces they arrive.
class EventStreamReader {
 public:
  struct Message {
    bool operator==(const Message&) const = default;

    QString name;
    QString data;
  };

  // The events that these bytes complete.
  QList<Message> Take(const QByteArray& bytes);

 private:
  void TakeField(const QByteArray& line);

  QByteArray unread_;
  QString name_;
  QStringList data_lines_;
};
