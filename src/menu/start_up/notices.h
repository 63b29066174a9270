#pragma once

#include "framework/popups/pop_up_window.h"

// A message with the one button "Close", not yet shown.
TextMessagePopUp Notice(const QString& title, const QString& message);
// The same for the texts "<key>-Title" and "<key>-Message".
TextMessagePopUp KeyedNotice(const QString& key);

// Queues the announcement of a maintenance, if one is due for this version.
void CheckScheduledMaintenance(QObject* owner);
