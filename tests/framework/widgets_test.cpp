/*
 * Checks small interface pieces by their results: easing curves, colour parsing and recolouring,
 * the text field's limit and two timed animations. The first tests call functions or set up
 * objects directly, while the animations are added to the fixture's scene and advance as RunFor
 * lets time pass.
 */
#include "framework/widgets/animation_curves.h"
#include "framework/widgets/flip_icon_animation.h"
#include "framework/widgets/hex_color.h"
#include "framework/widgets/input_field.h"
#include "framework/widgets/moon_phaser.h"
#include "framework/widgets/pelmora_online_color.h"
#include "tests/support/engine_test.h"

namespace {

using Widgets = EngineTest;

TEST_F(Widgets, CurvesFollowTheirHandles) {
  using Curves = PelmorAnimationCurves;
  // Each Bézier at parameter one half, where its value is one half.
  EXPECT_NEAR(Curves::STANDARD_EASE_IN(0.35), 0.5, 0.01);
  EXPECT_NEAR(Curves::ACCELERATE_EASE(0.2), 0.5, 0.01);
  EXPECT_NEAR(Curves::DECCELERATE_EASE(0.65), 0.5, 0.01);
  // These two run downwards, from 1 at the start to 0 at the end.
  for (const auto falling : {Curves::STANDARD_EASE_OUT, Curves::DECCELERATE_EASE}) {
    EXPECT_EQ(falling(0), 1);
    EXPECT_EQ(falling(1), 0);
  }
}

TEST_F(Widgets, HexColorsComeInFourLengths) {
  // Three or four digits are doubled, so F80 is FF 88 00, or 255, 136, 0. Seven digits are read by
  // their first three in the same way: 1, 2, 3 give 17, 34, 51.
  const std::tuple<QString, bool, QColor> cases[] = {
      {"#F80", true, {255, 136, 0}},           {"f80c", true, {255, 136, 0, 204}},
      {"#FF8800CC", true, {255, 136, 0, 204}}, {"102030", true, {16, 32, 48}},
      {"#1234567", true, {17, 34, 51}},        {"#12", false, {0, 0, 0, 0}},
      {"#123\n", false, {0, 0, 0, 0}},
  };
  for (const auto& [text, valid, expected] : cases) {
    // Starts white to show that a failed parse overwrites the colour with transparent black.
    QColor color = Qt::white;
    EXPECT_EQ(HexColor::HexToColor(text, color), valid) << text.toStdString();
    EXPECT_EQ(color, expected) << text.toStdString();
  }
}

TEST_F(Widgets, ASegmentTurnsOnlyTheHuesThatItNames) {
  QObject primary, secondary;
  primary.setProperty("color", QColor(200, 0, 0));
  secondary.setProperty("color", QColor(200, 0, 0, 100));
  PelmoraOnlineColor look;
  look.PrimaryGraphics = {QVariant::fromValue(&primary)};
  // The empty entry must be passed over without stopping the one after it.
  look.SecondaryGraphics = {QVariant(), QVariant::fromValue(&secondary)};
  const auto usual = std::exchange(PelmoraOnlineColor::Scheme,
                                   [] { return PelmoraOnlineColor::Hues{.SecondaryColor = 240}; });
  // QML calls this after loading; an object made in C++ needs it called by hand. The scheme is
  // static, so it is put back before the checks.
  look.componentComplete();
  PelmoraOnlineColor::Scheme = usual;
  EXPECT_EQ(primary.property("color").value<QColor>().rgba(), qRgb(200, 0, 0));
  EXPECT_EQ(secondary.property("color").value<QColor>().rgba(), qRgba(0, 0, 200, 100));
  // What a bound colour goes through: a grey stays grey, a whole turn is red again, 0 is no hue.
  EXPECT_EQ(PelmoraOnlineColor::Rehue(QColor(90, 90, 90), 200).rgba(), qRgb(90, 90, 90));
  EXPECT_EQ(PelmoraOnlineColor::Rehue(QColor(0, 0, 200), 360).rgba(), qRgb(200, 0, 0));
  EXPECT_EQ(PelmoraOnlineColor::Rehue(QColor(0, 0, 200), 0).rgba(), qRgb(0, 0, 200));
}

TEST_F(Widgets, AFullFieldCutsWhatWasInsertedAndNeverHalfAnEmoji) {
  // With a limit of 5, abe leaves room for two of the three inserted letters, so XY goes in and
  // the e behind them stays. The emoji takes two UTF-16 units with room for one, so it is dropped
  // whole.
  const std::tuple<QString, QString, QString> edits[] = {
      {"", "abcdefg", "abcde"},   {"abcde", "abXcde", "abcde"},   {"abe", "abXYZe", "abXYe"},
      {"abcd", "abcd😀", "abcd"}, {"abcdefg", "abcdef", "abcde"},
  };
  for (const auto& [before, typed, after] : edits) {
    InputField field;
    field.set_characterLimit(5);
    field.set_text(before);
    field.Edit(typed);
    EXPECT_EQ(field.text(), after);
  }
}

TEST_F(Widgets, TheIconFlipsThereAndBackAndTheMoonKeepsToItsPhases) {
  auto* icon = scene().Add<FlipIconAnimation>(QColor(Qt::red), QColor(Qt::blue));
  auto* easing = scene().Add<MoonPhaser>();
  auto* cycling = scene().Add<MoonPhaser>();
  cycling->autoPlay = true;
  RunFor(0.1);
  easing->SetPhaser(12);
  EXPECT_EQ(icon->color(), Qt::red);
  // This makes 2.5 seconds, when the icon rests on its back; at 6.5 it rests on its front again.
  RunFor(2.4);
  EXPECT_EQ(icon->currentY(), 180);
  EXPECT_EQ(icon->color(), Qt::blue);
  EXPECT_NEAR(cycling->currentValue(), 0.5, 0.1);
  RunFor(4);
  EXPECT_EQ(icon->currentY(), 0);
  EXPECT_EQ(icon->color(), Qt::red);
  // Asked for 12, the moon settles at 2.
  EXPECT_NEAR(easing->currentValue(), 2, 0.01);
}

}  // namespace
