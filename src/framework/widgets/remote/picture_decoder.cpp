/*
 * Chooses between PNG and JPEG by the file's first bytes and holds Qt's reader to that choice,
 * with its own detection off.
 */
#include "framework/widgets/remote/picture_decoder.h"

#include <QBuffer>
#include <QImageReader>

QImage DecodePicture(const QByteArray& bytes) {
  const bool png = bytes.startsWith("\x89PNG");
  if (!png && !bytes.startsWith("\xFF\xD8")) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, png ? "png" : "jpeg");
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(true);
  return reader.read();
}
