/*
 * Drives the animation components on a bare engine scene and reads their end state after simulated
 * time has run. A test builds graphics, skeletons or images directly, starts an animation, lets
 * RunFor move the clock, then compares alpha, colour, position, current clip or callbacks. The
 * fixture also collects the names of sounds in `heard`, so a test can tie what was played to what
 * was heard.
 */
#include "app/audio_manager.h"
#include "framework/widgets/effects/hsv_effect.h"
#include "game/looks/cosmetics.h"
#include "match_ui/animation/fade_animation.h"
#include "match_ui/animation/match_notices.h"
#include "match_ui/animation/panel.h"
#include "match_ui/animation/reflection.h"
#include "match_ui/animation/skeleton_players.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    scene().Add<AudioManager>();
    // Music is left out of the list, so the exact lists of sounds compared below hold effects and
    // voices alone.
    Sound::SetListener([this](const QString& name, float) {
      if (!name.startsWith("music")) heard << name;
    });
  }
  // The listener captures `this` and is set through a static call, so it has to be taken away
  // before the fixture's list is gone.
  ~AnimationTest() override { Sound::SetListener({}); }

  QStringList heard;
};

TEST_F(AnimationTest, AFadeSparesTheTaggedAndTheSwitchedOffAndKeepsItsColour) {
  auto* root = scene().Add<Graphic>();
  auto *tagged = root->Add<Graphic>(), *inner = tagged->Add<Graphic>();
  auto* off = root->AddInactive<Graphic>();
  tagged->tag = Graphic::kDontFade;
  // The tag spares only the graphic that bears it: `inner` sits below it and still fades.
  inner->set_color(Qt::red);
  FadeAnimation::FadeAll(root, 0, 1);
  // The colour is changed after the fade has begun. The result is red with alpha 0, so the fade
  // goes on from the colour it found at its start and overwrites the blue.
  inner->set_color(Qt::blue);
  RunFor(1.1);
  EXPECT_EQ(inner->color().rgba(), qRgba(255, 0, 0, 0));
  EXPECT_THAT((std::vector{root->alpha(), tagged->alpha(), off->alpha()}), ElementsAre(0, 1, 1));
  // The plain fade left the switched-off child at 1; this variant reaches it too, and at once,
  // with no time run in between.
  FadeAnimation::SetFadeWithInactive(root, 0);
  EXPECT_EQ(off->alpha(), 0);
  EXPECT_FALSE(FadeAnimation::FadeAll(nullptr, 0, 1).IsActive());
}

TEST_F(AnimationTest, EachKindOfMessagePanelComesAndGoes) {
  using enum MessagePanel::AnimType;
  struct State {
    bool active;
    double scale, alpha, x;
  };
  // Each case gives the resting state after In and after Out. With targetScale at 0.5, Scale rests
  // at half size when in, and FadeTarget rests at half alpha. GoLeft is the one kind that stays
  // active when out, parked at x = -1000.
  const struct {
    MessagePanel::AnimType type;
    State in, out;
  } cases[] = {{Scale, {true, 0.5, 1, 0}, {false, 1, 1, 0}},
               {Fade, {true, 1, 1, 0}, {false, 1, 0, 0}},
               {FadeWithInactive, {true, 1, 1, 0}, {false, 1, 0, 0}},
               {FadeTarget, {true, 1, 0.5, 0}, {false, 1, 0, 0}},
               {GoLeft, {true, 1, 1, 100}, {true, 1, 1, -1000}}};
  for (const auto& [type, in, out] : cases) {
    SCOPED_TRACE(int(type));
    auto* panel = scene().AddInactive<MessagePanel>(type);
    panel->targetScale = 0.5;
    const auto settles_at = [&](const State& state) {
      RunFor(0.5);
      EXPECT_EQ(panel->activeSelf(), state.active);
      EXPECT_EQ(panel->scale(), state.scale);
      EXPECT_NEAR(panel->alpha(), state.alpha, 0.001);
      EXPECT_EQ(panel->x(), state.x);
    };
    panel->In();
    settles_at(in);
    panel->Out();
    // 0.2 s is short of the 0.5 s allowed for settling, so In arrives while the exit is still
    // under way.
    RunFor(0.2);
    panel->In();  // The unfinished exit must not hide it again.
    settles_at(in);
    panel->Out();
    settles_at(out);
  }
}

TEST_F(AnimationTest, AShineWaitsUntilItsImageIsOpaque) {
  auto* shine = scene().Add<Graphic>();
  shine->set_alpha(0.5);
  shine->Add<Reflection>(shine, QPointF(80, 0), 1);
  // Two and a half seconds is longer than the 1 s given to the shine, so x = 0 shows that it is
  // waiting on the alpha of 0.5 and not merely slow.
  RunFor(2.5);
  EXPECT_EQ(shine->x(), 0);
  shine->set_alpha(1);
  RunFor(2);
  EXPECT_EQ(shine->x(), 80);
  // By now the shine has left its end point at 80 and is near its start again, so the sweep
  // repeats.
  RunFor(2.8);
  EXPECT_LT(shine->x(), 20);
}

TEST_F(AnimationTest, ColoursShiftAndToggleBack) {
  QImage red(1, 1, QImage::Format_ARGB32);
  red.fill(qRgba(200, 40, 40, 128));
  // An empty setting must give back the same pixels. The cases after it change hue, saturation and
  // value in turn; in the last, 200 and 40 times 100 are both clipped to 255 while alpha stays at
  // 128.
  EXPECT_EQ(ShiftColors(red, {}), red);
  EXPECT_NEAR(ShiftColors(red, {120}).pixelColor(0, 0).hue(), 120, 3);
  EXPECT_EQ(ShiftColors(red, {0, 0}).pixelColor(0, 0).saturation(), 0);
  EXPECT_EQ(ShiftColors(red, {0, 1, 100}).pixel(0, 0), qRgba(255, 255, 255, 128));

  auto* effect = scene().Add<HSVEffect>(HsvSetting{10, 2, 1});
  auto* toggle = scene().Add<ToggleHSVEffect>(effect, HsvSetting{0, 0, 3});
  toggle->Toggle();
  EXPECT_EQ(effect->Value(), 3);
  // The second toggle must bring back the whole earlier setting, not just the value.
  toggle->Toggle();
  EXPECT_EQ(effect->Setting(), (HsvSetting{10, 2, 1}));
}

TEST_F(AnimationTest, ANoticeSoundsOnceForEachPlay) {
  auto* notice = scene().Add<SpineAnimation2dHandler>(MatchNotices::kRig, MatchNotices::kClips);
  for (const QString& name : MatchNotices::KillAnimationAssets + MatchNotices::SwapActionAssets) {
    notice->AnimationReferenceAsset = name;
    notice->PlaySpineAnimation(false);
    RunFor(0.5);
    EXPECT_FALSE(notice->animation()->Pose().empty());
  }
  EXPECT_THAT(heard, ElementsAre("sfx/notice", "sfx/notice", "sfx/swap", "sfx/swap"));
  notice->ClearAnimation();
  EXPECT_TRUE(notice->animation()->Pose().empty());
}

TEST_F(AnimationTest, AnEmoteEndsOnceWhetherOrNotItsRigSaysScaledown) {
  auto* player = scene().AddInactive<SpineAnimationHandler>();
  // The second callback adds 10 instead of 1, so the sum tells the two apart: 11 means one end
  // each, while 12 would be a late repeat of the first and 21 a double end of the second.
  int ends = 0;
  player->Init({.SkeletonDataAsset = "characters/genie", .AudioClips = {"voice/genie_sad"}});
  player->PlayAnimation("Sad", {player, [&] { ++ends; }});
  RunFor(5);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(heard, ElementsAre("voice/genie_sad"));

  player->Init({.SkeletonDataAsset = "marbles/galaxy"});
  player->PlayAnimation("kill_front", {player, [&] { ends += 10; }});
  RunFor(5);
  EXPECT_EQ(ends, 11);
}

TEST_F(AnimationTest, ASequenceGoesRoundWithTheNextClipAndWaitsUnlessInterruptible) {
  auto* skeleton = scene().Add<Skeleton>("marbles/galaxy");
  auto* sequence = scene().Add<RunSpineAnimations>(
      skeleton, std::vector<QString>{"kill_front", "new_front", "home_front"},
      std::vector<QString>{"sfx/coin", "sfx/gem"});
  sequence->Animate();
  // This call comes while the first clip is still running and is ignored, so the current clip is
  // not yet new_front.
  sequence->Animate();
  EXPECT_EQ(skeleton->Current(0), "kill_front");
  RunFor(1);
  sequence->Animate();
  sequence->IsInterruptible = true;
  // Once interruptible, two calls in a row both count. With the call before them that makes three
  // steps through three clips, which lands on kill_front again.
  sequence->Animate();
  sequence->Animate();
  EXPECT_EQ(skeleton->Current(0), "kill_front");
  EXPECT_THAT(heard, ElementsAre("sfx/gem", "sfx/coin", "sfx/gem"));
}

}  // namespace
