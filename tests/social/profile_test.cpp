/*
 * Checks the texts a player profile shows and how the full-size picture viewer answers the back
 * action. The text tests pass plain values to ProfileTexts and compare exact strings, so spacing
 * and punctuation count. The viewer test moves engine time forward by hand and reads the back lock
 * count before, during and after each slide.
 */
#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/world.h"
#include "framework/panels/back_manager.h"
#include "framework/profanity/profanity_filter.h"
#include "social/profile/full_profile_picture.h"
#include "social/profile/profile_texts.h"
#include "tests/support/engine_test.h"

namespace {

// The expected text and the expected fraction belong to the same pair of counts: 7 wins of 9 games
// must read "77.78%" and give 0.777...
struct WinCase {
  int wins;
  int games;
  const char* rate;
  double share;
};

TEST(ProfileTexts, WinRateReadsTwoDecimalsAndNoGamesAsZero) {
  // No games at all and no wins differ in the text: 0 of 0 reads "0%", while 0 of 3 keeps its
  // decimals as "0.00%". Both give a fraction of 0.
  const WinCase cases[] = {
      {0, 0, "0%", 0.0}, {7, 9, "77.78%", 7.0 / 9}, {5, 5, "100.00%", 1.0}, {0, 3, "0.00%", 0.0}};
  for (const WinCase& c : cases) {
    EXPECT_EQ(ProfileTexts::WinRate(c.wins, c.games), c.rate) << c.wins << "/" << c.games;
    EXPECT_NEAR(ProfileTexts::WinsOverPlayed(c.wins, c.games), c.share, 1e-6);
  }
}

TEST(ProfileTexts, IdIsGroupedInThreesAndKeptLeftToRightInArabic) {
  EXPECT_EQ(ProfileTexts::IdLabel("123456789", false), "Player ID: 123-456-789");
  const QString arabic = ProfileTexts::IdLabel("123456789", true);
  EXPECT_TRUE(arabic.startsWith("رمز اللاعب: "));
  // U+2066 opens a left-to-right isolate and U+2069 closes it. Without the pair, the groups of
  // digits could be laid out in reverse order inside the right-to-left label.
  EXPECT_TRUE(arabic.contains(QChar(0x2066) + QString("123-456-789") + QChar(0x2069)));
}

TEST(ProfileTexts, ShareTextQuotesTheIdInEnglishOnlyAndEndsWithTheLink) {
  const QString link = "https://store.example/pelmora";
  EXPECT_EQ(ProfileTexts::ShareText("123456789", false, link),
            "Add me on Pelmora using my ID\n\"123-456-789\".\n"
            "Download Pelmora now and let's play!\n" +
                link);
  const QStringList arabic = ProfileTexts::ShareText("123456789", true, link).split('\n');
  // Fatal on purpose, as the lines below index up to place 3.
  ASSERT_EQ(arabic.size(), 4);
  EXPECT_EQ(arabic[1], "123-456-789");
  // In reading order: the exclamation mark closes the sentence.
  EXPECT_EQ(arabic[2], "حمل بلمورا الآن لنلعب!");
  EXPECT_EQ(arabic[3], link);
}

TEST(ProfileTexts, NameIsMeasuredAsTypedAndFiltered) {
  ProfanityFilter::Initialize({"badword"});
  EXPECT_EQ(ProfileTexts::NameRefusal(""), "Short-or-Empty");
  EXPECT_EQ(ProfileTexts::NameRefusal("ab"), "Short-or-Empty");
  // Two letters and a blank are three characters.
  EXPECT_EQ(ProfileTexts::NameRefusal("ab "), std::nullopt);
  EXPECT_EQ(ProfileTexts::NameRefusal("the badword king"), "Profanity-Found");
  EXPECT_EQ(ProfileTexts::NameRefusal("<b>Sami</b>"), std::nullopt);
}

class ProfileFullPicture : public EngineTest {
 protected:
  static void PressBack() {
    Device::BackPressed.Raise();
    RunFor(0.05);
  }
  QObject owner_;
  int popupClosed_ = 0;
};

TEST_F(ProfileFullPicture, BackIsIgnoredWhileItSlidesAndThenClosesTheViewerBeforeThePopup) {
  BackManager::Instance();
  // The popup's handler is registered before the viewer is shown, so it lies beneath the viewer's
  // and must get the press only once the viewer is gone.
  BackManager::RegisterBack({&owner_, [this] { ++popupClosed_; }});
  auto* viewer = World::Scene()->Add<FullProfilePicture>();
  viewer->SetBuiltInPicture("avatars/default");

  viewer->Show();
  EXPECT_TRUE(viewer->shown());
  // The offset runs from 1, fully out, to 0, in place.
  EXPECT_DOUBLE_EQ(viewer->offset(), 1);
  EXPECT_EQ(BackManager::CanBackLocker(), 1);
  PressBack();
  EXPECT_TRUE(viewer->shown());
  // PressBack has already used 0.05 s of the slide, so running its whole length again surely ends
  // it.
  RunFor(FullProfilePicture::kShowSeconds);
  EXPECT_DOUBLE_EQ(viewer->offset(), 0);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);

  PressBack();
  EXPECT_EQ(BackManager::CanBackLocker(), 1);
  PressBack();  // Mid-slide: ignored, and the popup stays.
  RunFor(FullProfilePicture::kHideSeconds);
  EXPECT_FALSE(viewer->shown());
  EXPECT_DOUBLE_EQ(viewer->offset(), 1);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_EQ(popupClosed_, 0);
  PressBack();
  EXPECT_EQ(popupClosed_, 1);
}

}  // namespace
