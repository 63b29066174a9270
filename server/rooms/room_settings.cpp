/*
 * Turns join options into a room's settings, tests later joiners against them, and dresses the
 * bots. `From` keeps the options whole, because `Matches`, `Admits` and `IsPrivate` read them
 * again by key. The wardrobe reads its lists once, when built; `Dress` then only draws from them,
 * with the caller's random generator.
 */
#include "server/rooms/room_settings.h"

#include <algorithm>

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"

namespace server {
namespace {

constexpr int kNewPlayerSegment = 1;
constexpr int kBuiltInAvatars = 24;
constexpr std::array kMatchedOptions = {"logic", "LobbyType", "IsComplexMode", "TierId",
                                        "OnlineVersion"};

// A file that yields nothing counts as an empty list.
Json ReadList(const std::filesystem::path& file) {
  return ParseJson(ReadFile(file).value_or("[]"));
}

// The draw wraps round: 7 in a list of 5 gives entry 2. The null is static because a reference to
// it is returned.
const Json& At(const Json& list, std::uint64_t draw) {
  static const Json none;
  return list.is_array() && !list.empty() ? list[draw % list.size()] : none;
}

}  // namespace

RoomSettings RoomSettings::From(const Json& options) {
  using enum LobbyType;
  // The default, -1, equals none of the types and so ends in the refusal, as 2 and 3 do.
  const auto number = Integer(options, "LobbyType", -1);
  for (const LobbyType type : {Friendly, Competitive, QuickMode}) {
    if (number != static_cast<int>(type)) continue;
    return {options, type, Flag(options, "IsComplexMode"),
            type != Friendly && Integer(options, "Segment") == kNewPlayerSegment};
  }
  throw Refusal(kBadRequest, "unknown lobby type");
}

bool RoomSettings::Matches(const Json& wanted) const {
  return !IsPrivate() && std::ranges::all_of(kMatchedOptions, [&](const char* key) {
    // An option left null in the request rules out no room.
    return Child(wanted, key).is_null() || Child(wanted, key) == Child(options, key);
  });
}

bool RoomSettings::Admits(const Json& joiner) const {
  if (!IsPrivate()) return true;
  const std::string password = Text(options, "Password");
  // Without the first test, an empty password would equal an empty one.
  return !password.empty() && SameSecret(password, Text(joiner, "Password"));
}

bool RoomSettings::IsPrivate() const {
  return lobbyType == LobbyType::Friendly && !Flag(options, "IsPublic");
}

BotWardrobe::BotWardrobe(const std::filesystem::path& contentFolder)
    : names_(ReadList(contentFolder / "data/bot_names.json")),
      cosmetics_(ReadList(contentFolder / "data/unlockables.json")),
      fits_(ReadList(contentFolder / "data/bot_looks.json")) {}

std::array<BotLook, rules::kSeats> BotWardrobe::Dress(std::mt19937_64& random) const {
  const auto any = [&](const char* kind) {
    return Text(At(Child(cosmetics_, kind), random()), "Id");
  };
  // The names take turns, a man's and a woman's; the faces and characters that go with each are
  // listed apart. Each of the two keeps its own place in each list, so that no two bots look alike.
  const auto fitting = [&](const char* men, const char* women, bool woman) -> const Json& {
    return Child(fits_, woman ? women : men);
  };
  // Halved, so that the steps added below cannot overflow and upset the remainders.
  std::array<std::uint64_t, 2> face = {random() >> 1, random() >> 1};
  std::array<std::uint64_t, 2> character = {random() >> 1, random() >> 1};
  std::vector<std::string> worn;
  // The lists of what fits hold ids, the catalogue's list holds the characters themselves.
  const auto unworn = [&](const Json& list, std::uint64_t& place) {
    std::string id;
    // Tries each entry once at most; if all are worn, the last one tried is worn again. An empty
    // list still gets one try.
    for (size_t tries = 0; tries < std::max<size_t>(list.size(), 1); ++tries) {
      const Json& entry = At(list, ++place);
      id = entry.is_string() ? entry.get<std::string>() : Text(entry, "Id");
      if (std::ranges::find(worn, id) == worn.end()) break;
    }
    worn.push_back(id);
    return id;
  };
  std::array<BotLook, rules::kSeats> looks;
  std::uint64_t person = random() >> 1;
  for (BotLook& look : looks) {
    // Steps of 1 to 6, so the four bots span at most 18 places: their fallback avatars, out of 24,
    // differ, and so do their places in a list of 19 names or more.
    person += 1 + random() % (kBuiltInAvatars / rules::kSeats);
    const std::uint64_t place = names_.empty() ? person : person % names_.size();
    const Json& name = At(names_, place);
    // Even places hold men's names, odd ones women's; the flag also picks which counter moves on.
    const bool woman = place % 2 != 0;
    const Json& faces = fitting("MenFaces", "WomenFaces", woman);
    const Json& characters = fitting("MenCharacters", "WomenCharacters", woman);
    const Json& shownFace = At(faces, ++face[woman]);
    look = {
        shownFace.is_number_integer() ? shownFace.get<int>()
                                      : static_cast<int>(person % kBuiltInAvatars),
        name.is_string() ? name : "",
        unworn(characters.empty() ? Child(cosmetics_, "Characters") : characters, character[woman]),
        any("Cardbacks"), any("MarbleSets")};
  }
  return looks;
}

}  // namespace server
