/*
 * Exercises records read from and written to JSON, stored settings, random numbers, text
 * formatting, object lists and picture sizes, largely through tables of input and expected output.
 * The record types at the top serve the JSON tests and cover a base record, plain and named enums,
 * containers and an optional. The settings test closes the store whenever it wants the next call
 * to read the file afresh.
 */
#include <atomic>
#include <thread>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/object_list.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "tests/support/engine_test.h"

namespace {

// Has no NAMED_ENUM, so it goes into JSON as a number (Large is 1), while Suit is written by name.
enum class Size { Small, Large };
enum class Suit { Hearts, Spades };
NAMED_ENUM(Suit, Hearts, Spades)

struct Head {
  qint64 Zed = 7;
  RECORD(Head, Zed)
};

struct Sample : Head {
  float Rate = 0.1f;
  Size Size_ = Size::Large;
  Suit Trump = Suit::Spades;
  std::vector<int> List;
  std::map<QString, Head> Map;
  std::optional<QString> Maybe;
  RECORD_WITH_BASE(Sample, Head, Rate, Size_, Trump, List, Map, Maybe)
};

// The input lists its fields out of order, yet the output follows the declaration, base first. The
// null Rate and the absent fields keep their defaults. Map arrives as an array: positions become
// keys and the null at 0 is left out, so only key 1 remains. Zed is 2^53 + 1, which a double can't
// hold, so it shows that whole numbers don't pass through one.
TEST(Records, KeepTheirOrderTheirDefaultsAndEveryBit) {
  const auto sample = FromJsonText<Sample>(
      QString(R"({"Map":[null,{}],"Unknown":1,"Trump":0,"Rate":null,"Zed":9007199254740993})"));
  ASSERT_TRUE(sample);
  EXPECT_EQ(ToJsonText(*sample), R"({"Zed":9007199254740993,"Rate":0.1,"Size":1,"Trump":"Hearts",)"
                                 R"("List":[],"Map":{"1":{"Zed":7}},"Maybe":null})");
}

TEST(Records, AWrongTypeIsAnErrorThatSaysWhere) {
  // A type error ends with the path to the value. The limits come from the field's type:
  // 18446744073709551615 is 2^64 - 1, too large for qint64, and 4294967296 is 2^32, too large for
  // int. The 100000 nested brackets are well-formed, but have to come back as an error instead of
  // exhausting the stack.
  const std::pair<QString, QString> cases[] = {
      {"[]", "expected an object at /"},
      {R"({"Zed":1.5})", "expected a whole number at /Zed"},
      {R"({"Zed":18446744073709551615})", "expected a smaller number at /Zed"},
      {R"({"List":[1,4294967296]})", "expected a smaller number at /List/1"},
      {R"({"Map":{"a":{"Zed":"1"}}})", "expected a whole number at /Map/a/Zed"},
      {R"({"Trump":"Clubs"})", "expected a known name at /Trump"},
      {R"({"Zed":)", "not JSON"},
      {QString(100000, '[') + QString(100000, ']'), "not JSON"},
  };
  for (const auto& [text, expected] : cases) {
    QString error;
    EXPECT_FALSE(FromJsonText<Sample>(text, &error));
    EXPECT_EQ(error, expected);
  }
}

TEST(Settings, SurviveARestartAndADamagedFileIsSetAside) {
  StoredSettings::SetInt("count", 3);
  StoredSettings::Close();
  EXPECT_EQ(StoredSettings::GetInt("count"), 3);
  EXPECT_EQ(StoredSettings::GetString("count", "none"), "none");
  StoredSettings::Close();

  // Written while the store is closed, so the next call meets the broken text. The store then acts
  // as an empty one.
  ASSERT_TRUE(ReplaceFile(DataFolder::Path("settings.json"), "{\"count\":"));
  EXPECT_FALSE(StoredSettings::HasKey("count"));
  StoredSettings::SetInt("count", 4);
  StoredSettings::Close();
  EXPECT_EQ(ReadFile(DataFolder::Path("settings.damaged-1.json")), "{\"count\":");
  EXPECT_EQ(StoredSettings::GetInt("count"), 4);
}

TEST(Random, FollowsThePublishedSequenceAndStaysInRange) {
  Random random(1234567);
  EXPECT_EQ(random.Next(), 6457827717110365317u);
  EXPECT_EQ(random.Next(), 3203168211198807973u);
  std::set<int> seen;
  // The upper bound is left out: Range(-2, 2) gives -2 to 1. The fixed seed makes the 200 draws
  // the same on each run.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
}

TEST(Text, FormatsNumbersAndNeverReadsItsArguments) {
  // D2 pads the digits and not the sign, so -3 gives -03, and -0.001 rounds to 0 without a minus.
  // In the last case the argument {1} goes in as plain text and isn't filled in again; placeholder
  // 2 has no argument and stays, while the doubled braces around it become single ones.
  const std::pair<QString, QString> cases[] = {
      {Format("{0:D2}:{1:D2}", 5, -3), "05:-03"},
      {Format("{0:0.##} {1:0.##} {2:0.##}", 1.5, 2.0, -0.001), "1.5 2 0"},
      {Format("{0:N0} {1:F1}", qint64(9007199254740993), 2), "9,007,199,254,740,993 2.0"},
      {Format("{0} {1} {{{2}}}", "{1}", 0.1f), "{1} 0.1 {{2}}"},
  };
  for (const auto& [formatted, expected] : cases) EXPECT_EQ(formatted, expected);
}

TEST(Text, TheWordsAfterACountFollowEachLanguagesGrammar) {
  // Forms for 1, for 2, for 3 to 10, for 11 to 99 and for the rest, with # as the count. Past 100
  // the last two digits choose: 103 goes with 3 and 111 with 11, but 102 takes the last form, as 0
  // does.
  const QString days = "يوم واحد|يومان|# أيام|# يومًا|# يوم";
  const std::pair<qint64, QString> arabic[] = {
      {1, "يوم واحد"},   {2, "يومان"},      {3, "3 أيام"},    {10, "10 أيام"},
      {11, "11 يومًا"},   {99, "99 يومًا"},   {100, "100 يوم"}, {102, "102 يوم"},
      {103, "103 أيام"}, {111, "111 يومًا"}, {0, "0 يوم"},
  };
  for (const auto& [count, expected] : arabic) EXPECT_EQ(CountedText(count, days), expected);
  EXPECT_EQ(CountedText(1, "# day|# days"), "1 day");
  EXPECT_EQ(CountedText(0, "# day|# days"), "0 days");
  EXPECT_EQ(Format("بعد {0:دقيقة|دقيقتين|# دقائق|# دقيقة|# دقيقة}.", 2), "بعد دقيقتين.");
  EXPECT_EQ(Format("in {0:# minute|# minutes}", qint64(5)), "in 5 minutes");
}

TEST(Text, DatesAreWrittenInTheWordsOfTheirLanguageWithWesternDigits) {
  // The quotes keep (t) as written. h runs on a 12-hour clock, so 00:05 becomes 12:05 AM.
  const QString style = "dddd MMMM d, yyyy h:mm tt '(t)'";
  const QDate date(2027, 3, 5);
  const std::tuple<QTime, QString, QString> cases[] = {
      {QTime(0, 5), "Friday March 5, 2027 12:05 AM (t)", "الجمعة مارس 5, 2027 12:05 ص (t)"},
      {QTime(12, 0), "Friday March 5, 2027 12:00 PM (t)", "الجمعة مارس 5, 2027 12:00 م (t)"},
      {QTime(21, 30), "Friday March 5, 2027 9:30 PM (t)", "الجمعة مارس 5, 2027 9:30 م (t)"},
  };
  for (const auto& [time, english, arabic] : cases) {
    EXPECT_EQ(DateText(QDateTime(date, time), style, false), english);
    EXPECT_EQ(DateText(QDateTime(date, time), style, true), arabic);
  }
  EXPECT_EQ(DateText(QDateTime(QDate(2027, 12, 31), QTime(9, 0)), "MMM hh", true), "ديسمبر 09");
  EXPECT_EQ(Format("at {0:MMMM d}", QDateTime(date, QTime(1, 0))), "at March 5");
}

TEST(Text, OnlyTheGamesOwnMarkupBecomesRichText) {
  // The markup puts alpha last and the HTML puts it first, so FF000080 becomes 80ff0000. Sizes are
  // relative to the 20 passed in below: 50% gives 10px. Tags such as img are escaped and show as
  // text.
  const std::pair<QString, QString> cases[] = {
      {"<b>A & B</b>\n", "<b>A &amp; B</b><br>"},
      {"<color=#FF000080>x</color>", "<span style=\"color:#80ff0000\">x</span>"},
      {"<size=50%>x", "<span style=\"font-size:10px\">x"},
      {"<img src=http://x/a.png>", "&lt;img src=http://x/a.png&gt;"},
      {"<sprite name=../../secret>", "&lt;sprite name=../../secret&gt;"},
      {EscapeMarkup("<b>&lt;"), "&lt;b&gt;&amp;lt;"},
  };
  for (const auto& [markup, html] : cases) EXPECT_EQ(MarkupToHtml(markup, 20), html);
  // The lighter form keeps the colours and leaves the sizes out.
  EXPECT_EQ(MarkupToStyledText("<size=50%><color=#FF000080>x</color></size> & <b>y</b>", 20),
            "<font color=\"#80ff0000\">x</font> &amp; <b>y</b>");
}

}  // namespace

// A list filled again tells its view only of the rows from the first that changed, and of none
// when it was filled as it was; a row freed meanwhile leaves both.
TEST(Lists, AreFilledAgainWithTheFewestChanges) {
  ObjectList list;
  QObject a, b, c;
  auto* freed = new QObject;
  for (QObject* row : {&a, &b, freed}) list.Append(row);
  int inserted = 0, removed = 0;
  QObject::connect(&list, &ObjectList::rowsInserted, [&] { ++inserted; });
  QObject::connect(&list, &ObjectList::rowsRemoved, [&] { ++removed; });
  const auto refill = [&](const std::vector<QObject*>& rows) {
    inserted = removed = 0;
    list.Refill([&] {
      for (QObject* row : rows) list.Append(row);
    });
    std::vector<QObject*> listed;
    for (int index = 0; index < list.count(); ++index) listed.push_back(list.At<QObject>(index));
    EXPECT_EQ(listed, rows);
  };
  refill({&a, &b, freed});
  EXPECT_EQ(inserted + removed, 0) << "filled as it was";
  refill({&a, &c, freed});
  // The counters count signals. freed comes after the first difference, so it is taken out and put
  // back although it hasn't changed.
  EXPECT_EQ(removed, 2) << "from the second row on";
  EXPECT_EQ(inserted, 2);
  list.Refill([&] {
    list.Append(&a);
    delete freed;
  });
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.At<QObject>(0), &a);
  list.Clear();
}

TEST(Pictures, AreDecodedNoFinerThanTheScreenShowsThem) {
  // The file holds 2 pixels a unit, and an empty result stands for the whole file. A drawn size
  // larger than the picture's own raises the need (300 units at 1 make 300 pixels), but a smaller
  // one doesn't lower it, so 50 x 25 still gives 200 x 100.
  const QSize baked(400, 200);  // 200 x 100 units
  const struct {
    QSizeF drawn;
    double pixels_per_unit;
    QSize decoded;
  } cases[] = {
      {{200, 100}, 2, {}},              // the baked density: the whole file
      {{200, 100}, 3, {}},              // a finer screen gets no more than there is
      {{200, 100}, 1, {200, 100}},      // half the density, half the pixels
      {{200, 100}, 0.999, {200, 100}},  // a little less rounds up to the next step
      {{50, 25}, 1, {200, 100}},        // drawn smaller: mipmaps filter it
      {{300, 150}, 1, {300, 150}},      // drawn larger: as much as it covers
      {{0, 0}, 1, {200, 100}},          // not laid out yet
      {{200, 100}, 0.1, {50, 25}},      // the smallest step
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Content::DecodedSize(baked, each.drawn, each.pixels_per_unit), each.decoded)
        << each.drawn.width() << " units at " << each.pixels_per_unit;
  }
  EXPECT_EQ(Content::DecodedSize({}, {10, 10}, 1), QSize());
  EXPECT_FALSE(Content::PictureSize("icons/coin").isEmpty());
  EXPECT_TRUE(Content::PictureSize("no/such/picture").isEmpty());
}

// The views ask on the main thread while the threads that load pictures ask too, each for sizes
// that nobody has asked for yet.
TEST(Pictures, SizesMayBeAskedOnSeveralThreadsAtOnce) {
  constexpr int kThreads = 8, kNames = 2000;
  std::atomic<int> wrong = 0;
  std::vector<std::thread> askers;
  for (int each = 0; each < kThreads; ++each) {
    askers.emplace_back([&, each] {
      for (int i = 0; i < kNames; ++i) {
        // 7 and 2000 share no factor, so each thread goes through all 2000 names once, and the 251
        // starts each thread at a different one.
        const QString name = QString("no/such/%1").arg((i * 7 + each * 251) % kNames);
        wrong +=
            !Content::PictureSize(name).isEmpty() + Content::PictureSize("icons/coin").isEmpty();
      }
    });
  }
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(wrong, 0);
}
