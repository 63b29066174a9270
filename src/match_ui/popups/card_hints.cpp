/*
 * Looks up a card's hint by its value; in complex mode 7 tries "Card-Hint-7-Complex" first, then
 * "Card-Hint-7".
 */
#include "match_ui/popups/card_hints.h"

#include "framework/text/translation.h"

QString CardHint(int value, bool complex) {
  const QString key = QString("Card-Hint-%1").arg(value);
  return Translation::Get(complex && Translation::Has(key + "-Complex") ? key + "-Complex" : key);
}
