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

}  // namespace
