#pragma once

#include "engine/component.h"
#include "engine/particles.h"
#include "engine/skeleton.h"

class Pawn;
struct MarbleSetStats;

// What a marble set adds to its pawn's moves: particles or skeletal animations, and sounds. A set
// without them plays only the table's shared sounds.
class PawnEffects : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of a pawn")
  // Empty for a set without them. Emitters work in table units; skeletons lie around the marble.
  VIEW_STATE(QVariantList, emitters)
  VIEW_STATE(QVariantList, inFront)
  VIEW_STATE(QVariantList, behind)
  VIEW_STATE(double, effectScale, 1)

 public:
  explicit PawnEffects(Pawn& pawn) : pawn_(pawn) {}

  // `marbles` is an entry of the cosmetics catalogue, and so outlives the pawn.
  void Use(const MarbleSetStats& marbles, int seat);

  void StartWalk();
  void Step();
  void EndWalk();
  void SetTrail(bool on);
  // After a jump; only a pawn that leaves its base is heard.
  void Arrive(bool comesOut);
  void Kill();
  void Celebrate();
  // The celebration without its single sound.
  void Sparkle();

 private:
  // A pair of skeletons, drawn over and under the marble.
  struct Slots {
    Skeleton* front = nullptr;
    Skeleton* behind = nullptr;

    void Play(const QString& frontAnimation, const QString& behindAnimation, bool loop) const;
    void Clear() const;
  };

  void ClearEffect();
  ParticleEmitter* CreateMarbleEffect(const std::vector<QString>& perSeat, int seat);
  Slots CreateSlots();
  Routine DelayNewStoneEffect(bool playSound);

  Pawn& pawn_;
  const MarbleSetStats* marbles_ = nullptr;
  ParticleEmitter* kill_ = nullptr;
  ParticleEmitter* walk_ = nullptr;
  ParticleEmitter* newStone_ = nullptr;
  ParticleEmitter* celibreation_ = nullptr;
  Slots moveSlots_;
  Slots killSlots_;
};
