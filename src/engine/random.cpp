/*
 * Scrambles a stepping 64-bit counter into random numbers and maps them to ranges; a second
 * generator hands out seeds.
 */
#include "engine/random.h"

#include <random>

namespace {

quint64 Entropy() {
  std::random_device device;
  return quint64(device()) << 32 | device();
}

// Apart from the shared generator, so that decoration drawing from that one changes no deal.
Random& Seeds() {
  static Random seeds(Entropy());
  return seeds;
}

}  // namespace

Random& Random::Shared() {
  static Random shared(Entropy());
  return shared;
}

void Random::SeedAll(quint64 seed) {
  Seeds() = Random(seed);
  // Comes after `Seeds()` is set, as it draws the first seed from it.
  Shared() = Random(NewSeed());
}

quint64 Random::NewSeed() { return Seeds().Next(); }

quint64 Random::Next() {
  quint64 mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

double Random::Value() { return double(Next() >> 11) * 0x1p-53; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the difference can overflow an int.
  const auto span = quint64(qint64(max) - min);
  // The product's high 64 bits are the draw scaled to the span: 2^63 with span 6 gives 3.
  return int(min + qint64((static_cast<unsigned __int128>(Next()) * span) >> 64));
}

double Random::Range(double min, double max) { return min + (max - min) * Value(); }
