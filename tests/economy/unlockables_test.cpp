/*
 * Flattens the shipped unlockables to JSON and checks that each string holding a slash names a
 * picture, an art JSON file or a wav sound.
 */
#include "game/looks/unlockables.h"

#include <QFile>

#include "engine/files.h"
#include "engine/json.h"
#include "tests/support/engine_test.h"

namespace {

TEST(Unlockables, NameOnlyArtAndSoundsThatShip) {
  const Json leaves = ToJson(Unlockables::Shipped()).flatten();
  for (const auto& [path, value] : leaves.items()) {
    const QString name = value.is_string() ? FromJson<QString>(value).value() : QString();
    // Values that aren't strings became an empty name above, so they are skipped here too.
    if (!name.contains('/')) continue;
    EXPECT_TRUE(Content::HasPicture(name) ||
                QFile::exists(Content::Path("art/" + name + ".json")) ||
                QFile::exists(Content::Path("sound/" + name + ".wav")))
        << path << ": " << value;
  }
}

}  // namespace
