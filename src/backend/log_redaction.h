#pragma once

#include <QString>

// Players upload their logs, so what goes into them passes through here first.

// Masks the push token in a location, an address or a message that quotes one.
QString WithoutPushToken(QString text);
// Also leaves out the query, which may carry the ID token.
QString LoggableUrl(const QString& url);
// Withholds a player's private data altogether, and masks members that are named like a token.
QString LoggableBody(const QString& url, QString body);
