/*
 * Checks the plain helpers of the framework one at a time: log filtering, time stamps, the wording
 * of numbers and plurals in English and Arabic, the cipher, the timed cache, the walk over record
 * fields and the version file. Much of what they depend on is process-wide:
 * VlDebugLogger::ForceOn, the current Language, the Clock and the open DataFolder. Tests steer the
 * helpers through these, so the order of the steps within a test matters. Shelf, Shop and Tally
 * are small records that give the field walkers a known shape to read.
 */
#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/files.h"
#include "engine/json.h"
#include "framework/library/encryption.h"
#include "framework/library/extensions.h"
#include "framework/library/game_version.h"
#include "framework/library/memory_cache.h"
#include "framework/library/record_walk.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/language.h"
#include "tests/framework/log_spy.h"
#include "tests/support/engine_test.h"

namespace {

struct Shelf {
  QString Id;
  JDateTime Opens;
  std::optional<JDateTime> Closes;
  RECORD(Shelf, Id, Opens, Closes)
};

// Holds one field of each kind the comparison is tried on: a list of records, a map of them, a
// shared one, a list of strings and a bare number.
struct Shop {
  std::vector<Shelf> Shelves;
  std::map<QString, Shelf> ByName;
  std::shared_ptr<Shelf> Featured;
  QStringList Tags;
  double Rate = 0;
  RECORD(Shop, Shelves, ByName, Featured, Tags, Rate)
};

using namespace Extensions;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Library = EngineTest;

TEST_F(Library, TheLoggerPrintsByLevelUnlessForced) {
  LogSpy log;
  // Take empties the spy, so each call gives only the lines of its own level. An error arrives as
  // a Qt warning, hence W: for both w and e.
  const auto lines = [&](DebugLoggingLevel level) {
    const VlDebugLogger logger(level, "[A]:");
    logger.Log("i");
    logger.LogWarning("w");
    logger.LogError("e");
    return log.Take().join(' ');
  };
  EXPECT_EQ(lines(DebugLoggingLevel::ErrorsOnly), "I:[A]:i W:[A]:w W:[A]:e");
  // With ForceOn off the levels are not a ladder: Informational lets the information and the error
  // through but drops the warning that Full prints.
  VlDebugLogger::ForceOn = false;
  EXPECT_EQ(lines(DebugLoggingLevel::ErrorsOnly), "W:[A]:e");
  EXPECT_EQ(lines(DebugLoggingLevel::Informational), "I:[A]:i W:[A]:e");
  EXPECT_EQ(lines(DebugLoggingLevel::Full), "I:[A]:i W:[A]:w W:[A]:e");
  VlDebugLogger("[A]:").LogException(std::runtime_error("boom"));
  EXPECT_THAT(log.Take(), ElementsAre("W:[A]:Failed", "C:boom"));
  VlDebugLogger::ForceOn = true;
}

TEST_F(Library, TimeStampsSurviveJsonAndTheCalendar) {
  const JDateTime stamp(-1);
  EXPECT_EQ(ToJsonText(stamp), R"({"value":-1})");
  EXPECT_EQ(FromJsonText<JDateTime>(QString("{}"))->value, 0);
  EXPECT_EQ(stamp.ToLocal().toUTC().toString(Qt::ISODateWithMs), "1969-12-31T23:59:59.999Z");
  EXPECT_EQ(JDateTime(stamp.ToLocal().toOffsetFromUtc(3 * 3600)).value, -1);
  // The largest count of milliseconds lies hundreds of millions of years ahead, so the calendar
  // date is held at year 9999.
  EXPECT_EQ(JDateTime(LLONG_MAX).ToLocal().toUTC().date().year(), 9999);
}

TEST_F(Library, NumbersAreAbbreviatedAndGrouped) {
  // The middle column is for int, the last for qint64. They part once the whole part has three
  // digits: 123456 reads 123.46k as int and 123.5k as qint64. Below 10000, negatives included, the
  // digits stay as they are.
  const std::tuple<int, const char*, const char*> cases[] = {
      {-50000, "-50000", "-50000"},     {9999, "9999", "9999"},        {10000, "10k", "10k"},
      {12345, "12.35k", "12.35k"},      {123456, "123.46k", "123.5k"}, {1234567, "1.23m", "1.23m"},
      {123456789, "123.46m", "123.5m"}, {2000000000, "2b", "2b"}};
  for (const auto& [value, narrow, wide] : cases) {
    EXPECT_EQ(ToKFormat(value), narrow);
    EXPECT_EQ(ToKFormat(qint64{value}), wide);
  }

  // Arabic counts thousands, millions and billions in words, as it counts any noun, thousands
  // with a tenth at most, and keeps the word single after a fraction; the number stays on the
  // right of its word, with its sign.
  const auto arabic = [](const QString& number, const QString& word) {
    // U+2067 and U+2066 open a right-to-left and a left-to-right isolate, and U+2069 closes
    // either. The number gets its own inner isolate; an empty number leaves the word alone, as for
    // one or two million.
    const QString counted = number.isEmpty() ? word : "\u2066" + number + "\u2069 " + word;
    return "\u2067" + counted + "\u2069";
  };
  const std::tuple<qint64, QString> words[] = {
      {9999, "9999"},
      {10000, arabic("10", "آلاف")},
      {15000, arabic("15", "ألفًا")},
      {12345, arabic("12.3", "ألف")},
      {15820, arabic("15.8", "ألف")},
      {100000, arabic("100", "ألف")},
      {123456, arabic("123.5", "ألف")},
      {1000000, arabic("", "مليون واحد")},
      {2000000, arabic("", "مليونان")},
      {5000000, arabic("5", "ملايين")},
      {1234567, arabic("1.23", "مليون")},
      {2412000, arabic("2.41", "مليون")},
      {2380000, arabic("2.38", "مليون")},
      {123456789, arabic("123.5", "مليون")},
      {11000000, arabic("11", "مليونًا")},
      {2000000000, arabic("", "ملياران")},
      {7000000000, arabic("7", "مليارات")},
  };
  for (const auto& [value, text] : words) {
    EXPECT_EQ(ToKFormatStrings(value)[1], text) << value;
  }
  Language::Set(Language::Arabic);
  EXPECT_EQ(ToKFormat(qint64{12345}), arabic("12.3", "ألف"));
  EXPECT_EQ(ToKFormat(15820), arabic("15.8", "ألف"));
  EXPECT_EQ(ToAddedKFormat(12500), arabic("+12.5", "ألف"));
  EXPECT_EQ(ToAddedKFormat(500), "+500");
  Language::Set(Language::English);
  EXPECT_EQ(ToAddedKFormat(12500), "+12.5k");

  EXPECT_EQ(CommaNumber(0), "0");
  EXPECT_EQ(CommaNumber(1234567), "1,234,567");
  EXPECT_EQ(CommaNumber(-123456), "-123,456");
  EXPECT_EQ(SplitBy("abcdef", "-", 3), "abc-def");
  EXPECT_EQ(SplitBy("abcd", "-", 0), "abcd");
}

TEST_F(Library, EachLanguageHasItsOwnPlural) {
  const std::tuple<int, QString, QString> days[] = {
      {0, "0 Day", "0 يوم"},        {1, "1 Day", "يوم واحد"},   {2, "2 Days", "يومان"},
      {3, "3 Days", "3 أيام"},      {10, "10 Days", "10 أيام"}, {11, "11 Days", "11 يومًا"},
      {100, "100 Days", "100 يوم"},
  };
  for (const auto& [count, english, arabic] : days) {
    EXPECT_THAT(ToAbsoluteDaysStrings(count), ElementsAre(english, arabic)) << count;
  }
  // Two of a thing is a single Arabic word with no number line, even though the caller passes only
  // the singular and the plural.
  EXPECT_THAT(ToSeparatedLineUnitStrings(2, {"Shard", "قطعة"}, {"Shards", "قطع"}),
              ElementsAre("2\nShards", "قطعتان"));
  EXPECT_THAT(ToSeparatedLineUnitStrings(5, {"Shard", "قطعة"}, {"Shards", "قطع"}),
              ElementsAre("5\nShards", "5\nقطع"));
  Language::Set(Language::Arabic);
  EXPECT_EQ(ToAbsoluteDays(10), "10 أيام");
  // Left alone, a leading plus would go to the far end of a right-to-left line.
  EXPECT_EQ(ToAddedDays(7), "\u2066+7\u2069 أيام");
  EXPECT_EQ(ToAddedDays(2), "+يومان");
}

TEST_F(Library, TimeLeftIsSplitIntoItsParts) {
  // Comes to 2 days, 1 hour, 3 minutes and 4 seconds, with the half second cut off. The hours
  // variant keeps the days inside the hours, and a time gone by is cut towards zero: -49 and -3,
  // not -50 and -4.
  const qint64 left = std::chrono::milliseconds(49h + 3min + 4500ms).count();
  EXPECT_EQ(GetTimeLeft(JDateTime(Clock::UnixMs() + left), "{0} {1} {2} {3}"), "2 1 3 4");
  EXPECT_EQ(GetTimeLeftInHours(JDateTime(Clock::UnixMs() - left), "{1} {2}"), "-49 -3");
}

TEST_F(Library, ANameCannotBringMarkupIntoAColouredText) {
  const QString tagged = TMPColor("<b>Sami", QColor(255, 10, 0, 7));
  EXPECT_TRUE(tagged.startsWith("<color=#FF0A00>"));
  EXPECT_FALSE(tagged.contains("<b>"));
}

struct Tally {
  int Wins = 3;
  QString Name;
  RECORD(Tally, Wins, Name)
};

TEST_F(Library, OnlyIntegerFieldsAreReadByName) {
  // An unknown name, a name in another case and a field that is no integer all give 0, so a caller
  // cannot tell them from a field that holds 0.
  EXPECT_EQ(GetFieldValue(Tally(), "Wins"), 3);
  EXPECT_EQ(GetFieldValue(Tally(), "wins"), 0);
  EXPECT_EQ(GetFieldValue(Tally(), "Name"), 0);
}

TEST_F(Library, TheCipherAgreesWithOpenSsl) {
  // The text and 15 zero bytes through `openssl enc -aes-256-cbc -nopad -a`, with the key from
  // `openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000 ... PBKDF2`.
  const Encryption::Settings settings{"phrase", "pepper", "0123456789abcdef"};
  EXPECT_EQ(Encryption::Encrypt("secret 17 bytes!!", settings),
            "WiJH/O8fNdKpZVHpUi+0crzhv1C0zCU0heRn9ckkzV8=");
  // A text that fills its block gets no further one: 16 bytes make 24 Base64 characters, where a
  // padding block would make 44.
  EXPECT_EQ(Encryption::Encrypt("exactly 16 bytes").size(), 24);
  for (const QString text : {"", "مرحبا 🎲", "exactly 16 bytes"}) {
    EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt(text)), text);
  }
  EXPECT_FALSE(Encryption::Decrypt("not base 64!"));
  EXPECT_FALSE(Encryption::Decrypt("YWJj"));
}

TEST_F(Library, EachInstallationEnciphersWithItsOwnSettings) {
  EXPECT_FALSE(Encryption::Decrypt("not a cipher text"));  // Left by a hand, not a version.
  const QString cipherText = Encryption::Encrypt("{\"_Marble\":\"Marble_Gem_4\"}");
  const QFileInfo kept(DataFolder::Path("cipher.json"));
  ASSERT_TRUE(kept.exists());
  EXPECT_EQ(kept.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
  EXPECT_NE(Encryption::Settings::OfThisInstallation(), Encryption::Settings::OfEarlierVersions());
  EXPECT_NE(cipherText, Encryption::Encrypt("{\"_Marble\":\"Marble_Gem_4\"}",
                                            Encryption::Settings::OfEarlierVersions()));

  // Another installation cannot read it; this one can, after a restart too.
  QTemporaryDir other;
  ASSERT_TRUE(DataFolder::Open(other.path()));
  EXPECT_NE(Encryption::Decrypt(cipherText), "{\"_Marble\":\"Marble_Gem_4\"}");
  ASSERT_TRUE(DataFolder::Open(kept.absolutePath()));
  EXPECT_EQ(Encryption::Decrypt(cipherText), "{\"_Marble\":\"Marble_Gem_4\"}");
}

TEST_F(Library, AValueStoredByAnEarlierVersionStaysReadable) {
  const QString stored =
      Encryption::Encrypt("Gift_Rose_0", Encryption::Settings::OfEarlierVersions());
  // Decrypt is given no settings and has to cope with both kinds. Reading old, new and old again
  // shows that one success does not shut out the other kind.
  EXPECT_EQ(Encryption::Decrypt(stored), "Gift_Rose_0");
  EXPECT_EQ(Encryption::Decrypt(Encryption::Encrypt("Gift_Rose_1")), "Gift_Rose_1");
  EXPECT_EQ(Encryption::Decrypt(stored), "Gift_Rose_0");
}

TEST_F(Library, AFullCacheDropsTheExpiredAndThenTheLeastRead) {
  MemoryCache<int> cache(3, 5min);
  cache.Add("a", 1);
  cache.Add("b", 2);
  cache.Add("brief", 3, 1s);
  // Exactly at its lifetime of 1000 ms an entry is still given; one millisecond later it has
  // expired.
  Clock::SetUnixMs(Clock::UnixMs() + 1000);
  EXPECT_EQ(cache.TryGet("brief"), 3);
  Clock::SetUnixMs(Clock::UnixMs() + 1);
  // The cache is full with three entries, so the expired one makes room and both live ones stay.
  // Adding d then drops b, which is older than c and unread, while a was read just before.
  cache.Add("c", 4);
  EXPECT_EQ(cache.TryGet("a"), 1);
  cache.Add("d", 5);
  EXPECT_FALSE(cache.TryGet("b"));
  EXPECT_EQ(cache.TryGet("c"), 4);
  Clock::SetUnixMs(Clock::UnixMs() + 300'001);
  EXPECT_FALSE(cache.TryGet("d"));
}

TEST_F(Library, RecordsCompareAndGiveTheirDatesAtAnyDepth) {
  // The dates are numbered in field order, so the walk has to give 1 to 6; the two empty Closes
  // leave no gap.
  const Shop shop{.Shelves = {{"a", JDateTime(1), JDateTime(2)}, {"b", JDateTime(3), {}}},
                  .ByName = {{"c", {"c", JDateTime(4), JDateTime(5)}}},
                  .Featured = std::make_shared<Shelf>(Shelf{"d", JDateTime(6), {}}),
                  .Tags = {"x"},
                  .Rate = 0.5};
  QList<qint64> dates;
  Records::ForEachDate(shop, [&](JDateTime date) { dates << date.value; });
  EXPECT_EQ(dates, QList<qint64>({1, 2, 3, 4, 5, 6}));

  EXPECT_TRUE(Records::Same(shop, Shop(shop)));
  const std::vector<std::function<void(Shop&)>> changes = {
      [](Shop& copy) { copy.Shelves[1].Closes = JDateTime(7); },
      [](Shop& copy) { copy.Shelves.pop_back(); },
      [](Shop& copy) { copy.ByName["c"].Opens = JDateTime(0); },
      [](Shop& copy) { copy.ByName["e"] = {}; },
      [](Shop& copy) { copy.Featured = std::make_shared<Shelf>(Shelf{"d", JDateTime(8), {}}); },
      [](Shop& copy) { copy.Featured = nullptr; },
      [](Shop& copy) { copy.Tags << "y"; },
      [](Shop& copy) { copy.Rate = 0.25; },
  };
  for (size_t change = 0; change < changes.size(); ++change) {
    Shop copy = shop;
    copy.Featured = std::make_shared<Shelf>(*shop.Featured);  // Its own, and equal.
    ASSERT_TRUE(Records::Same(shop, copy));
    changes[change](copy);
    EXPECT_FALSE(Records::Same(shop, copy)) << "change " << change;
  }
}

TEST_F(Library, TheVersionFollowsItsFile) {
  const auto read = [](const QByteArray& text) {
    const QString path = DataFolder::Path("version.json");
    EXPECT_TRUE(ReplaceFile(path, text));
    VL_GameVersion::Initialize(path);
    // A step is run before reading, since the build number below also stays at 0 until the first
    // step.
    Engine::Step();
    return VL_GameVersion::Version().GetFormattedPackageVersion();
  };
  EXPECT_EQ(VL_GameVersion::Version().buildNumber, "0");
  Engine::Step();
  EXPECT_NE(VL_GameVersion::Version().buildNumber, "0");
  EXPECT_EQ(read(R"({"appVersion": "3.4.1", "buildNumber": "57"})"), "3.4.1 (57)");
  // A broken file keeps the last version. A sound one replaces it whole, so a missing buildNumber
  // becomes empty instead of staying at 57.
  EXPECT_EQ(read("[oops"), "3.4.1 (57)");
  EXPECT_EQ(read(R"({"appVersion": "3.4.2"})"), "3.4.2 ()");
  EXPECT_EQ(VL_GameVersion::Version().GetPackageVersion(), "3.4.2.");
}

}  // namespace
