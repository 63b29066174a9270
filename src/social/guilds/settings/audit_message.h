#pragma once

#include "framework/text/localized_string.h"

// The line of one audit entry, in both languages, with the names in bold size. Names are escaped
// before they join the markup, so a name shows as typed. The Arabic keeps reading order, the
// player first: "P <phrase> A", so that the one acted on and the one acting never swap sides.
// A type that names no audit type reads as "has do something".
LocalizedString AuditMessage(const QString& auditType, const QString& playerName,
                             const QString& auditerName);
