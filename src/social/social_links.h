#pragma once

#include <QString>

struct PlayerMiniProfile;

// What the lists and panels of the social feature ask of the screens above them: another player's
// card and the friends section. Each screen installs its answers as it is made; until one is, as
// in a scene without it, a request does nothing.
struct SocialLinks {
  // On the card that a tap opens: the match's during a match, else the menu's.
  static inline void (*ShowCard)(const QString& userId) = [](const QString&) {};
  // From a record in hand, with no read.
  static inline void (*ShowCardOf)(const PlayerMiniProfile&) = [](const PlayerMiniProfile&) {};
  // Only the gifts that can be sent to them.
  static inline void (*ShowCardGifts)(const QString& userId) = [](const QString&) {};
  // On the menu's card, whatever plays.
  static inline void (*ShowMenuCard)(const QString& userId) = [](const QString&) {};
  // The friends section, on its list of friends.
  static inline void (*OpenFriends)() = [] {};
};
