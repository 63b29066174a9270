/*
 * Tests pictures that come from outside the program: from the web, from a storage service, in
 * bundles and from the phone's photo folder. A small HTTP server on this machine answers every
 * request with body_ and counts it in requests_, and generated pictures differ only in width, so a
 * width tells which one arrived and the count tells whether a kept copy was used. Loading goes on
 * in the event loop, so the tests run it until an answer comes, or for a while where none should.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

#include "engine/device.h"
#include "engine/files.h"
#include "framework/library/storage_cache.h"
#include "framework/panels/back_manager.h"
#include "framework/widgets/phone/android_photo_picker_manager.h"
#include "framework/widgets/phone/photo_dialog.h"
#include "framework/widgets/remote/asset_bundle_loader.h"
#include "framework/widgets/remote/texture_view.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "tests/support/engine_test.h"

namespace {

using enum RemoteImageType;

// Pictures are told apart by their width.
QImage Picture(int width) {
  QImage picture(width, 1, QImage::Format_RGB32);
  picture.fill(Qt::red);
  return picture;
}

QByteArray Png(int width) {
  QBuffer file;
  Picture(width).save(&file, "png");
  return file.data();
}

// With a web server that gives `body_` to every request.
class OutsidePictures : public EngineTest {
 protected:
  OutsidePictures() {
    web_.listen(QHostAddress::LocalHost);
    QObject::connect(&web_, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = web_.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        ++requests_;
        socket->write("HTTP/1.0 200 OK\r\n\r\n" + body_);
        // The answer carries no length, so it is the closing of the connection that tells the
        // client the body is complete.
        socket->disconnectFromHost();
      });
    });
  }

  QString Address() const { return QString("http://127.0.0.1:%1/a").arg(web_.serverPort()); }

  QTcpServer web_;
  QByteArray body_ = Png(3);
  int requests_ = 0;
  UIRemoteImage remote_;
};

TEST_F(OutsidePictures, AWebPictureIsDownloadedOnceUnlessItsCopyIsDamaged) {
  const auto loadAfresh = [&] {
    remote_.ResetImage();
    remote_.Set(URL, Address());
    // The second Set comes while the first is loading and must not ask again; the count returned
    // is the total since the test began.
    remote_.Set(URL, Address());
    EXPECT_TRUE(RunUntil([&] { return !remote_.loading(); }));
    EXPECT_EQ(remote_.image().width(), 3);
    return requests_;
  };
  EXPECT_EQ(loadAfresh(), 1);
  EXPECT_EQ(loadAfresh(), 1);
  // The copy is kept under urls/ by the hex SHA-256 of its address. If that naming changes, this
  // write misses the copy and the last count stays at 1.
  const QByteArray hash = QCryptographicHash::hash(Address().toUtf8(), QCryptographicHash::Sha256);
  StorageCache::WriteBytesToFile("damaged", "urls/" + hash.toHex());
  EXPECT_EQ(loadAfresh(), 2);
}

TEST_F(OutsidePictures, ASlowLoadCannotReplaceALaterOne) {
  std::vector<UIRemoteImage::PictureCallback> answers;
  UIRemoteImage::StorageLoader = [&](const QString&, auto answer, auto) {
    answers.push_back(answer);
  };
  remote_.Set(FIREBASE_STORAGE, "old.jpg");
  remote_.Set(FIREBASE_STORAGE, "new.jpg");
  // The newer request is answered first, so the late answer to old.jpg has to be dropped for the
  // width to stay 2.
  answers.at(1)(Picture(2));
  answers.at(0)(Picture(1));
  EXPECT_EQ(remote_.image().width(), 2);
  // The loader is static and its lambda refers to the local answers, so it must not outlive the
  // test.
  UIRemoteImage::StorageLoader = {};
}

TEST_F(OutsidePictures, AnAddressCannotReadALocalFile) {
  ASSERT_TRUE(ReplaceFile(DataFolder::Path("private.png"), Png(5)));
  remote_.Set(URL, QUrl::fromLocalFile(DataFolder::Path("private.png")).toString());
  RunFor(0.2);
  EXPECT_TRUE(remote_.image().isNull());
}

TEST_F(OutsidePictures, ABundleIsCheckedKeptAndTriedAgainAfterAFailure) {
  const QByteArray file = R"({"pictures": {"Splash": ")" + Png(4).toBase64() + "\"}}";
  AssetBundleData data{.android = {Address(), AssetBundleLoader::HashOf(file).toUpper()}};
  const auto load = [&] {
    QString result;
    const auto loaded = [&](AssetBundle bundle) {
      result = QString::number(bundle->value("Splash").width());
    };
    AssetBundleLoader::Load(data, {&scene(), loaded}, {&scene(), [&] { result = "failed"; }});
    EXPECT_TRUE(RunUntil([&] { return !result.isEmpty(); }));
    return result;
  };
  // The space leaves valid JSON but another hash, so the download is refused. The failure is not
  // remembered: the next load makes request 2, and after unloading, the kept copy serves without a
  // request.
  body_ = file + ' ';
  EXPECT_EQ(load(), "failed");
  body_ = file;
  EXPECT_EQ(load(), "4");
  AssetBundleLoader::UnloadBundle(data);
  EXPECT_EQ(load(), "4");
  // No hash at all, and a path that would climb out of its folder if used as a file name. It fails
  // before any request, so the total stays at 2.
  data.android.hash = "../../settings";
  EXPECT_EQ(load(), "failed");
  EXPECT_EQ(requests_, 2);
}

TEST_F(OutsidePictures, EveryWayOutOfThePhotoDialogAnswersOnce) {
  const QString photo = DataFolder::Path("photo.png"), fake = DataFolder::Path("fake.jpg");
  ASSERT_TRUE(ReplaceFile(photo, Png(7)) && ReplaceFile(fake, "<svg/>"));
  AndroidPhotoPickerManager* picker = AndroidPhotoPickerManager::Instance();
  PhotoDialog& dialog = picker->dialog();
  const auto pick = [&](const std::function<void()>& act) {
    QString answers;
    // Both callbacks add to the same text, so a second answer would show as extra characters.
    const auto picked = [&](const QString&, const QImage& image) {
      answers += QString::number(image.width());
    };
    picker->PickImage({picker, picked}, {picker, [&](const QString& error) { answers += error; }});
    EXPECT_EQ(BackManager::CanBackLocker(), 1);
    act();
    RunFor(0.1);
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
    return answers;
  };
  EXPECT_EQ(pick([&] { dialog.Choose(photo); }), "7");
  EXPECT_EQ(pick([&] { dialog.Choose(fake); }), "Failed to load image from path: " + fake);
  EXPECT_EQ(pick([&] { dialog.Choose(""); }), "Image path null");
  EXPECT_EQ(pick([] { Device::BackPressed.Raise(); }), AndroidPhotoPickerManager::kCancelled);

  QStringList chosen;
  // With room for two, a and b fill it and c is turned away. Choosing a again takes it out, which
  // frees the place for d.
  picker->PickMultipleImages(2, {picker, [&](const QStringList& paths) { chosen = paths; }}, {});
  for (const char* path : {"a", "b", "c", "a", "d"}) dialog.Choose(path);
  dialog.Confirm();
  EXPECT_THAT(chosen, testing::ElementsAre("b", "d"));
}

// A phone's album: every photo of the folder and of the folders within it, the newest first, and
// no folder or other file among them.
TEST_F(OutsidePictures, ThePhotoPickerShowsTheFoldersPhotosNewestFirst) {
  const QString album = DataFolder::Path("album");
  const auto put = [&](const QString& name, int hoursAgo) {
    const QString path = album + "/" + name;
    EXPECT_TRUE(ReplaceFile(path, Png(3)));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hoursAgo),
                     QFileDevice::FileModificationTime);
    return QFileInfo(path).absoluteFilePath();
  };
  const QString old = put("old.png", 5), fresh = put("trip/beach.jpg", 1), mid = put("b.jpeg", 3);
  ASSERT_TRUE(ReplaceFile(album + "/notes.txt", "words"));
  PhotoDialog& dialog = AndroidPhotoPickerManager::Instance()->dialog();
  dialog.ShowFolder(album);
  EXPECT_THAT(dialog.photos(), testing::ElementsAre(fresh, mid, old));
  EXPECT_FALSE(dialog.failed());

  dialog.ShowFolder(album + "/none yet");
  EXPECT_TRUE(dialog.photos().isEmpty());
  EXPECT_FALSE(dialog.failed()) << "an album that is not there yet is only empty";
  dialog.ShowFolder(album + "/notes.txt");
  EXPECT_TRUE(dialog.failed());
}

class PictureView : public EngineTest {};

// A full-screen view with no picture, as on a splash that has no event, would otherwise paint a
// screenful of nothing and hold it twice, as the painting and as its texture.
TEST_F(PictureView, HoldsAPaintingOnlyWhileItHasAPicture) {
  TextureView view;
  view.setSize({400, 800});
  EXPECT_EQ(view.textureSize(), QSize(1, 1));

  view.set_image(Picture(40));
  EXPECT_GE(view.textureSize().width(), 200);
  // The painting follows the shape of the 400 by 800 view, not that of the 40 by 1 picture.
  EXPECT_EQ(view.textureSize().height(), 2 * view.textureSize().width());

  view.set_image({});
  EXPECT_EQ(view.textureSize(), QSize(1, 1));
}

}  // namespace
