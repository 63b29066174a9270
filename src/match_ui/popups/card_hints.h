#pragma once

#include <QString>

// What a card of this value does, in the current language.
QString CardHint(int value, bool complex);
