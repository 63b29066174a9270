#pragma once

#include <QString>
#include <optional>

// What the own profile composes from the player's records: the id as it is shown and shared, the
// win rate, and the client's own checks of a new name. Plain functions, so that they are tested
// without a screen.
namespace ProfileTexts {

constexpr int kPlayerIdLength = 9;
constexpr int kShortestName = 3;
constexpr int kLongestName = 60;
constexpr int kLongestBio = 120;

// "123-456-789".
QString GroupedId(const QString& playerId);
// The id label; the id is kept left to right inside the Arabic line.
QString IdLabel(const QString& playerId, bool arabic);
// What the share sheet gets: an invitation, the id and the store link, one to a line.
QString ShareText(const QString& playerId, bool arabic, const QString& storeLink);

// "77.78%", or "0%" without a game.
QString WinRate(int wins, int games);
// Between 0 and 1.
double WinsOverPlayed(int wins, int games);

// The key of the toast that refuses a name, before the reserved list is asked. The length counts
// the text as typed.
std::optional<QString> NameRefusal(const QString& name);

}  // namespace ProfileTexts
