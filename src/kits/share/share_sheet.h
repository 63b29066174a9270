#pragma once

#include <QString>
#include <optional>

#include "engine/callback.h"

// The phone's share sheet, for a plain text. The desktop has none: it puts the text on the
// clipboard instead, and says so through its answer so that the game can tell the player.
class ShareSheet {
 public:
  enum class Outcome { Shared, Copied, Failed };

  // Answers on a later frame.
  static void ShareText(const QString& text, const QString& mimeType, Callback<Outcome> answer);

  // What was last handed over, for tests and the pilot.
  static inline QString last_text;
  static inline QString last_mime_type;
  // A test's answer instead of the clipboard's.
  static inline std::optional<Outcome> scripted;
};
