/*
 * Cuts the stream into lines, collects their fields and gives out a message at a blank line.
 * Between calls, `unread_` holds an unfinished line, while `name_` and `data_lines_` hold an
 * unfinished event.
 */
#include "kits/event_stream_reader.h"

QList<EventStreamReader::Message> EventStreamReader::Take(const QByteArray& bytes) {
  unread_ += bytes;
  if (!bytes.contains('\n')) return {};
  QByteArrayList lines = unread_.split('\n');
  unread_ = lines.takeLast();

  QList<Message> messages;
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) {
      TakeField(line);
      continue;
    }
    // The lines "data: a" and "data: b" make one message, "a\nb". An event without data is
    // dropped, and its name with it.
    if (!data_lines_.isEmpty()) {
      messages.append({name_.isEmpty() ? "message" : name_, data_lines_.join('\n')});
    }
    name_.clear();
    data_lines_.clear();
  }
  return messages;
}

void EventStreamReader::TakeField(const QByteArray& line) {
  // A line that starts with a colon gets an empty field name and is ignored.
  const qsizetype colon = line.indexOf(':');
  const QByteArray field = colon < 0 ? line : line.first(colon);
  QByteArray value = colon < 0 ? QByteArray() : line.sliced(colon + 1);
  if (value.startsWith(' ')) value.remove(0, 1);
  if (field == "event") name_ = QString::fromUtf8(value);
  if (field == "data") data_lines_.append(QString::fromUtf8(value));
}
