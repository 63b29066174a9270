#include <QBuffer>

#include "base/catalogue/game_data.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "menu/over_scenes_feed.h"
#include "tests/journeys/launch_fixture.h"

namespace {

// Before anyone has signed in, the event's picture comes from the server's file storage, in the
// language of the game.
TEST_F(LaunchJourney, AnEventsSplashShowsBeforeSignInInItsLanguage) {
  QImage picture(90, 160, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QBuffer file;
  picture.save(&file, "jpg");
  ReplaceFile(DataFolder::Path("host/storage/CustomSplash/Eid_EN.jpg"), file.data());

  GameData::CustomSplash splash;
  splash.StartDate = JDateTime(JDateTime::NowTimestamp().value - 3600'000);
  splash.EndDate = JDateTime(JDateTime::NowTimestamp().value + 3600'000);
  splash.MinVersion = "0.0";
  splash.MaxVersion = "999.0";
  splash.Dimensions = {.id = "Eid", .width = 90, .height = 160};
  StoredSettings::SetString(OverScenesFeed::kSplashKey, ToJsonText(splash));

  Launch();
  Hear([] { return !OverScenesElement::Instance()->customSplashSprite().isNull(); }, "the splash");
  EXPECT_EQ(OverScenesElement::Instance()->customSplashSprite().size(), QSize(90, 160));

  // Once it is over, the plain start shows again.
  splash.EndDate = JDateTime(JDateTime::NowTimestamp().value - 1);
  StoredSettings::SetString(OverScenesFeed::kSplashKey, ToJsonText(splash));
  OverScenesElement::Instance()->SetEventSplash();
  EXPECT_FALSE(OverScenesElement::Instance()->splashShown());
}

}  // namespace
