/*
 * Dresses 300 tables of bots from the shipped content and checks each look against the lists it
 * was drawn from. The random generator has a fixed seed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "server/base/files.h"
#include "server/base/json.h"
#include "server/rooms/room_settings.h"

namespace server {
namespace {

// Finds the content folder from the running binary, not the working directory: /a/bin/test gives
// /a/content. It relies on Linux's /proc.
std::filesystem::path ShippedContent() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

bool Lists(const Json& list, const Json& entry) {
  return std::ranges::find(list, entry) != list.end();
}

// A bot's name, face and character go together, a man's or a woman's, and no two bots at a table
// share any of them.
TEST(BotWardrobe, NameFaceAndCharacterGoTogetherAndNoTwoBotsShareThem) {
  const std::filesystem::path content = ShippedContent();
  const BotWardrobe wardrobe(content);
  const Json names = ParseJson(ReadFile(content / "data/bot_names.json").value());
  const Json fits = ParseJson(ReadFile(content / "data/bot_looks.json").value());
  std::mt19937_64 random(3);
  for (int table = 0; table < 300; ++table) {
    std::set<std::string> named, characters;
    std::set<int> faces;
    for (const BotLook& look : wardrobe.Dress(random)) {
      // A name that is missing gives the list's size as its place. The assertion stops there,
      // because the parity below would mean nothing.
      const auto place = std::ranges::find(names, Json(look.name)) - names.begin();
      ASSERT_LT(place, std::ssize(names)) << look.name;
      // The name list alternates, men at even places and women at odd ones.
      const bool woman = place % 2 != 0;
      EXPECT_TRUE(Lists(Child(fits, woman ? "WomenFaces" : "MenFaces"), look.avatarIndex))
          << look.name << " " << look.avatarIndex;
      EXPECT_TRUE(Lists(Child(fits, woman ? "WomenCharacters" : "MenCharacters"), look.characterId))
          << look.name << " " << look.characterId;
      named.insert(look.name);
      faces.insert(look.avatarIndex);
      characters.insert(look.characterId);
    }
    // Sets drop duplicates, so four entries mean four different bots.
    EXPECT_EQ(named.size(), 4u);
    EXPECT_EQ(faces.size(), 4u);
    EXPECT_EQ(characters.size(), 4u);
  }
}

}  // namespace
}  // namespace server
