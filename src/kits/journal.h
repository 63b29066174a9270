#pragma once

#include "engine/json.h"

// Appends `entry`, with the time in front, as one line of a file in the data folder. This is where
// the desktop shows what a phone would have sent away. Without a data folder nothing is kept.
void AppendToJournal(const QString& file_name, const Json& entry);
