/*
 * Checks how texts are found and shown in English and Arabic, and holds the shipped text files to
 * their rules. The first tests write small tables or settings into the data folder and read them
 * back through Translation and Language. The middle ones walk over the shipped JSON files, where a
 * key leads to its English text and then its Arabic one, and compare the rows with each other and
 * with the glossary. The last loads QML and switches the language under it.
 */
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "tests/framework/log_spy.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using Texts = EngineTest;

TEST_F(Texts, TheFirstRowOfAKeyWinsAndABadFileIsSkipped) {
  ASSERT_TRUE(ReplaceFile(DataFolder::Path("t/a.json"), R"({"Play": ["Play", "العب"]})"));
  ASSERT_TRUE(ReplaceFile(DataFolder::Path("t/b.json"), "{oops"));
  ASSERT_TRUE(ReplaceFile(DataFolder::Path("t/c.json"), R"({"Play": ["x", "y"], "Go": ["Go"]})"));
  const Translation table(DataFolder::Path("t"));
  // A row lists English first, while LocalizedString takes Arabic first. The row in c.json comes
  // too late to replace this one.
  EXPECT_EQ(table.LocalizedWords.value("Play"), LocalizedString("العب", "Play"));
  // A row with one text still loads, and the broken b.json does not keep c.json from being read.
  EXPECT_EQ(table.LocalizedWords.value("Go").English, "Go");
}

TEST_F(Texts, AMissingKeyStandsInForItsTextAndIsReported) {
  LogSpy log;
  // The list of missing keys is shared and outlives a test, so it is emptied first for the exact
  // comparison below.
  Translation::TakeMissingKeys();
  EXPECT_EQ(Translation::Get("No-Such-Key"), "No-Such-Key");
  EXPECT_THAT(log.Take(),
              ElementsAre(R"(W:Dude you forgot to add "No-Such-Key" to the Languages array)"));
  EXPECT_THAT(Translation::TakeMissingKeys(), ElementsAre("No-Such-Key"));
}

TEST_F(Texts, AStoredLanguageThatIsNeitherFallsBackToTheSystemsLanguage) {
  // One number below the two languages, the first one above them and one further off.
  for (const int stored : {-1, 2, 7}) {
    StoredSettings::SetInt("Language", stored);
    EXPECT_FALSE(Language::IsChosen()) << stored;
    EXPECT_EQ(Language::Current(), Language::System()) << stored;
  }
  // A string that looks like a valid number is not a stored choice either.
  StoredSettings::SetString("Language", "1");
  EXPECT_EQ(Language::Current(), Language::System());
  Language::Set(Language::Arabic);
  EXPECT_TRUE(Language::IsChosen());
  EXPECT_EQ(Language::Current(), Language::Arabic);
}

TEST_F(Texts, EveryShippedRowHasBothLanguages) {
  for (const QFileInfo& file : QDir(Content::Path("text")).entryInfoList({"*.json"})) {
    const auto rows = FromJsonText<std::map<QString, QStringList>>(*ReadFile(file.filePath()));
    ASSERT_TRUE(rows) << file.fileName().toStdString();
    for (const auto& [key, texts] : *rows) {
      // On a list, contains compares whole entries, so this finds an empty text and not a part of
      // one.
      EXPECT_TRUE(texts.size() == 2 && !texts.contains("")) << key.toStdString();
    }
  }
}

// Only the first file's row of a key is ever shown, so a key that two files share says the same in
// both: otherwise the later text is never read.
TEST_F(Texts, AKeyThatTwoFilesShareSaysTheSameInBoth) {
  std::map<QString, std::pair<QString, QStringList>> first;
  for (const QFileInfo& file : QDir(Content::Path("text")).entryInfoList({"*.json"})) {
    const auto rows = FromJsonText<std::map<QString, QStringList>>(*ReadFile(file.filePath()));
    ASSERT_TRUE(rows) << file.fileName().toStdString();
    for (const auto& [key, texts] : *rows) {
      // try_emplace leaves an existing row as it is, so row is the first file's entry whether or
      // not this key was added, and a later file is compared with that one.
      const auto [row, added] = first.try_emplace(key, file.fileName(), texts);
      EXPECT_TRUE(added || row->second.second == texts)
          << key.toStdString() << " differs in " << row->second.first.toStdString() << " and "
          << file.fileName().toStdString();
    }
  }
}

// The glossary's table names a word that our Arabic avoids in its last column.
TEST_F(Texts, OurArabicCallsEachThingByTheGlossarysWord) {
  const QString glossary = *ReadFile(Content::Path("text/glossary.md"));
  // simplified() turns line breaks into single spaces, so a list of keys that wraps over several
  // lines still splits at comma and space.
  const QStringList kept = glossary.section("## Rows kept as written", 1).simplified().split(", ");
  QStringList avoided;
  for (const QString& line : glossary.section("## Counts", 0, 0).split('\n')) {
    const QStringList cells = line.split('|');
    // A table row with three columns splits into five cells, as the outer bars leave an empty one
    // at both ends; cell 3 is the last column. A hyphen there marks the ruler under the heading or
    // a row without a word to avoid. The words are parted by the Arabic comma.
    if (cells.size() == 5 && !cells[3].contains('-')) avoided += cells[3].trimmed().split("، ");
  }
  // If the glossary's layout changed and no words were found, the loops below would pass without
  // checking anything. One known word guards against that.
  ASSERT_TRUE(avoided.contains("عملات"));
  for (const QFileInfo& file : QDir(Content::Path("text")).entryInfoList({"*.json"})) {
    const auto rows = FromJsonText<std::map<QString, QStringList>>(*ReadFile(file.filePath()));
    for (const auto& [key, texts] : *rows) {
      for (const QString& word : avoided) {
        // The search is for a piece of text, so an avoided word also counts inside a longer one.
        // Keys on the kept list are exempt.
        EXPECT_TRUE(kept.contains(key) || !texts.value(1).contains(word))
            << key.toStdString() << " says " << word.toStdString();
      }
    }
  }
}

// A count in our Arabic goes through the counted place, which knows the dual and the plural.
TEST_F(Texts, OurArabicNeverPutsABareNumberBeforeAWordThatItCounts) {
  // Matches a plain place such as {0} followed by a word for days, hours, minutes or pieces. A
  // place with a format, such as {0:D2}, does not match. The lone letter at the end counts only
  // when no other letter follows, or words that begin with it would match too.
  const QRegularExpression bare(
      R"(\{\d+\}\s*(يوم|أيام|ساعة|ساعات|دقيقة|دقائق|قطعة|قطع|ي(?!\p{L})))");
  for (const QFileInfo& file : QDir(Content::Path("text")).entryInfoList({"*.json"})) {
    const auto rows = FromJsonText<std::map<QString, QStringList>>(*ReadFile(file.filePath()));
    for (const auto& [key, texts] : *rows) {
      EXPECT_TRUE(key == "News-Gift-Coins" || !bare.match(texts.value(1)).hasMatch())
          << key.toStdString();
    }
  }
}

TEST_F(Texts, OnlyIsolatedLetterFormsAreReplaced) {
  // The isolated hamza, alef and yeh become plain letters. U+FE91 is an initial form and U+FEFB a
  // ligature of two letters, and both stay.
  EXPECT_EQ(FixLetters("\uFE80\uFE8D\uFEF1 \uFE91\uFEFB x"), "\u0621\u0627\u064A \uFE91\uFEFB x");
}

TEST_F(Texts, ASwitchChangesOpenViewsAtOnceAndBack) {
  Language::Set(Language::English);
  QQmlEngine qml;
  qml.addImportPath("qrc:/qt/qml");
  QQmlComponent component(&qml);
  // One string gathers what the view shows, so a single comparison covers formatting, day counts,
  // text, alignment and visibility. The QML text x\\ny holds a backslash and an n, which
  // fixNewlines turns into a line break. Of the three objects the first shows in English, the
  // second in Arabic and the third in neither.
  component.setData(R"(
      import QtQuick
      import Pelmora.Framework
      Item {
          property string seen: [Tr.format(Tr.of(["a{0:D2}", "b{0}"]), 7), Tr.days(3), label.text,
                                 label.horizontalAlignment === Text.AlignRight,
                                 one.visible, two.visible, three.visible].join("|")
          Text {
              id: label
              horizontalAlignment: Text.AlignHCenter
              LanguageSelector { texts: ["x\\ny", "z"]; fixNewlines: true; changeAlignment: true }
          }
          LanguageSelector { objects: [one, two, three] }
          Item { id: one }
          Item { id: two }
          Item { id: three }
      })",
                    {});
  const std::unique_ptr<QObject> view(component.create());
  ASSERT_TRUE(view) << component.errorString().toStdString();
  const QString english = "a07|3 Days|x\ny|false|true|false|false";
  EXPECT_EQ(view->property("seen").toString(), english);
  // No event loop runs between the switch and the next read, so the bindings have to update within
  // Set itself.
  Language::Set(Language::Arabic);
  EXPECT_EQ(view->property("seen").toString(), "b7|3 أيام|z|true|false|true|false");
  Language::Set(Language::English);
  // Switching back must also restore the alignment that the label had before Arabic moved it to
  // the right.
  EXPECT_EQ(view->property("seen").toString(), english);
}

}  // namespace
