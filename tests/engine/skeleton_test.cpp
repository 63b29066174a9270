/*
 * Plays a small rig of two parts and checks where its hand ends up and which events are told, then
 * reads the art folder to see that rigs and effects refer to things that exist. The fixture writes
 * event names and the ends of animations into one log, so that their order can be compared. Time
 * moves only when a test steps or advances the engine.
 */
#include "engine/skeleton.h"

#include <gmock/gmock.h>

#include <QDirIterator>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/particles.h"
#include "engine/world.h"

namespace {

using testing::ElementsAre;

// The hand lies 20 from the arm, which lies at 10, so unturned it is at (30, 0). Turned by 90
// degrees the arm carries it to (10, 20), and by 180 to (-10, 0). The arm has no picture, and
// Pose().at(0) is read as the hand.
constexpr char kArm[] = R"({
  "parts": [{"name": "arm", "x": 10, "opacity": 0.5},
            {"name": "hand", "parent": "arm", "picture": "hand", "x": 20}],
  "animations": {
    "wave": {"duration": 1, "events": [{"name": "start"}, {"time": 0.5, "name": "half"}],
             "channels": [{"part": "arm", "property": "rotation",
                           "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]},
    "drop": {"duration": 1, "channels": [{"part": "arm", "property": "rotation",
                                          "keys": [{"time": 0, "value": 180}]}]}}})";

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    skeleton->SetRig(std::make_shared<const Rig>(*FromJsonText<Rig>(QString(kArm))));
    skeleton->EventReached.Subscribe(skeleton, [this](const RigEvent& e) { log << e.name; });
    skeleton->Completed.Subscribe(skeleton, [this](int) { log << "end"; });
  }

  // Rounds to whole points, so the small errors of a rotation do not matter.
  QPoint Hand() const { return skeleton->Pose().at(0).transform.map(QPointF()).toPoint(); }

  // Members are made in this order: the engine must stand before a skeleton is added to the scene.
  Engine engine;
  Skeleton* skeleton = World::Scene()->Add<Skeleton>();
  QStringList log;
};

TEST_F(SkeletonTest, PartsFollowTheirParentsAndHoldTheLastPoseUntilCleared) {
  EXPECT_EQ(Hand(), QPoint(30, 0));
  // The hand sets no opacity of its own; the half is its parent's.
  EXPECT_EQ(skeleton->Pose().at(0).opacity, 0.5);
  skeleton->Play(0, "wave");
  Engine::Advance(3);
  EXPECT_EQ(Hand(), QPoint(10, 20));
  EXPECT_THAT(log, ElementsAre("start", "half", "end"));
  EXPECT_FALSE(skeleton->IsPlaying(0));

  skeleton->Play(1, "drop");
  // The first key of "drop" is at time 0, so the pose shows it without a step.
  EXPECT_EQ(Hand(), QPoint(-10, 0));
  skeleton->Clear();
  EXPECT_EQ(Hand(), QPoint(30, 0));
}

TEST_F(SkeletonTest, ALoopRepeatsItsEventsAndRestsWhileSwitchedOff) {
  skeleton->Play(0, "wave", true);
  // One round and a fifth: the second "start" has come, the second "half" has not.
  Engine::Advance(1.2);
  skeleton->SetActive(false);
  Engine::Advance(5);
  EXPECT_THAT(log, ElementsAre("start", "half", "end", "start"));
  skeleton->SetActive(true);
  // Goes on from 0.2 s into the round, the five seconds switched off left out, to 0.1 s into the
  // third.
  Engine::Advance(0.9);
  EXPECT_THAT(log.mid(4), ElementsAre("half", "end", "start"));
}

TEST_F(SkeletonTest, AListenerMayTakeTheRigAway) {
  skeleton->EventReached.Subscribe(skeleton, [this](const RigEvent&) { skeleton->SetRig(""); });
  skeleton->Play(0, "wave");
  // The fixture's own listener logs "start" before this one takes the rig away; without a rig
  // neither "half" nor "end" may follow.
  Engine::Step(0.3);
  Engine::Advance(2);
  EXPECT_THAT(log, ElementsAre("start"));
}

// Names in rigs and effects are only looked up when drawn, which may be in a rare moment.
TEST(ArtData, EveryRigAndEffectNamesOnlyWhatExists) {
  const QDir art(Content::Path("art"));
  int checked = 0;
  for (QDirIterator files(art.path(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
       files.hasNext();) {
    const Json json = *ParseJson(*ReadFile(files.next()));
    SCOPED_TRACE(files.filePath().toStdString());
    // Files are told apart by their keys: "life" marks an effect and "parts" a rig. Others are
    // passed over.
    if (json.contains("life")) {
      EXPECT_TRUE(Content::HasPicture(FromJson<ParticleEffect>(json).value().picture));
    }
    if (!json.contains("parts")) continue;
    const Rig rig = FromJson<Rig>(json).value();
    for (const RigPart& part : rig.parts) {
      EXPECT_TRUE(part.picture.isEmpty() || Content::HasPicture(part.picture));
      EXPECT_EQ(rig.IndexOf(part.parent) < 0, part.parent.isEmpty());
      // A parent must be listed before its children. A part without a parent passes too, as the
      // index of an empty name is negative.
      EXPECT_LT(rig.IndexOf(part.parent), rig.IndexOf(part.name));
    }
    for (const auto& [name, animation] : rig.animations) {
      for (const RigChannel& channel : animation.channels) {
        EXPECT_GE(rig.IndexOf(channel.part), 0) << channel.part.toStdString();
        EXPECT_TRUE(std::ranges::is_sorted(channel.keys, {}, &RigKey::time));
      }
    }
    ++checked;
  }
  // An empty or misplaced folder would otherwise pass without a check.
  EXPECT_GT(checked, 0);
}

}  // namespace
