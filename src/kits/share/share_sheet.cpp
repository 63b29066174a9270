#include "kits/share/share_sheet.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/main_queue.h"

void ShareSheet::ShareText(const QString& text, const QString& mimeType, Callback<Outcome> answer) {
  last_text = text;
  last_mime_type = mimeType;
  if (scripted) return MainQueue::Answer(answer, *scripted);
  QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::clipboard()
                              : nullptr;
  if (!clipboard) return MainQueue::Answer(answer, Outcome::Failed);
  clipboard->setText(text);
  MainQueue::Answer(answer, Outcome::Copied);
}
