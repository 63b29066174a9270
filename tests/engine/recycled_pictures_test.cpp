#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/view/art_textures.h"
#include "engine/view/stage.h"
#include "tests/support/engine_test.h"

namespace {

// A list that recycles its rows hands each row's picture one player's art after another's.
class FriendsPerfPictures : public EngineTest {
 protected:
  Stage stage_{QSize(400, 800)};
};

TEST_F(FriendsPerfPictures, ArtTakenUpAgainAfterItWasDrawnIsNotDecodedAgain) {
  QQmlComponent component(&stage_.qml());
  component.setData("import QtQuick\nimport Pelmora.Engine\nPicture { width: 44; height: 44 }", {});
  const std::unique_ptr<QQuickItem> picture(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_TRUE(picture) << component.errorString().toStdString();
  picture->setParentItem(stage_.canvas());

  const QStringList names = {"avatars/0", "avatars/1", "avatars/2"};
  const int before = ArtTextures::Decodes();
  for (int round = 0; round < 4; ++round) {
    for (const QString& name : names) {
      picture->setProperty("name", name);
      // Drawn, so that the pixels have gone to the graphics and only the texture holds them.
      ASSERT_FALSE(stage_.grabWindow().isNull());
      ASSERT_EQ(picture->property("status").toInt(), 1) << name.toStdString();  // Image.Ready
    }
  }
  EXPECT_EQ(ArtTextures::Decodes() - before, names.size());
}

// A large picture, too large to be kept decoded beside its texture, that a second screen shows
// after the first has drawn it: taking it up must not decode the file again on the main thread.
TEST_F(FriendsPerfPictures, ALargePictureShownAgainIsNotDecodedAgain) {
  const auto show = [&] {
    QQmlComponent component(&stage_.qml());
    component.setData(
        "import QtQuick\nimport Pelmora.Engine\n"
        "Picture { name: 'themes/normal/ground'; width: 1500; height: 1500 }",
        {});
    std::unique_ptr<QQuickItem> picture(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(picture) << component.errorString().toStdString();
    if (!picture) return picture;
    picture->setParentItem(stage_.canvas());
    // It loads on a worker thread.
    QElapsedTimer waited;
    waited.start();
    while (picture->property("status").toInt() != 1 && waited.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    EXPECT_EQ(picture->property("status").toInt(), 1);  // Image.Ready
    EXPECT_FALSE(stage_.grabWindow().isNull());
    return picture;
  };
  const int before = ArtTextures::Decodes();
  const auto first = show();
  const auto second = show();
  EXPECT_EQ(ArtTextures::Decodes() - before, 1);
}

}  // namespace
