#pragma once

#include <QImage>

// Decodes a PNG or JPEG file from outside, turned the way its camera held it. Anything else gives a
// null picture: no other of Qt's decoders gets to see such bytes.
QImage DecodePicture(const QByteArray& bytes);
