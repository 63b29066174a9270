/*
 * Checks the countdown text and the colours of the card for a limited tier. A test builds a
 * LimitedTierInfo that ends a chosen time from now, gives it to a SpecialTier and reads the text,
 * then lets the engine run to see it tick. The language is set before the tier is given.
 */
#include "room/lobby/special_tier.h"

#include "base/catalogue/tier.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/text/language.h"
#include "tests/support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using LimitedTierLook = EngineTest;

// The start lies one second back, so the tier is already running. A negative `left` gives one that
// has ended.
LimitedTierInfo EndingIn(std::chrono::milliseconds left) {
  LimitedTierInfo info;
  info.TimeStart = JDateTime(Clock::UnixMs() - 1000);
  info.TimeEnd = JDateTime(Clock::UnixMs() + left.count());
  return info;
}

TEST_F(LimitedTierLook, TheTimeLeftIsCountedInDaysFarOffAndTicksNearTheEnd) {
  const QString remaining = "المتبقي ";
  // Long times are cut down to whole days, in the Arabic form that fits the number; 36 hours are
  // still shown as a clock. The odd half second keeps the tick off a boundary: 30.5 s less 1.1 s
  // is 29.4 s, shown as 29, where an even 30 s would already show 28.
  const std::tuple<std::chrono::milliseconds, QString, QString, QString> cases[] = {
      {15 * 24h, "15 days remaining", remaining + "15 يومًا", "15 days remaining"},
      {5 * 24h + 3h, "5 days remaining", remaining + "5 أيام", "5 days remaining"},
      {2 * 24h + 30min, "2 days remaining", remaining + "يومان", "2 days remaining"},
      {24h + 12h + 10min + 30500ms, IsolateNumber("36:10:30") + " remaining",
       remaining + IsolateNumber("36:10:30"), IsolateNumber("36:10:29") + " remaining"},
      {1h + 30min + 10500ms, IsolateNumber("1:30:10") + " remaining",
       remaining + IsolateNumber("1:30:10"), IsolateNumber("1:30:09") + " remaining"},
      {45min + 5500ms, IsolateNumber("45:05") + " remaining", remaining + IsolateNumber("45:05"),
       IsolateNumber("45:04") + " remaining"},
      {-1s, "", "", ""}};
  for (const auto& [left, english, arabic, aSecondLater] : cases) {
    SCOPED_TRACE(english.toStdString());
    // English comes last on purpose: the check after the loop uses the language that is left set.
    for (const auto language : {Language::Arabic, Language::English}) {
      Language::Set(language);
      auto* tier = scene().Add<SpecialTier>();
      tier->SetLimitedTier(EndingIn(left));
      EXPECT_EQ(tier->remainingText(), language == Language::English ? english : arabic);
    }
    auto* tier = scene().Add<SpecialTier>();
    tier->SetLimitedTier(EndingIn(left));
    RunFor(1.1);
    EXPECT_EQ(tier->remainingText(), aSecondLater);
  }
}

TEST_F(LimitedTierLook, OnlyTheLastTierCountsAndAHiddenCardCountsNothing) {
  Language::Set(Language::English);
  auto* tier = scene().Add<SpecialTier>();
  tier->SetLimitedTier(EndingIn(10min));
  // Replaces the ten minutes. If the first countdown were still running, the text would not be
  // empty after 3 s.
  tier->SetLimitedTier(EndingIn(2s + 500ms));
  EXPECT_EQ(tier->remainingText(), IsolateNumber("0:02") + " remaining");
  RunFor(3);
  EXPECT_EQ(tier->remainingText(), "");

  tier->SetLimitedTier(EndingIn(20min + 500ms));
  tier->SetActive(false);
  EXPECT_EQ(tier->remainingText(), "");
  RunFor(2);
  EXPECT_EQ(tier->remainingText(), "");
  tier->SetActive(true);
  // The time left is taken from the end date, not from counted ticks: 20:00.5 less the 2 s spent
  // hidden is 19:58.5, shown as 19:58.
  EXPECT_EQ(tier->remainingText(), IsolateNumber("19:58") + " remaining");
}

TEST_F(LimitedTierLook, AColourThatDoesNotParseLeavesTheOneBefore) {
  auto* tier = scene().Add<SpecialTier>();
  LimitedTierInfo info = EndingIn(1h);
  info.BackgroundColor = "#102030";
  info.GlowColor = "not a colour";
  info.BorderColor = "#405060";
  tier->SetLimitedTier(info);
  // The glow colour did not parse, so this is the one the card had before; the second call must
  // leave it alone too.
  const QColor glow = tier->glow();
  EXPECT_EQ(tier->background(), QColor("#102030"));
  // Compares red, green and blue only, so the border may have a transparency of its own.
  EXPECT_EQ(tier->border().rgb(), QColor(0x40, 0x50, 0x60).rgb());

  info.BackgroundColor = "#zz";
  tier->SetLimitedTier(info);
  EXPECT_EQ(tier->background(), QColor("#102030"));
  EXPECT_EQ(tier->glow(), glow);
}

}  // namespace
