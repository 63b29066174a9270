#pragma once

#include <QString>

// How long ago a chat message, an audit entry or a thread was written, in the player's language:
// "about 5 minutes ago". Days, months and years read in English in both languages.
namespace ChatTime {

QString ToTimeAgo(qint64 createdMs, qint64 nowMs, bool arabic);
// From the clock, in the language in force.
QString ToTimeAgo(qint64 createdMs);

}  // namespace ChatTime
