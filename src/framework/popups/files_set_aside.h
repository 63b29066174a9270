#pragma once

#include <QObject>

// Tells the player, in one message in the popup queue's turn, which of the files that the app
// keeps were damaged and set aside since it last told them; nothing when none was.
void TellOfFilesSetAside(QObject* owner);
