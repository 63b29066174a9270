/*
 * Shows the title art on a stage, hides it and shows it again, watching the source of its
 * pictures, which must be empty while it is hidden.
 */
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/view/stage.h"
#include "tests/support/engine_test.h"

namespace {

QStringList Sources(const QQuickItem& art) {
  QStringList sources;
  for (const QQuickItem* child : art.childItems()) {
    // Goes by class name, as Qt keeps the image class private.
    if (child->inherits("QQuickImage")) sources << child->property("source").toString();
  }
  return sources;
}

// The loading screen's art stays made all through a match, hidden: it must not hold its textures.
class TitleArt : public EngineTest {
 protected:
  Stage stage_{QSize(400, 800)};
};

TEST_F(TitleArt, LetsGoOfItsPicturesWhileHiddenAndTakesThemUpAgain) {
  QQmlComponent component(&stage_.qml());
  component.setData(
      "import QtQuick\nimport Pelmora.Framework\nTitleArt { width: 400; height: 800 }", {});
  const std::unique_ptr<QQuickItem> art(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_TRUE(art) << component.errorString().toStdString();
  art->setParentItem(stage_.canvas());
  ASSERT_EQ(Sources(*art).size(), 5);
  EXPECT_FALSE(Sources(*art).contains(""));

  // Hides the parent, not the art: visibility passes down to children, which is why setParentItem
  // is needed above.
  stage_.canvas()->setVisible(false);
  // The five images remain, only without a source.
  EXPECT_EQ(Sources(*art), QStringList(5, ""));

  stage_.canvas()->setVisible(true);
  EXPECT_FALSE(Sources(*art).contains(""));
}

}  // namespace
