/*
 * Pins down how an avatar string, with fields parted by #, is read, changed and matched to a
 * frame. The cases cover malformed text as well as complete strings.
 */
#include "base/social/avatar_string.h"

#include "tests/support/engine_test.h"

namespace {

using AvatarStringTest = EngineTest;

// Bad fields fall back one by one: picture 99 becomes the default, -4 becomes 0, and frame 8 reads
// as 0 while its level 3 survives.
TEST_F(AvatarStringTest, ReadsWhateverAnotherPlayerWrote) {
  const struct {
    const char* text;
    const char* picture;
    bool uploaded;
    const char* version;
    int frame;
    int level;
  } cases[] = {
      {"", "avatars/default", false, "", 0, 0},
      {"---", "avatars/default", false, "", 0, 0},
      {"abc", "avatars/default", false, "", 0, 0},
      {"1#3#000", "avatars/3", false, "000", 0, 0},
      {"1#99#000", "avatars/default", false, "000", 0, 0},
      {"1#-4#000#-2#1#-3", "avatars/0", false, "000", 0, 0},
      {"0#002#004#5#0#3", "avatars/2", true, "004", 5, 3},
      {"0#2#004#8#0#3", "avatars/2", true, "004", 0, 3},
      {"0#2#004#5", "avatars/2", true, "004", 0, 0},
      {"0#2", "avatars/2", true, "", 0, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.text);
    const AvatarString avatar(expected.text);
    EXPECT_EQ(avatar.BuiltInAvatar(), expected.picture);
    EXPECT_EQ(avatar.IsUploaded(), expected.uploaded);
    EXPECT_EQ(avatar.Version(), expected.version);
    EXPECT_EQ(avatar.FrameIndex(), expected.frame);
    EXPECT_EQ(avatar.FrameLevel(), expected.level);
  }
}

// The version goes from 004 to 005 and from 999 to 1000, without wrapping. An upload keeps picture
// 4 and ignores the 9, which serves only when the old string has no picture.
TEST_F(AvatarStringTest, APictureChangeCountsUpAndKeepsTheFrame) {
  EXPECT_EQ(AvatarString("0#12#004#5#0#2").WithBuiltIn(3), "1#003#005#5#0#2");
  EXPECT_EQ(AvatarString("1#4#999#6#0#2").WithUpload(9), "0#4#1000#6#0#2");
  EXPECT_EQ(AvatarString("").WithUpload(9), "0#009#000");
  EXPECT_EQ(AvatarString("---").WithBuiltIn(7), "1#007#000");
  EXPECT_EQ(AvatarString("0").WithUpload(2), "0#002#000");
}

TEST_F(AvatarStringTest, AFrameNeedsAPicture) {
  EXPECT_EQ(AvatarString("1#3#000").WithFrame(5, 2), "1#3#000#5#0#2");
  EXPECT_EQ(AvatarString("1#3#000#5#0#2").WithFrame(1, 0), "1#3#000#1#0#0");
  // Without a version field there is nothing to attach a frame to, so the result is empty.
  EXPECT_FALSE(AvatarString("1#3").WithFrame(5, 2));
  EXPECT_TRUE(AvatarString("1#3#000#99#0#2").Wears("Frame_Lantern_7"));
  EXPECT_FALSE(AvatarString("1#3#000").Wears("Frame_Plain_0"));
}

}  // namespace
