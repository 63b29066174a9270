#pragma once

#include <QRegularExpression>

// Whether it has the shape of an e-mail address. Only the mail server knows if it is one.
inline bool IsMailAddress(const QString& text) {
  static const QRegularExpression shape(R"(\A[^@\s]+@[^@\s.]+(\.[^@\s.]+)*\z)");
  return shape.match(text).hasMatch();
}
