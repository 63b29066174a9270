/*
 * Picks by the language at the time of the call; nothing is cached.
 */
#include "framework/text/localized_string.h"

#include "framework/text/language.h"

QString LocalizedString::Current() const { return Language::Pick(English, Arabic); }
