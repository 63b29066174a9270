
/*
 * Checks how the text that describes a player's avatar, fields parted by #, becomes a picture and
 * a frame. Callbacks note their label and result in calls_, and Outcome() gives them as one line,
 * so each case states which callbacks ran and in what order.
 */
#include <QImage>

#include "backend/firebase_storage_client.h"
#include "engine/files.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

class Avatars : public CloudTest {
 protected:
  // Notes a built-in picture by its name, and any other by its size.
  Cloud::SpriteCallback Named(const QString& label) {
    // Compares pixels with the built-in pictures, so "avatars/3" means that very image, while an
    // uploaded one appears as "256x256".
    return {AppOwner(), [this, label](const QImage& sprite) {
              QString name = QString("%1x%2").arg(sprite.width()).arg(sprite.height());
              for (const char* known : {"avatars/0", "avatars/3", "avatars/default"}) {
                if (sprite == QImage(Content::Picture(known).toLocalFile())) name = known;
              }
              calls_ << label + ' ' + name;
            }};
  }
};

// A leading 1 picks a built-in picture: 99 falls back to the default and -7 to picture 0, but x
// fails. A leading 0 means an upload: its placeholder comes first, and without a usable third
// field a failure follows.
TEST_F(Avatars, AnyTextEndsInAPictureOrAFailure) {
  const std::pair<const char*, const char*> cases[] = {
      {"---", "done avatars/default"},
      {"abc", "done avatars/default"},
      {"1#003#000", "first avatars/3, done avatars/3"},
      {"1#99#000", "first avatars/default, done avatars/default"},
      {"1#-7#000", "first avatars/0, done avatars/0"},
      {"1#x#000", "failed"},
      {"0#3", "first avatars/3, failed"},
      {"0#3#../../x", "first avatars/3, failed"},
  };
  for (const auto& [text, outcome] : cases) {
    Cloud::GetUserAvatar(text, uid_, Named("done"), failed, Named("first"));
    EXPECT_EQ(Outcome(), outcome) << text;
  }
}

TEST_F(Avatars, AnUploadedPictureFollowsItsPlaceholderInALaterFrame) {
  QImage picture(600, 600, QImage::Format_RGB32);
  picture.fill(Qt::red);
  FirebaseStorageClient::UploadImage(uid_ + ".jpg", picture, done, failed);
  ASSERT_TRUE(Outcome().startsWith("done"));

  // The second round finds it in memory, and its text has the odd length of four fields.
  for (const char* text : {"0#3#004", "0#3#004#1"}) {
    Cloud::GetUserAvatar(text, uid_, Named("done"), failed, Named("first"));
    // Read directly after the call: only the placeholder comes inside it, even in the second
    // round, when the picture is in memory.
    EXPECT_EQ(std::exchange(calls_, {}), QStringList{"first avatars/3"});
    EXPECT_EQ(Outcome(), "done 256x256");
  }
  // The full variant skips the thumbnail and gives the uploaded size.
  Cloud::GetFullUserAvatar("0#3#004", uid_, Named("done"));
  EXPECT_EQ(Outcome(), "done 600x600");
}

// The fourth and sixth fields become the two numbers. A missing, too large or negative one turns
// into 0, so "99" and "3" give "0 3". Text without any fields reports 0 0 and also fails.
TEST_F(Avatars, AFrameIndexIsAlwaysInTheCatalogue) {
  const std::pair<const char*, const char*> cases[] = {
      {"---", "done 0 0, failed"}, {"0#2#004", "done 0 0"},        {"0#2#004#5#0#3", "done 5 3"},
      {"0#2#004#5#0", "done 5 0"}, {"0#2#004#99#0#3", "done 0 3"}, {"0#2#004#-1#1#-3", "done 0 0"},
  };
  for (const auto& [text, outcome] : cases) {
    Cloud::GetUserAvatarFrame(text, done, failed);
    EXPECT_EQ(Outcome(), outcome) << text;
  }
}

}  // namespace
