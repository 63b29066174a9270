/*
 * Turns the list of damaged files into one popup: each file name is mapped to a translated line,
 * the lines are joined, and the message waits in the popup queue, whose turn it holds until it
 * closes.
 */
#include "framework/popups/files_set_aside.h"

#include "engine/files.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/pop_up_window.h"
#include "framework/text/translation.h"

namespace {

// What each kept file held, as the player knows it.
QString MessageKeyOf(const QString& file) {
  if (file == "sign_in.json") return "Damaged-Sign-In-Message";
  if (file == "settings.json") return "Damaged-Settings-Message";
  return "Damaged-File-Message";
}

}  // namespace

void TellOfFilesSetAside(QObject* owner) {
  QStringList lines;
  for (const QString& file : TakeFilesSetAside()) {
    const QString line = Translation::GetRaw(MessageKeyOf(file));
    // Files without a text of their own share one, so two of them add a single line.
    if (!lines.contains(line)) lines << line;
  }
  if (lines.isEmpty()) return;
  const auto show = [owner, message = lines.join(QChar('\n'))](Hold turn) {
    TextMessagePopUp(Translation::Get("Damaged-Files-Title"))
        .SetMessage(message)
        .OnSubmit(Translation::Get("Close"))
        .OnClosed({owner, [turn] { turn.Release(); }})
        .Show();
  };
  QueuingManager::Instance()->EnqueueHeld({owner, show});
}
