#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/text.h"
#include "engine/view/stage.h"
#include "framework/text/language.h"
#include "tests/support/engine_test.h"

namespace {

// Texts that mix symbols, emoji and broken UTF-16, shown by the one label and drawn. Drawn with
// OpenGL (QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi under a display) a shadowed emoji once
// overran the heap.
class LabelTexts : public EngineTest {
 protected:
  LabelTexts() { Language::Set(Language::English); }

  QImage Draw(const QString& text, bool markup, int width, bool wrap, int size) {
    QQmlComponent component(&stage_.qml());
    component.setData(
        "import QtQuick\nimport Pelmora.Framework\n"
        "Label { property string shown; text: shown; shadow: '#ff0000' }",
        {});
    std::unique_ptr<QQuickItem> label(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(label) << component.errorString().toStdString();
    if (!label) return {};
    label->setProperty("markup", markup);
    label->setProperty("wrap", wrap);
    label->setProperty("maxLines", wrap ? 2 : 0);
    label->setProperty("size", size);
    label->setProperty("color", QColor(Qt::white));
    label->setProperty("shown", markup ? "<b>" + EscapeMarkup(text) + "</b> <size=30>x" : text);
    label->setWidth(width);
    label->setParentItem(stage_.canvas());
    for (int frame = 0; frame < 3; ++frame) Engine::Step();
    return stage_.grabWindow();
  }

  Stage stage_{QSize(400, 800)};
};

TEST_F(LabelTexts, SymbolsEmojiAndBrokenPairsAreDrawnWithTheirShadow) {
  const QString texts[] = {
      "▶ -10%",
      "▶\uFE0F",
      "▶\uFE0F▶\uFE0E◀\uFE0F",
      "☺\uFE0F ✔\uFE0F ❤\uFE0F 😀",
      "👍🏽 👋🏿",
      "👨\u200D👩\u200D👧\u200D👦 🏳\uFE0F\u200D🌈",
      "🇸🇦🇬🇧 1\uFE0F\u20E3",
      "لعب ▶ الآن",
      QString("a") + QChar(0xD83D) + "b" + QChar(0xDE00) + "c",
      QString("end") + QChar(0xD83D),
      QString(QChar(0xD83D)) + "\uFE0F\u200D\U0001F3FD",
  };
  for (const QString& text : texts) {
    for (const bool markup : {false, true}) {
      for (const int width : {20, 300}) {
        for (const int size : {12, 60}) {
          SCOPED_TRACE(text.toStdString() + (markup ? " as markup " : " ") + std::to_string(width) +
                       " " + std::to_string(size));
          EXPECT_FALSE(Draw(text, markup, width, width < 100, size).isNull());
        }
      }
    }
  }
}

TEST_F(LabelTexts, TheShadowShowsUnderTheLetters) {
  const QImage drawn = Draw("HHHH", false, 300, false, 60);
  // By how far a pixel's red stands above its green: white letters, their red shadow.
  const auto count = [&](auto seen) {
    int found = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        found += seen(pixel.red(), pixel.green());
      }
    }
    return found;
  };
  EXPECT_GT(count([](int red, int green) { return red > 240 && green > 240; }), 100);
  EXPECT_GT(count([](int red, int green) { return red > 150 && green < 100; }), 20);
}

}  // namespace
