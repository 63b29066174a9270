/*
 * Opens the file anew for each entry, so none stays open between calls.
 */
#include "kits/journal.h"

#include <QFile>

#include "engine/clock.h"
#include "engine/files.h"

void AppendToJournal(const QString& file_name, const Json& entry) {
  if (!DataFolder::IsOpen()) return;
  Json line = {{"time", Clock::UnixMs()}};
  // An entry with a `time` of its own replaces the clock's.
  line.update(entry);
  QFile file(DataFolder::Path(file_name));
  if (file.open(QIODevice::Append)) file.write(JsonText(line).toUtf8() + '\n');
}
