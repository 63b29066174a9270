/*
 * Checks how the news viewer fills itself from the database and how long it holds its pictures. A
 * test publishes JSON on the test server, has RemoteMessages read it with CheckNews and waits for
 * the banner count to grow. Show and Hide then decide when a picture is loaded and let go.
 */
#include <QBuffer>
#include <QImage>

#include "backend/firebase_database_client.h"
#include "engine/files.h"
#include "engine/object_list.h"
#include "engine/stored_settings.h"
#include "menu/news/news_element.h"
#include "menu/news/remote_messages.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// The news as the database holds it, read once without a subscription, beside the banners of the
// remote configuration.
class NewsFromTheDatabase : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
  }
  void Publish(const std::string& json) { server_->Admin({"set", "RemoteMessages-V2", json}); }
};

TEST_F(NewsFromTheDatabase, ActiveBannersAreShownAndANodeThatIsNoListClosesTheViewer) {
  Publish(R"([{"ID": "cup", "IsActive": true, "MinVersion": "1.0.0", "MaxVersion": "99.0.0"},
               {"ID": "old", "IsActive": false, "MinVersion": "1.0.0", "MaxVersion": "99.0.0"}])");
  auto* news = scene().Add<RemoteMessages>();
  RunFor(0.1);
  // Banners present before the database is read are counted first, so the tests wait for one more
  // and not for a fixed number.
  const int configured = news->banners()->count();
  news->CheckNews();
  ASSERT_TRUE(RunUntil([&] { return news->banners()->count() == configured + 1; }, 5));
  // The stored ids are split at the commas so that whole ids are compared; a longer id containing
  // cup would not pass.
  EXPECT_TRUE(StoredSettings::GetString("NewsIDs").split(',').contains("cup"));
  EXPECT_FALSE(StoredSettings::GetString("NewsIDs").split(',').contains("old"));

  news->Show();
  RunFor(0.5);
  ASSERT_TRUE(news->shown());
  Publish(R"("no news")");
  news->CheckNews();
  EXPECT_TRUE(RunUntil([&] { return !news->shown(); }, 5));
}

// A banner's picture is large: it loads once the news opens, and goes when it closes.
TEST_F(NewsFromTheDatabase, ABannersPictureIsHeldOnlyWhileTheNewsShows) {
  QBuffer file;
  QImage(8, 4, QImage::Format_RGB32).save(&file, "jpg");
  ReplaceFile(DataFolder::Path("server/storage/RemoteMessages-V2/cup_Phone_EN.jpg"), file.data());
  Publish(R"([{"ID": "cup", "IsActive": true, "MinVersion": "1.0.0", "MaxVersion": "99.0.0"}])");
  auto* news = scene().Add<RemoteMessages>();
  RunFor(0.1);
  const int configured = news->banners()->count();
  news->CheckNews();
  ASSERT_TRUE(RunUntil([&] { return news->banners()->count() == configured + 1; }, 5));
  // The database's banner follows the configured ones, so their count is its index.
  auto* banner = news->banners()->At<NewsElement>(configured);
  // Gives a picture loaded too early the time to show itself; checked at once, the empty image
  // would prove little.
  RunFor(0.5);
  EXPECT_TRUE(banner->image().isNull()) << "the picture loaded before the news opened";

  news->Show();
  ASSERT_TRUE(RunUntil([&] { return !banner->image().isNull(); }, 5));
  EXPECT_FALSE(banner->loading());
  news->Hide();
  // The picture is looked at only after shown() turns false, since Hide may take a while to
  // finish.
  ASSERT_TRUE(RunUntil([&] { return !news->shown(); }, 5));
  EXPECT_TRUE(banner->image().isNull()) << "the closed news kept the picture";
  news->Show();
  EXPECT_TRUE(RunUntil([&] { return !banner->image().isNull(); }, 5));
}

}  // namespace
