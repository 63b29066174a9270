

/*
 * Runs texts through word lists and checks what gets masked, first with small made-up lists and
 * then with the shipped ones. A matcher is built from list texts, and Replace and Contains then
 * answer for a given strictness. Searching is bounded in effort and time, and what could not be
 * searched counts as profane, so several tests expect a mask where no listed word stands. The last
 * tests compare the Qt side with the matcher that works on UTF-16 strings: both share compiled
 * lists, and its reading of characters has to agree with Qt's.
 */
#include <QElapsedTimer>
#include <future>

#include "framework/profanity/profanity_filter.h"
#include "framework/profanity/profanity_matcher.h"
#include "game/common/word_letters.h"
#include "tests/support/engine_test.h"

namespace {

using enum ProfanityStrictness;
using testing::ElementsAre;
using testing::StartsWith;

// Harmless words stand in for real ones.
const QStringList kLists = {
    "darn\nblock\n=drat\n*zonk\nlist # a comment\nre:{BL}x{S}*9{EL}\n"
    "@level=mild\nheck\n@level=blocked\ngosh\n@level=allow\ndarn socks\n",
    "@language=ar\nبطاطة\nأرنب\n",
    "@language=arabizi\nkhiyar\n7abib\n",
};

// Shortens the mask to one underscore at the strictest level. The texts hold no underscore of
// their own, so one in the result stands for a mask.
std::string Masked(const ProfanityMatcher& matcher, const QString& text) {
  return matcher.Replace(text, Strict).replace("@#$%", "_").toStdString();
}

TEST(Profanity, SeesThroughDisguises) {
  // The entries of the first list differ in reach. A bare darn also takes darned, but not darnit
  // or undarn; =drat takes the exact word and leaves drats; *zonk is found inside bazonka; re:
  // gives a raw pattern. An entry under @level=allow protects its phrase, so darn is masked before
  // shoes but not before socks.
  const ProfanityMatcher matcher(kLists);
  ASSERT_TRUE(matcher.Errors().isEmpty());
  // Disguises covered here include separators, repeated letters, lookalike signs and digits,
  // zero-width spaces, full-width and Cyrillic letters, Arabic presentation forms and Arabic
  // letters inside a Latin word. A digit counts as a letter within a word, so li5t is list, but
  // not across a space, so li 5t stays.
  const std::pair<const char*, const char*> cases[] = {
      {"oh DARN it", "oh _ it"},
      {"darn, darned, darnit, undarn", "_, _, darnit, undarn"},
      {"d.a.r.n and d a r n and daaa-arnn", "_ and _ and _"},
      {"d@rn d*rn", "_ _"},
      {"blok bloc blokk", "_ _ _"},
      {"li5t, li 5t", "_, li 5t"},
      {"drat drats hecks", "_ drats hecks"},
      {"bazonka zonkzonk", "ba_a _"},
      {"x-9", "_"},
      {"da\u200Brn\u200B!", "_!"},
      {"ｄａｒｎ d\u0430rn x٩", "_ _ _"},
      {"والبطاطه بتـاتة ارنبك", "_ _ _"},
      {"\uFE83\uFEAD\uFEE7\uFE90", "_"},
      {"5yar khyr habeb", "_ _ _"},
      {"a dاrn b", "a _ b"},
      {"الdarn", "ال_"},
      {"اrنb", "_"},
      {"darn  socks, darn shoes", "darn  socks, _ shoes"},
      {"darn socks", "darn socks"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Masked(matcher, text), expected) << text;
    // Contains must agree with Replace: it is true exactly where the expected text has a mask.
    EXPECT_EQ(matcher.Contains(text, Strict), QString(expected).contains('_')) << text;
  }
}

TEST(Profanity, StrictnessSelectsTheLevels) {
  const ProfanityMatcher matcher(kLists);
  // An entry above the first @level line, such as darn, is masked even at Relaxed. The mild heck
  // joins at Standard, and gosh, under blocked, only at Strict.
  EXPECT_EQ(matcher.Replace("darn heck gosh", Relaxed), "@#$% heck gosh");
  EXPECT_EQ(matcher.Replace("darn heck gosh", Standard), "@#$% @#$% gosh");
  EXPECT_EQ(matcher.Replace("darn heck gosh", Strict), "@#$% @#$% @#$%");
}

TEST(Profanity, AMaskIsNotReadAsLetters) {
  // Elsewhere @ can read as a and $ as s, so a mask could spell ahs. If it did, text that was
  // already masked would be flagged when filtered again.
  EXPECT_FALSE(ProfanityMatcher({"ahs"}).Contains("@#$%", Strict));
}

TEST(Profanity, SkipsBadLinesAndKeepsTheRest) {
  // The valid lines sit between bad ones. The unknown level is reported and the entry after it
  // still lands at the level that Relaxed masks. The carriage return is not part of three, and
  // Allow is accepted in spite of its space and capital.
  const ProfanityMatcher matcher(
      {"re:(\n=|\n@level=odd\none|two|three\r\n@o=9\n@level= Allow\nre:x\n", "# nothing\n"});
  std::vector<std::string> errors;
  for (const QString& error : matcher.Errors()) errors.push_back(error.toStdString());
  EXPECT_THAT(errors, ElementsAre(StartsWith("re:(: invalid regex: "), "=|: empty entry",
                                  "@level=odd: unknown level",
                                  "re:x: raw regex isn't allowed in the allow section"));
  // The alternatives in one|two|three make one entry, and the rejected lines add none.
  EXPECT_EQ(matcher.EntryCount(), 1);
  // The line @o=9 makes 9 a sign for o, so tw9 reads as two, while tw0 is left alone.
  EXPECT_EQ(matcher.Replace("tw9 tw0", Relaxed), "@#$% tw0");
}

// List b drops a, since spaces and letter case in the name don't matter. It stays itself although
// c names it, and the empty name in d drops nothing.
TEST(Profanity, AListCanReplaceAnother) {
  QStringList kept;
  for (const ListText& list : ProfanityListDirectives::Select(
           {{"a", ""}, {"b", " @replaces= A "}, {"c", "@replaces=b"}, {"d", "@replaces="}})) {
    kept << list.Name;
  }
  EXPECT_EQ(kept.join(' '), "b c d");
}

TEST(Profanity, HundredsOfWordsSearchAsOneAlternation) {
  QStringList words = {"*abc"};
  for (int i = 1000; i < 1300; ++i) words << "word" + QString::number(i);
  words << "*cde";
  const ProfanityMatcher matcher({words.join('\n')});
  // In abcde the two starred entries overlap at c. One pass takes abc first, which uses up the c,
  // so cde no longer matches and de is left.
  EXPECT_EQ(Masked(matcher, "word1299 abcde word1000"), "_ _de _");
}

TEST(Profanity, FindsAPhraseOnEveryChunkEdge) {
  const ProfanityMatcher matcher({"dear me"});
  // The phrase starts at 270 and moves on by 3 characters a round up to 627. It is 7 long, so an
  // edge within that stretch cuts through it in at least one round.
  for (int words = 90; words < 210; ++words) {
    const QString before = QString("xy ").repeated(words), after = QString(" xy").repeated(120);
    EXPECT_EQ(matcher.Replace(before + "dear me" + after, Strict), before + "@#$%" + after);
  }
}

TEST(Profanity, FlagsWhatItCannotFinishSearching) {
  // No a stands directly before the b, so the pattern has no true match here. The nested repeats
  // let the engine split 40 letters in a huge number of ways before it can know that.
  const QString trap = QString("a").repeated(40) + "!b";
  const QString filler = QString(" xy").repeated(250);
  const ProfanityMatcher matcher({"re:(a+)+b"});
  EXPECT_TRUE(matcher.Contains(trap, Strict));
  // Only a stretch around the trap is masked, and the search goes on behind it, so filler survives
  // at the end.
  EXPECT_THAT(Masked(matcher, trap + filler), testing::MatchesRegex("_( xy)+"));
  // With a second trap the rest is masked up to the end, filler included.
  EXPECT_EQ(Masked(matcher, trap + filler + ' ' + trap + filler).back(), '_');

  // A time budget of zero is spent before the search starts, so even a harmless text is flagged
  // and masked whole.
  const ProfanityMatcher outOfTime({"darn"}, std::chrono::milliseconds(0));
  EXPECT_TRUE(outOfTime.Contains("hello", Strict));
  EXPECT_EQ(Masked(outOfTime, "hello"), "_");
}

TEST(Profanity, ShippedListsTellAbuseFromTableTalk) {
  EXPECT_GT(ProfanityFilter::EntryCount(), 80);
  for (const char* abuse :
       {"you b!tch", "f*ck", "sh1t", "يا شرموطة", "كس امك", "ya kalb", "sharmouta"}) {
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity(abuse)) << abuse;
  }
  // Near misses that must pass. In let's hit, the s, the space and hit look like one word spelled
  // with a gap, and Scunthorpe holds a rude word inside. Long runs of ! and $ are signs that can
  // stand for letters.
  for (const char* talk : {"let's hit the blue one",
                           "pass the dice, class act",
                           "I was cooking",
                           "Scunthorpe",
                           "good game, well played as usual",
                           "yes!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!",
                           "$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$",
                           "مبروك العرس يا قلب",
                           "قص الورق والعب",
                           "الله يعطيك العافية",
                           "لعبة حلوة يا شباب",
                           "مرة اخرى",
                           "yalla habibi el3ab",
                           "salam kefak ya sadiqi",
                           "mabrook",
                           "Khalid",
                           "Sara",
                           "Mona",
                           "Hassan",
                           "Nasser",
                           "Kareem",
                           "Tariq",
                           "خولة",
                           "قاسم"}) {
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity(talk)) << talk;
  }
}

TEST(Profanity, SurvivesBrokenAndHugeTexts) {
  // Half of a surrogate pair, which is no character by itself. Inside the word it must not hide
  // the match, and outside it must come back unchanged.
  const QString lone = QChar(0xD83D);
  EXPECT_EQ(ProfanityFilter::ReplaceProfanity(lone + " sh" + lone + "it " + QChar(0xDC00)),
            lone + " @#$% " + QChar(0xDC00));
  EXPECT_TRUE(ProfanityFilter::ContainsProfanity(QString::fromUtf8("\xFF\xC3 shit \xE2\x82")));

  for (const char* unit : {"nice move ", "!", "aب1 ", "let's hit "}) {
    // qstrlen counts UTF-8 bytes, so the unit with the two-byte Arabic letter gives 200,000
    // repeats of four characters, and the others about a million characters.
    const QString huge = QString(unit).repeated(1'000'000 / qstrlen(unit)) + " shit";
    QElapsedTimer timer;
    timer.start();
    // The mask at the end is right either way: the word was found, or time ran out and the rest
    // was masked.
    EXPECT_TRUE(ProfanityFilter::ReplaceProfanity(huge).endsWith("@#$%")) << unit;
    // elapsed() is in milliseconds, so the comparison needs Budget to count them too.
    EXPECT_LT(timer.elapsed(), 4 * ProfanityMatcher::Budget.count()) << unit;
  }
}

// The game's filter and its local server's, made at once from the same lists, compile them once.
TEST(Profanity, MatchersOverTheSameListsShareThem) {
  const QStringList lists = {"wombat\n@level=allow\nwombat stew\n", "@language=ar\nقنفذ\n"};
  std::vector<std::u16string> texts;
  for (const QString& list : lists) texts.push_back(list.toStdU16String());
  // Matchers from other tests in this process may still hold lists, so counts are taken relative
  // to this one.
  const int before = profanity::Matcher::CompiledLists();
  {
    // The async policy gives each construction its own thread, so both can ask for the same list
    // while it is still being compiled.
    std::future<ProfanityMatcher> game =
        std::async(std::launch::async, [&] { return ProfanityMatcher(lists); });
    std::future<profanity::Matcher> server =
        std::async(std::launch::async, [&] { return profanity::Matcher(texts); });
    const ProfanityMatcher ours = game.get();
    const profanity::Matcher theirs = server.get();
    EXPECT_EQ(profanity::Matcher::CompiledLists(), before + 2);
    EXPECT_EQ(Masked(ours, "a wombat, wombat stew, قنفذ"), "a _, wombat stew, _");
    EXPECT_EQ(theirs.Replace(u"a wombat, wombat stew, قنفذ", profanity::Strictness::Strict),
              u"a @#$%, wombat stew, @#$%");
    const ProfanityMatcher later({lists[0], "darn"});
    // Sharing goes by single list, not by the whole set: the wombat list is already there and only
    // darn is new.
    EXPECT_EQ(profanity::Matcher::CompiledLists(), before + 3);
    EXPECT_EQ(Masked(later, "darn wombat"), "_ _");
  }
  // The matchers died with the block and their lists with them, so nothing is kept for later use.
  EXPECT_EQ(profanity::Matcher::CompiledLists(), before);
}

// The shared filter reads characters without Qt; it must read each of them as Qt does.
TEST(Profanity, ReadsEveryCharacterAsQtDoes) {
  // The counter is an int because a char16_t never exceeds 0xFFFF and the loop would not end.
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    const auto c = static_cast<char16_t>(unit);
    const QChar qt(c);
    ASSERT_EQ(profanity::IsSpace(c), qt.isSpace()) << unit;
    // Our ToLower may leave a character alone that Qt would change, unless Qt's result is ASCII.
    // The Kelvin sign U+212A becomes k, for instance, so it has to match.
    if (qt.toLower().unicode() < 0x80 || profanity::ToLower(c) != c) {
      ASSERT_EQ(profanity::ToLower(c), qt.toLower().unicode()) << unit;
    }
    if (unit >= 0xFB50) {
      // Compatibility folding can turn one character into several, as U+FEFB into lam and alef, so
      // strings are compared.
      const QString folded = QString(qt).normalized(QString::NormalizationForm_KC);
      ASSERT_EQ(profanity::FoldChar(c), profanity::FoldArabic(folded.toStdU16String())) << unit;
    }
  }
}

}  // namespace
