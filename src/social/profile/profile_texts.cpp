/*
 * Composes the profile's id texts, rates and name check from plain arguments without keeping
 * state; both id texts go through the same grouping.
 */
#include "social/profile/profile_texts.h"

#include <QLocale>

#include "engine/text.h"
#include "framework/profanity/profanity_filter.h"
#include "framework/widgets/input/separated_input_field.h"

namespace ProfileTexts {

QString GroupedId(const QString& playerId) {
  return SeparatedInputField::SeparateString(playerId, 3, "-");
}

QString IdLabel(const QString& playerId, bool arabic) {
  const QString grouped = GroupedId(playerId);
  return arabic ? "رمز اللاعب: " + IsolateNumber(grouped) : "Player ID: " + grouped;
}

QString ShareText(const QString& playerId, bool arabic, const QString& storeLink) {
  const QString grouped = GroupedId(playerId);
  if (arabic) {
    return "قم باضافتي الى قائمة أصدقائك من خلال ادخال الرمز الخاص بي\n" + grouped +
           "\nحمل بلمورا الآن لنلعب!\n" + storeLink;
  }
  return "Add me on Pelmora using my ID\n\"" + grouped +
         "\".\nDownload Pelmora now and let's play!\n" + storeLink;
}

QString WinRate(int wins, int games) {
  // Without this a new player's rate would be zero divided by zero. With 7 wins in 9 games the
  // quotient is 77.777..., shown as "77.78%"; the C locale keeps the decimal point in every
  // language.
  if (games == 0) return "0%";
  const float rate = static_cast<float>(wins) / static_cast<float>(games) * 100.0f;
  return QLocale::c().toString(rate, 'f', 2) + "%";
}

double WinsOverPlayed(int wins, int games) {
  return games >= 1 ? static_cast<double>(wins) / games : 0.0;
}

std::optional<QString> NameRefusal(const QString& name) {
  // The size is in UTF-16 units and includes spaces: "Al" is refused, "Ali" goes on to the
  // profanity check.
  if (name.size() < kShortestName) return "Short-or-Empty";
  if (ProfanityFilter::ContainsProfanity(name)) return "Profanity-Found";
  return std::nullopt;
}

}  // namespace ProfileTexts
