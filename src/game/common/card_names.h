#pragma once

#include <array>
#include <string_view>

// The cards' names by value, in both languages, as the missions and the challenges write them.
namespace common {

struct CardWords {
  std::string_view english;
  std::string_view arabic;
};

// One card, as in "Play the Seven Card": from the Ace (1) to the King (13).
inline constexpr std::array<CardWords, 13> kCardNames = {{
    {"Ace", "القص"},
    {"Two", "الاثنان"},
    {"Three", "الثلاث"},
    {"Four", "الاربعة"},
    {"Five", "الخمسة"},
    {"Sixe", "الستة"},
    {"Seven", "السبعة"},
    {"Eight", "الثمنية"},
    {"Nine", "التسعة"},
    {"Ten", "العشرة"},
    {"Jack", "الشب"},
    {"Queen", "البنت"},
    {"King", "الشيخ"},
}};

// Many of one card, as a challenge's title: "Sevens".
inline constexpr std::array<CardWords, 13> kCardNamesPlural = {{
    {"Aces", "القصوص"},
    {"Twos", "الثنينات"},
    {"Threes", "الثلاثات"},
    {"Fours", "الاربعات"},
    {"Fives", "الخمسات"},
    {"Sixes", "الستات"},
    {"Sevens", "السبعات"},
    {"Eights", "الثمنيات"},
    {"Nines", "التسعات"},
    {"Tens", "العشرات"},
    {"Jacks", "الشباب"},
    {"Queens", "البنات"},
    {"Kings", "الشيوخ"},
}};

// A card value's words, or none for a value that is no card.
constexpr const CardWords* CardNameOf(int value, bool plural = false) {
  if (value < 1 || value > int(kCardNames.size())) return nullptr;
  return plural ? &kCardNamesPlural[value - 1] : &kCardNames[value - 1];
}

}  // namespace common
