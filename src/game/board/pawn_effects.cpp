/*
 * Plays the particles, skeletal animations and sounds that go with a pawn's moves. Use builds one
 * of two kits for a marble set: two pairs of skeletons for a skeletal set, or up to four emitters
 * for another. The methods for the single moments address both kits alike, and null checks skip
 * whatever the set lacks. Sounds and animation names are read through marbles_ at the time of
 * playing, so Use has to come before the methods that play them.
 */
#include "game/board/pawn_effects.h"

#include "game/board/pawn.h"
#include "game/looks/cosmetics.h"
#include "game/match_services.h"
#include "game/table/view_list.h"

namespace {

constexpr int kTrack = 1;
constexpr double kArrivalDelay = 0.5;

void PlayClips(const std::vector<QString>& clips) {
  for (const QString& clip : clips) MatchSounds::Play(clip);
}

// The set's own clip, else the table's, which a skeletal set does without.
void PlayOwnOr(const MarbleSetStats& marbles, const QString& own, const char* shared) {
  if (!own.isEmpty()) {
    MatchSounds::Play(own);
  } else if (!marbles.isSpine) {
    MatchSounds::Play(shared);
  }
}

void Play(ParticleEmitter* emitter) {
  if (emitter) emitter->Play();
}

}  // namespace

void PawnEffects::Slots::Play(const QString& frontAnimation, const QString& behindAnimation,
                              bool loop) const {
  if (front && !frontAnimation.isEmpty()) front->Play(kTrack, frontAnimation, loop);
  if (behind && !behindAnimation.isEmpty()) behind->Play(kTrack, behindAnimation, loop);
}

void PawnEffects::Slots::Clear() const {
  if (front) front->Clear();
  if (behind) behind->Clear();
}

void PawnEffects::Use(const MarbleSetStats& marbles, int seat) {
  // Sets are compared by address, so asking for the same catalogue entry again leaves running
  // effects alone.
  if (marbles_ == &marbles) return;
  ClearEffect();
  // Has to precede CreateSlots, which reads the skeleton data through marbles_.
  marbles_ = &marbles;
  if (marbles.isSpine) {
    moveSlots_ = CreateSlots();
    killSlots_ = CreateSlots();
    set_inFront(ViewList({moveSlots_.front, killSlots_.front}));
    set_behind(ViewList({moveSlots_.behind, killSlots_.behind}));
    set_effectScale(marbles.EffectScale);
    return;
  }
  kill_ = CreateMarbleEffect(marbles.KillEffect.particles, seat);
  walk_ = CreateMarbleEffect(marbles.WalkEffect.particles, seat);
  newStone_ = CreateMarbleEffect(marbles.NewStoneEffect.particles, seat);
  celibreation_ = CreateMarbleEffect(marbles.CelibreationEffect.particles, seat);
  // CreateMarbleEffect adds no child for an empty particle list, so listing the children instead
  // of the four pointers keeps nulls out of the view.
  set_emitters(ViewList(Children()));
}

void PawnEffects::ClearEffect() {
  // The view lists and the pointers are emptied before anything is destroyed, so none of them is
  // left naming a destroyed component.
  set_emitters({});
  set_inFront({});
  set_behind({});
  kill_ = walk_ = newStone_ = celibreation_ = nullptr;
  moveSlots_ = killSlots_ = {};
  // Runs over a copy, so the loop does not depend on the child list staying the same while Destroy
  // works.
  for (Component* effect : std::vector(Children())) effect->Destroy();
}

ParticleEmitter* PawnEffects::CreateMarbleEffect(const std::vector<QString>& perSeat, int seat) {
  if (perSeat.empty()) return nullptr;
  // Seats share a short list in turn: with two entries, seats 0 to 3 take entries 0, 1, 0 and 1.
  auto* emitter = Add<ParticleEmitter>(perSeat[seat % perSeat.size()]);
  // Set once by hand, because the signal below reports only later changes.
  emitter->origin = pawn_.position();
  // The emitter is the connection's context, so the connection ends with it and the lambda cannot
  // reach a destroyed emitter.
  connect(&pawn_, &Pawn::positionChanged, emitter,
          [=, this] { emitter->origin = pawn_.position(); });
  return emitter;
}

PawnEffects::Slots PawnEffects::CreateSlots() {
  const auto create = [this] {
    auto* slot = Add<Skeleton>(marbles_->SpineEffectData);
    // What is played once is gone afterwards; a walk loops until it is ended.
    slot->Completed.Subscribe(this, [slot](int track) {
      if (!slot->IsPlaying(track)) slot->Clear();
    });
    return slot;
  };
  return {create(), create()};
}

void PawnEffects::StartWalk() {
  moveSlots_.Play(marbles_->WalkEffect.spineFront, marbles_->WalkEffect.spineBehind, true);
  SetTrail(true);
}

void PawnEffects::Step() {
  PlayClips(marbles_->WalkEffect.spineSFX);
  if (!marbles_->WalkEffect.sfx.isEmpty()) MatchSounds::Play(marbles_->WalkEffect.sfx);
  // The shared sound is added to the set's own here, where PlayOwnOr would choose between them.
  if (!marbles_->dontPlayNormalSFX) MatchSounds::Play(MatchSounds::Move);
}

void PawnEffects::EndWalk() {
  moveSlots_.Clear();
  SetTrail(false);
}

void PawnEffects::SetTrail(bool on) {
  if (!walk_) return;
  if (on) {
    walk_->Play();
  } else {
    walk_->Stop();
  }
}

// The particles start at once, while the animation and the sounds wait for kArrivalDelay.
void PawnEffects::Arrive(bool comesOut) {
  Play(newStone_);
  Start(DelayNewStoneEffect(comesOut));
}

Routine PawnEffects::DelayNewStoneEffect(bool playSound) {
  co_await Seconds(kArrivalDelay);
  // Read after the wait, so a set changed in the meantime decides what is played.
  const MarbleSetStats::Effect& arrival = marbles_->NewStoneEffect;
  // These are the walk's slots, so an EndWalk that comes later clears the arrival animation too.
  moveSlots_.Play(arrival.spineFront, arrival.spineBehind, false);
  if (!playSound) co_return;
  PlayClips(arrival.spineSFX);
  if (!arrival.sfx.isEmpty()) MatchSounds::Play(arrival.sfx);
}

void PawnEffects::Kill() {
  const MarbleSetStats::Effect& kill = marbles_->KillEffect;
  // Kill and Sparkle have slots of their own, so a walk looping in moveSlots_ is not replaced.
  killSlots_.Play(kill.spineFront, kill.spineBehind, false);
  PlayClips(kill.spineSFX);
  Play(kill_);
  PlayOwnOr(*marbles_, kill.sfx, MatchSounds::Killed);
}

void PawnEffects::Sparkle() {
  const MarbleSetStats::Effect& home = marbles_->CelibreationEffect;
  killSlots_.Play(home.spineFront, home.spineBehind, false);
  PlayClips(home.spineSFX);
  Play(celibreation_);
}

void PawnEffects::Celebrate() {
  Sparkle();
  PlayOwnOr(*marbles_, marbles_->CelibreationEffect.sfx, MatchSounds::MarbleHome);
}
