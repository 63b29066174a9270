// An event stream gives the same events however the network cuts it up.

#include "kits/event_stream_reader.h"
#include "tools/fuzz/fuzz.h"

void Try(std::string_view bytes) {
  const QByteArray stream(bytes.data(), bytes.size());
  const qsizetype piece = 1 + stream.size() % 7;
  EventStreamReader reader;
  QList<EventStreamReader::Message> pieced;
  for (qsizetype at = 0; at < stream.size(); at += piece)
    pieced += reader.Take(stream.mid(at, piece));
  REQUIRE(pieced == EventStreamReader().Take(stream));
}
