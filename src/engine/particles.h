#pragma once

#include "engine/component.h"
#include "engine/random.h"
#include "engine/record.h"
#include "engine/sprite_item.h"

// What an emitter throws, in canvas units (y down), seconds and degrees clockwise from straight
// up. Effects are content: content/lib/motion.py writes them.
struct ParticleEffect {
  struct Between {
    double min = 0, max = 0;
    RECORD(Between, min, max)
  };

  QString picture;  // White, and 32 units across.
  std::vector<QString> colors;
  Between life, speed, size;
  double delay = 0;
  int burst = 0;        // So many at the start,
  double rate = 0;      // then so many a second,
  double duration = 0;  // for so long,
  bool loop = false;    // or until stopped.
  double direction = 0, spread = 360;
  double width = 0, height = 0;  // Of the box in which particles appear.
  double gravity = 0, drag = 0;
  double spin = 0;    // The fastest turn, either way.
  double growth = 1;  // The last size, as a share of the first.
  double opacity = 1;
  RECORD(ParticleEffect, picture, colors, life, speed, size, delay, burst, rate, duration, loop,
         direction, spread, width, height, gravity, drag, spin, growth, opacity)
};

// Throws particles on game time. Once the last has died it does no work at all.
class ParticleEmitter : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")

 public:
  // `effect` is named like a picture: "particles/gem_kill_0". The emitter starts stopped.
  explicit ParticleEmitter(const QString& effect = {});

  void SetEffect(const QString& name);
  void SetEffect(std::shared_ptr<const ParticleEffect> effect);
  void SetSeed(quint64 seed) { random_ = Random(seed); }

  // From the beginning.
  void Play();
  // What is in the air lives on.
  void Stop() { emitting_ = false; }
  void SetEmitting(bool emitting);
  void Clear();
  // Moves each particle by `offset` of its position and the share of its life that is over.
  void Displace(const std::function<QPointF(QPointF position, double life)>& offset);

  bool IsEmitting() const { return emitting_; }
  int Count() const { return int(particles_.size()); }
  std::vector<Sprite> Sprites() const;

  // Where new particles appear. Older ones stay behind when it moves, which makes a trail.
  QPointF origin;
  double simulationSpeed = 1;
  double startRotation = 0;

 signals:
  void moved();

 private:
  struct Particle {
    QPointF position, velocity;
    double life, size, rotation, spin;
    QRgb color;
    double age = 0;
  };

  void OnEnable() override { Wake(); }
  void OnDisable() override { Clear(); }
  void Wake();
  Routine Run();
  void Move(double seconds);
  void Emit(double seconds);
  Particle NewParticle();

  std::shared_ptr<const ParticleEffect> effect_;
  std::vector<Particle> particles_;
  // A seed from the shared generator would let a cosmetic change the next deal of a seeded run.
  Random random_{NextSeed()};
  bool emitting_ = false;
  double time_ = 0;
  int emitted_ = 0;
  RoutineHandle running_;

  static quint64 NextSeed();
};

// Shows an emitter around its centre: `ParticleView { emitter: pawn.walk }`. For mere decoration it
// plays one of its own whenever it becomes visible: `ParticleView { effect: "particles/x" }`.
class ParticleView : public SpriteItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ParticleEmitter* emitter READ emitter WRITE SetEmitter NOTIFY emitterChanged)
  VIEW_INPUT(QString, effect)

 public:
  explicit ParticleView(QQuickItem* parent = nullptr);
  ~ParticleView() override;

  ParticleEmitter* emitter() const { return emitter_; }
  void SetEmitter(ParticleEmitter* emitter);

 signals:
  void emitterChanged();

 private:
  void componentComplete() override;
  std::vector<Sprite> Sprites() const override;
  void PlayOwn();

  Weak<ParticleEmitter> emitter_;
  Weak<ParticleEmitter> own_;
};
