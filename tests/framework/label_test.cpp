#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>

#include "engine/text.h"
#include "engine/view/stage.h"
#include "framework/text/language.h"
#include "framework/widgets/typeface.h"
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

// Where a cut line's dots are: at the side whose outermost letters stand lower than those of
// the other side, as dots do beside tall letters.
enum class Side { Left, Right };

Side EllipsisSide(const QImage& drawn) {
  std::vector<int> tops(drawn.width(), drawn.height());
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor pixel = drawn.pixelColor(x, y);
      if (pixel.red() > 200 && pixel.green() > 200) tops[x] = std::min(tops[x], y);
    }
  }
  std::vector<int> inked;
  for (int x = 0; x < drawn.width(); ++x) {
    if (tops[x] < drawn.height()) inked.push_back(tops[x]);
  }
  constexpr int kEdge = 3;
  EXPECT_GT(inked.size(), 4 * kEdge);
  if (inked.size() < 2 * kEdge) return Side::Left;
  const int left = *std::min_element(inked.begin(), inked.begin() + kEdge);
  const int right = *std::min_element(inked.end() - kEdge, inked.end());
  return left > right ? Side::Left : Side::Right;
}

// A cut line ends in dots where its own reading ends, whichever way the language lays it out:
// Arabic on the left, Latin on the right.
TEST_F(LabelTexts, ALongLineEndsInItsEllipsisOnItsOwnReadingSide) {
  const struct {
    int language;
    const char* text;
    Side side;
  } cases[] = {
      {Language::English, "HHH HHH HHH HHH HHH HHH HHH HHH", Side::Right},
      {Language::Arabic, "HHH HHH HHH HHH HHH HHH HHH HHH", Side::Right},
      {Language::English, "الا الا الا الا الا الا الا الا", Side::Left},
      {Language::Arabic, "الا الا الا الا الا الا الا الا", Side::Left},
  };
  constexpr int kWidth = 150;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in language " + std::to_string(c.language));
    Language::Set(c.language);
    const QImage drawn = Draw(QString::fromUtf8(c.text), false, kWidth, false, 30);
    EXPECT_EQ(EllipsisSide(drawn.copy(0, 0, kWidth, drawn.height())), c.side);
  }
  Language::Set(Language::English);
}

// Only a text wholly of the other script is isolated: one that mixes both, a name in an Arabic
// sentence say, keeps its paragraph's order. Emoji and digits run no way.
TEST(LabelDirection, OnlyATextWhollyOfTheOtherScriptReadsTheOtherWay) {
  const struct {
    const char* text;
    bool rightToLeftParagraph, otherWay;
  } cases[] = {
      {"Omar 😀", true, true},          {"عمر 😀", false, true}, {"عمر", true, false},
      {"Omar انضم إلينا", true, false}, {"12 😀", true, false},  {"", false, false},
  };
  const Typeface typeface;
  for (const auto& c : cases) {
    EXPECT_EQ(typeface.ReadsOtherWay(QString::fromUtf8(c.text), c.rightToLeftParagraph), c.otherWay)
        << c.text;
  }
}

}  // namespace
