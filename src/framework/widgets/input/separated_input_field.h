#pragma once

#include "framework/library/extensions.h"

namespace SeparatedInputField {

// An id or a code as its field shows it: "123-456-789".
inline QString SeparateString(const QString& text, int cutoffLimit = 3,
                              const QString& separator = "-") {
  return Extensions::SplitBy(text, separator, cutoffLimit);
}

}  // namespace SeparatedInputField
