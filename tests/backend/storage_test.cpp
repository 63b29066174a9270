/*
 * Covers the way of a file from upload through the server to the disk cache, the pictures held in
 * memory and the remote pictures that views show. Tests either use the backend's own server or
 * replace the storage kit with a script that records each path asked for, which tells a download
 * from a cached answer. Timing separates the two caches: a picture in memory is delivered inside
 * the call, one from disk or server only after RunFor(). What is held in memory depends on who
 * still shows a picture, and is trimmed on a scene change or when ViewsGivenBack is raised.
 */
#include <QBuffer>
#include <QDirIterator>

#include "backend/firebase_auth_client.h"
#include "backend/firebase_storage_client.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "engine/scenes.h"
#include "engine/view/given_back.h"
#include "framework/library/storage_cache.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/storage_kit.h"
#include "tests/backend/backend_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Storage = FirebaseStorageClient;
using State = Storage::DownloadState;

namespace {

// Answers every download with `bytes`, and notes what was asked for.
struct ScriptedStorage : StorageKit {
  void Download(const QString& path, qint64, KitCallback<QByteArray> done) override {
    asked << path;
    // Copies the bytes as they are now and answers through the main queue, so a test can change
    // them later without touching a download already asked for.
    MainQueue::Answer(done, KitResult<QByteArray>{bytes});
  }
  void Upload(const QString&, const QByteArray&, KitCallback<QString>) override {}

  QByteArray bytes = "bytes";
  QStringList asked;
};

class StorageTest : public BackendTest {
 protected:
  // Signing in is part of the set-up because storage refuses a player who is signed out, as two
  // tests below check.
  void SetUp() override {
    StartBackend();
    SignInAsGuest();
  }

  // Must come after the start in SetUp(); from here on the real server is no longer asked for
  // files.
  void UseScript() { CloudApp::Instance()->storage = &script_; }
  void GetBytes(const QString& path, const QString& version) {
    Storage::GetBytesFromLocation(path, version, bytes_.Receiver(), failures_.Receiver<State>());
  }
  void GetSprite(const QString& path, const QString& version) {
    Storage::GetSpriteFromLocation(path, version, sprites_.Receiver(), failures_.Receiver<State>());
  }
  // Searches the whole data folder and not just the cache, so a file that slipped out of the cache
  // into the folder above is found too.
  static QStringList CacheFiles() {
    const QDir folder(DataFolder::Path());
    QStringList files;
    for (QDirIterator it(folder.path(), {"*.ab"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      files << folder.relativeFilePath(it.next());
    }
    return files;
  }

  ScriptedStorage script_;
  Heard<QByteArray> bytes_;
  Heard<QImage> sprites_;
  Heard<State> failures_;
};

TEST_F(StorageTest, AnUploadedPictureComesBackAsAThumbnailAndThenFromTheCaches) {
  const QString name = FirebaseAuthClient::Instance()->CurrentUser->uid + ".jpg";
  QImage picture(600, 600, QImage::Format_RGB32);
  picture.fill(Qt::red);
  Heard<QString> stored;
  Storage::UploadImage(name, picture, stored.Receiver(), {});
  RunFor(0.2);
  EXPECT_THAT(stored, ElementsAre("Thumbs/" + name));

  const QString thumbnail = "Thumbs/thumbs/thumb@256_" + name;
  GetSprite(thumbnail, "1");
  // Nothing is in memory yet, so the call itself brings no picture.
  EXPECT_THAT(sprites_, IsEmpty());
  RunFor(0.2);
  EXPECT_EQ(sprites_.at(0).size(), QSize(256, 256));

  server_.reset();
  Relaunch();
  GetSprite(thumbnail, "1");
  // The version is part of what is looked up: with the server gone, version 1 comes from the disk
  // while version 2 has to fail.
  GetSprite(thumbnail, "2");
  RunFor(0.2);
  EXPECT_EQ(sprites_.size(), 2);
  EXPECT_THAT(failures_, ElementsAre(State::DownloadFailed));

  // Empties the disk only. The next call is answered at once, without RunFor(), from the picture
  // still in memory.
  StorageCache::ClearCache();
  GetSprite(thumbnail, "1");
  EXPECT_EQ(sprites_.size(), 3);
  EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(StorageTest, FilesGoUpAndRefusalsAreReported) {
  const QString uid = FirebaseAuthClient::Instance()->CurrentUser->uid;
  const QString file = DataFolder::Path("game.log");
  ReplaceFile(file, "a line");
  Heard<QString> stored;
  Calls refused;
  // The space and the # must survive the trip, since the location is reported back unchanged.
  const QString location = "PlayersLogs/" + uid + "/a b#1.log";
  Storage::PutFileAtLocation(location, file, stored.Receiver(), refused.Receiver());
  // The first of three refusals: a file that does not exist, then empty contents, then a folder
  // this player may not write to.
  Storage::PutFileAtLocation(location, file + ".none", stored.Receiver(), refused.Receiver());
  Storage::PutBytesAtLocation(location, {}, stored.Receiver(), refused.Receiver());
  Storage::PutBytesAtLocation("Badges/B.jpg", "x", stored.Receiver(), refused.Receiver());
  RunFor(0.2);
  EXPECT_THAT(stored, ElementsAre(location));
  EXPECT_EQ(refused.count, 3);

  FirebaseAuthClient::Instance()->SignOut();
  GetBytes("Badges/B.jpg", "");
  RunFor(0.2);
  EXPECT_THAT(failures_, ElementsAre(State::AccessDenied));
}

TEST_F(StorageTest, OnlyAFileDownloadMayExceedTheSizeLimit) {
  const QByteArray large(Storage::MaxAlloweddSize + 1, 'x');
  // Placed straight into the server's folder, one byte over the limit. Reading it into memory
  // fails, while saving it to a file works.
  ReplaceFile(DataFolder::Path("server/storage/Badges/Large.bin"), large);
  Heard<QString> saved;
  GetBytes("Badges/Large.bin", "");
  Storage::GetFileFromLocation("Badges/Large.bin", DataFolder::Path("copy"), saved.Receiver(), {});
  RunFor(0.2);
  EXPECT_THAT(failures_, ElementsAre(State::DownloadFailed));
  EXPECT_TRUE(ReadFile(saved.at(0)) == large);
}

TEST_F(StorageTest, CallersShareOneDownloadAndAnEmptyCacheFileIsIgnored) {
  UseScript();
  // An empty file under the very name that version 003 uses must not pass for a cached copy.
  StorageCache::WriteBytesToFile({}, "Badges/B#003.jpg");
  GetBytes("Badges/B.jpg", "003");
  // Another version of a path already being fetched joins that download. Both callers get the
  // bytes, but only the first one's version is written to disk.
  GetBytes("Badges/B.jpg", "004");
  RunFor(0.2);
  // This third answer comes from the cache, as the path was asked for just once.
  GetBytes("Badges/B.jpg", "003");
  RunFor(0.2);
  EXPECT_THAT(bytes_, ElementsAre("bytes", "bytes", "bytes"));
  EXPECT_THAT(script_.asked, ElementsAre("Badges/B.jpg"));
  EXPECT_THAT(CacheFiles(), ElementsAre("cache/Badges/B#003.ab"));
}

TEST_F(StorageTest, APictureThatNothingShowsLeavesMemoryWithTheSceneAndComesBackFromTheDisk) {
  UseScript();
  QBuffer file;
  QImage(5, 5, QImage::Format_RGB32).save(&file, "png");
  script_.bytes = file.data();
  GetSprite("Badges/Shown.png", "1");
  GetSprite("Badges/Gone.png", "1");
  RunFor(0.2);
  // The copy shares its pixels with the picture in memory, and this is what counts as being shown.
  // Clearing the list below matters as much, since it would keep the other picture alive too.
  const QImage shown = sprites_.at(0);
  sprites_.clear();

  Scenes::Load(SceneId::Main);
  RunFor(0.2);
  GetSprite("Badges/Shown.png", "1");
  GetSprite("Badges/Gone.png", "1");
  // Only a picture in memory answers inside the call.
  EXPECT_EQ(sprites_.size(), 1);
  RunFor(0.2);
  EXPECT_EQ(sprites_.size(), 2);
  EXPECT_THAT(failures_, IsEmpty());
  // No path was asked for twice, so the picture that left memory came back from the disk.
  EXPECT_THAT(script_.asked, ElementsAre("Badges/Shown.png", "Badges/Gone.png"));
}

// Once closed screens have given their views back, the pictures that nothing shows go, but for
// those used last, within a small bound.
TEST_F(StorageTest, ClosedScreensLeaveTheLastUnshownPicturesInMemoryAndNoMore) {
  UseScript();
  QBuffer file;
  // 0.7 MB each, decoded: one fits the bound, two do not.
  QImage(420, 420, QImage::Format_RGB32).save(&file, "png");
  script_.bytes = file.data();
  for (const char* path : {"Badges/Shown.png", "Badges/Older.png", "Badges/Last.png"}) {
    GetSprite(path, "1");
    // Each picture arrives before the next is requested, which fixes the order of use: Shown,
    // Older, Last.
    RunFor(0.2);
  }
  const QImage shown = sprites_.at(0);
  sprites_.clear();
  // Forgets the first downloads, so that an entry at the end could only mean a second one.
  script_.asked.clear();

  ViewsGivenBack.Raise();
  for (const char* path : {"Badges/Shown.png", "Badges/Older.png", "Badges/Last.png"}) {
    GetSprite(path, "1");
  }
  EXPECT_EQ(sprites_.size(), 2) << "only the shown one and the last one answer from memory";
  RunFor(0.2);
  EXPECT_EQ(sprites_.size(), 3);
  EXPECT_THAT(failures_, IsEmpty());
  EXPECT_THAT(script_.asked, IsEmpty()) << "the older one comes back from the disk";
}

// A remote picture that no item shows any more, as a row that went off or a closed screen's, goes
// once the views are given back, and loads again for the next item that shows it. One that no
// item has watched stays, as another part of a view may read it.
TEST_F(StorageTest, ARemotePictureThatNoItemShowsGoesWithTheViewsAndComesBackWhenOneDoes) {
  QBuffer file;
  QImage(7, 5, QImage::Format_RGB32).save(&file, "png");
  ReplaceFile(DataFolder::Path("server/storage/Badges/Seven.png"), file.data());
  UIRemoteImage watched, read_elsewhere;
  QObject row;
  // The item's "remote" property tells which picture it shows. Watch() alone does not keep one:
  // when the property points elsewhere, the watched picture may go.
  row.setProperty("remote", QVariant::fromValue<QObject*>(&watched));
  watched.Watch(&row);
  watched.SetStoragePath("Badges/Seven.png");
  read_elsewhere.SetStoragePath("Badges/Seven.png");
  RunFor(0.2);
  ASSERT_EQ(watched.image().size(), QSize(7, 5));
  ViewsGivenBack.Raise();
  EXPECT_FALSE(watched.image().isNull()) << "a picture that an item shows went";

  // Recycled, the row shows another picture.
  row.setProperty("remote", QVariant::fromValue<QObject*>(&read_elsewhere));
  ViewsGivenBack.Raise();
  EXPECT_TRUE(watched.image().isNull());
  // A picture that was let go reports loading again, just as before its first arrival.
  EXPECT_TRUE(watched.loading());
  EXPECT_EQ(read_elsewhere.image().size(), QSize(7, 5));

  QObject again;
  again.setProperty("remote", QVariant::fromValue<QObject*>(&watched));
  // A new watcher is enough to bring the picture back; the path need not be set again.
  watched.Watch(&again);
  RunFor(0.2);
  EXPECT_EQ(watched.image().size(), QSize(7, 5));
  EXPECT_FALSE(watched.loading());
}

TEST_F(StorageTest, WhatIsNoPictureFailsAndIsNotKept) {
  UseScript();
  GetSprite("Badges/B.jpg", "1");
  RunFor(0.2);
  // The first answer, the text "bytes", is no picture and gives DownloadFailed. Now the answer is
  // empty and gives InvalidUrl, which also proves that the second call asked the storage again.
  script_.bytes.clear();
  GetSprite("Badges/B.jpg", "1");
  RunFor(0.2);
  EXPECT_THAT(failures_, ElementsAre(State::DownloadFailed, State::InvalidUrl));
  EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(StorageTest, NamesFromOutsideCannotLeaveTheCache) {
  UseScript();
  // Both the path and the version end up in a file name, so steps upwards, absolute paths and
  // either kind of slash in the version are refused before anything is downloaded.
  const std::pair<QString, QString> cases[] = {{"../escaped.jpg", ""},
                                               {"A/../../escaped.jpg", ""},
                                               {DataFolder::Path("escaped.jpg"), ""},
                                               {"A/B.jpg", "/../../../escaped"},
                                               {"A/B.jpg", "1/2"},
                                               {"A/B.jpg", "1\\2"},
                                               {"", ""}};
  for (const auto& [path, version] : cases) GetBytes(path, version);
  // Writing to the cache directly has to refuse such a name as well, not only the download.
  StorageCache::WriteBytesToFile("bytes", "../escaped.jpg");
  RunFor(0.2);
  EXPECT_EQ(failures_, std::vector(std::size(cases), State::InvalidUrl));
  EXPECT_THAT(script_.asked, IsEmpty());
  EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(StorageTest, AStoragePictureShowsForASignedInPlayerOnly) {
  QImage picture(7, 5, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QBuffer file;
  picture.save(&file, "png");
  // One for each, since a picture that has come once is kept.
  ReplaceFile(DataFolder::Path("server/storage/Badges/Seven.png"), file.data());
  ReplaceFile(DataFolder::Path("server/storage/Badges/Other.png"), file.data());
  UIRemoteImage shown, missing, signed_out;
  shown.SetStoragePath("Badges/Seven.png");
  missing.SetStoragePath("Badges/None.png");
  RunFor(0.2);
  EXPECT_EQ(shown.image().size(), QSize(7, 5));
  EXPECT_FALSE(shown.loading());
  // A picture that cannot be had raises no error here; it just stays in the loading state.
  EXPECT_TRUE(missing.loading());

  // The file does exist on the server, so only the missing sign-in can keep the next picture from
  // showing.
  FirebaseAuthClient::Instance()->SignOut();
  signed_out.SetStoragePath("Badges/Other.png");
  RunFor(0.2);
  EXPECT_TRUE(signed_out.loading());
  EXPECT_TRUE(signed_out.image().isNull());
}

}  // namespace
