// Avatar strings, which other players write.

#include "base/social/avatar_string.h"
#include "game/looks/unlockables.h"
#include "game/match_statics.h"
#include "tools/fuzz/fuzz.h"

// Frames 0 to 2 exist, so the frame 2 asked for at the end of `Try` is the last valid one.
constexpr int kFrames = 3;

// These two stand in for the app's, which would bring the whole game along.
const Unlockables& Unlockables::Shipped() {
  static const Unlockables cosmetics{.Frames = std::vector<Frame>(kFrames)};
  return cosmetics;
}

const Stats* Unlockables::FindStatsObjectWithIndex(int index, Stats::Type) const {
  // `at` throws for an index outside the frames, and as nothing here catches that, it ends the run
  // as a fault.
  return &Frames.at(index);
}

void Try(std::string_view bytes) {
  const AvatarString avatar(QString::fromUtf8(bytes.data(), bytes.size()));
  // Whatever the text, even an empty one, the getters must give values within range.
  REQUIRE(avatar.FrameIndex() >= 0 && avatar.FrameIndex() < kFrames);
  REQUIRE(avatar.FrameLevel() >= 0 && avatar.Index().value_or(0) >= 0);
  REQUIRE(avatar.BuiltInAvatar().count('/') == 1 && avatar.BuiltInEmblem().count('/') == 1);
  REQUIRE(!avatar.Wears("no such frame"));

  REQUIRE(AvatarString(avatar.WithBuiltIn(5)).Index() == 5);
  const AvatarString uploaded(avatar.WithUpload(5));
  // A new upload has to change the version, even when the avatar was an uploaded one before.
  REQUIRE(uploaded.IsUploaded() && uploaded.Version() != avatar.Version());
  if (const auto framed = avatar.WithFrame(2, 1)) REQUIRE(AvatarString(*framed).FrameIndex() == 2);
}
