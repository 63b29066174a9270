/*
 * Simulates short-lived particles in a coroutine and turns them into sprites for a view to draw.
 * Play resets the emission clock and wakes the coroutine, which emits, moves and announces once a
 * frame until emission has stopped and the last particle is gone. The view repaints on that
 * announcement and asks the emitter for its sprites. A view given an effect name makes an emitter
 * of its own in the persistent world and has to destroy it itself.
 */
#include "engine/particles.h"

#include <QtMath>

#include "engine/art_data.h"
#include "engine/clock.h"
#include "engine/world.h"

namespace {

constexpr double kPictureSize = 32;
constexpr int kMostParticles = 300;
// Shares of a particle's life.
constexpr double kFadeIn = 0.1;
constexpr double kFadeOut = 0.45;

}  // namespace

ParticleEmitter::ParticleEmitter(const QString& effect)
    : effect_(ShareArtData<ParticleEffect>(effect)) {}

quint64 ParticleEmitter::NextSeed() {
  // One sequence serves every emitter, so a default seed depends on the order in which emitters
  // are made.
  static Random seeds(0);
  return seeds.Next();
}

void ParticleEmitter::SetEffect(const QString& name) {
  SetEffect(ShareArtData<ParticleEffect>(name));
}

void ParticleEmitter::SetEffect(std::shared_ptr<const ParticleEffect> effect) {
  effect_ = std::move(effect);
  // The old particles must go with the old effect: Sprites and Move read the effect for each
  // particle without a null check, and emission runs only while there is one.
  Stop();
  Clear();
}

void ParticleEmitter::Play() {
  if (!effect_) return;
  emitting_ = true;
  // A negative time counts the delay down; Emit throws nothing until it reaches zero.
  time_ = -effect_->delay;
  emitted_ = 0;
  Wake();
}

void ParticleEmitter::SetEmitting(bool emitting) {
  if (emitting != emitting_) emitting ? Play() : Stop();
}

void ParticleEmitter::Clear() {
  particles_.clear();
  emit moved();
}

void ParticleEmitter::Displace(const std::function<QPointF(QPointF, double)>& offset) {
  for (Particle& particle : particles_) {
    particle.position += offset(particle.position, particle.age / particle.life);
  }
}

std::vector<Sprite> ParticleEmitter::Sprites() const {
  std::vector<Sprite> sprites;
  sprites.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    const double age = particle.age / particle.life;
    // A size of 16 gives 0.5; with a growth of 2, halfway through life that becomes 0.75.
    const double scale = particle.size / kPictureSize * std::lerp(1.0, effect_->growth, age);
    // Opacity rises over the first tenth of life and falls over the last 45 percent: it is 0.5 at
    // age 0.05 and again at 0.775.
    const double fade = std::min({age / kFadeIn, (1 - age) / kFadeOut, 1.0});
    auto transform = QTransform::fromTranslate(particle.position.x(), particle.position.y());
    transform.rotate(particle.rotation).scale(scale, scale);
    sprites.push_back({effect_->picture, transform, fade * effect_->opacity, particle.color});
  }
  return sprites;
}

void ParticleEmitter::Wake() {
  // A second Run beside the first would move and age the particles twice a frame.
  if (activeInHierarchy() && !running_) running_ = Start(Run());
}

Routine ParticleEmitter::Run() {
  while (emitting_ || !particles_.empty()) {
    co_await NextFrame();
    const double seconds = Clock::DeltaTime() * simulationSpeed;
    if (emitting_) Emit(seconds);
    Move(seconds);
    emit moved();
  }
}

void ParticleEmitter::Move(double seconds) {
  for (Particle& particle : particles_) {
    particle.velocity.ry() += effect_->gravity * seconds;
    // Dividing, rather than subtracting a share, keeps a long frame from reversing the motion: a
    // drag of 2 over half a second halves the speed.
    particle.velocity /= 1 + effect_->drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(double seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  emitting_ = effect_->loop || time_ < effect_->duration;
  // The number due comes from the total time, so frame length does not change it. A burst of 5 at
  // a rate of 10 makes 17 due after 1.25 seconds; with a duration of 2 the last call brings it to
  // exactly 25.
  const int due = effect_->burst + int(effect_->rate * (emitting_ ? time_ : effect_->duration));
  for (; emitted_ < due; ++emitted_) {
    // Particles over the limit still count as emitted, so they are dropped and not made up for
    // later.
    if (Count() < kMostParticles) particles_.push_back(NewParticle());
  }
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() {
  const ParticleEffect& effect = *effect_;
  const auto draw = [this](ParticleEffect::Between span) {
    return random_.Range(span.min, span.max);
  };
  // The span is the full width around zero: a spread of 360 turns the direction by up to 180
  // either way.
  const auto within = [this](double span) { return (random_.Value() - 0.5) * span; };
  const double angle = qDegreesToRadians(effect.direction + within(effect.spread));
  const int colors = int(effect.colors.size());
  // Braced initialisers are evaluated in order, so reordering these draws changes what a given
  // seed produces.
  return {.position = origin + QPointF{within(effect.width), within(effect.height)},
          .velocity = QPointF(std::sin(angle), -std::cos(angle)) * draw(effect.speed),
          .life = draw(effect.life),
          .size = draw(effect.size),
          .rotation = startRotation + (effect.spin > 0 ? within(360) : 0),
          .spin = within(2 * effect.spin),
          .color = colors ? QColor(effect.colors[random_.Range(0, colors)]).rgb() : Sprite().tint};
}

ParticleView::ParticleView(QQuickItem* parent) : SpriteItem(parent) {
  connect(this, &ParticleView::effectChanged, this, &ParticleView::PlayOwn);
  connect(this, &QQuickItem::visibleChanged, this, &ParticleView::PlayOwn);
}

ParticleView::~ParticleView() {
  // Otherwise a visibleChanged raised while the base classes are torn down could call PlayOwn on a
  // half-destroyed view.
  disconnect(this, nullptr, this, nullptr);
  if (own_) own_->Destroy();
}

void ParticleView::SetEmitter(ParticleEmitter* emitter) {
  if (emitter_) emitter_->disconnect(this);
  emitter_ = emitter;
  if (emitter) connect(emitter, &ParticleEmitter::moved, this, &QQuickItem::update);
  update();
  emit emitterChanged();
}

void ParticleView::componentComplete() {
  SpriteItem::componentComplete();
  PlayOwn();
}

std::vector<Sprite> ParticleView::Sprites() const {
  return emitter_ ? emitter_->Sprites() : std::vector<Sprite>();
}

void ParticleView::PlayOwn() {
  // No emitter is made until there is an effect to show and the view is visible. Once made, it
  // hears of later changes too, so hiding the view stops and clears it.
  if (!isComponentComplete() || (!own_ && (effect_.isEmpty() || !isVisible()))) return;
  if (!own_) SetEmitter(own_ = World::Persistent()->Add<ParticleEmitter>());
  own_->SetEffect(effect_);
  if (isVisible()) own_->Play();
}
