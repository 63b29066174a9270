#pragma once

#include <QStringView>

// The fixed parts that the word filter's patterns are put together from.
namespace profanity {

// Anything but a Latin or Arabic letter or digit.
inline constexpr QStringView Separator =
    uR"([^a-zA-Z0-9\x{0600}-\x{06FF}\x{0750}-\x{077F}\x{FB50}-\x{FC3F}\x{FE70}-\x{FEFC}])";
inline constexpr QStringView SeparatorNoSpace =
    uR"([^a-zA-Z0-9\x{0600}-\x{06FF}\x{0750}-\x{077F}\x{FB50}-\x{FC3F}\x{FE70}-\x{FEFC}\s])";

inline constexpr QStringView StartBoundary = uR"((?<![\p{L}\p{N}\p{M}]))";
inline constexpr QStringView EndBoundary = uR"((?![\p{L}\p{N}\p{M}]))";
inline constexpr QStringView LatinStart = u"(?<![a-zA-Z0-9])";
inline constexpr QStringView LatinEnd = u"(?![a-zA-Z0-9])";
inline constexpr QStringView WordBoundary = uR"(\b)";

inline constexpr QStringView ArabicPrefix = u"(?:(?:ها|[وف])?[بكل]?(?:ال|ل)?)";
inline constexpr QStringView ArabicSuffix = u"(?:ها|هم|كم|نا|ك)?";
inline constexpr QStringView EnglishSuffix = u"(?:s|es|ed|er|ers|ing|y)?";

}  // namespace profanity
