#pragma once

#include <QtGlobal>
#include <iterator>
#include <utility>

// SplitMix64 with a range mapping of its own, so that a seed gives the same deal on every machine
// and with every standard library. Not for secrets.
class Random {
 public:
  explicit Random(quint64 seed) : state_(seed) {}

  // The generator for all that needs no sequence of its own. It starts from the system's entropy.
  static Random& Shared();
  // Makes a whole run repeatable, `NewSeed` included.
  static void SeedAll(quint64 seed);
  static quint64 NewSeed();

  quint64 Next();
  // From 0 up to, but not including, 1.
  double Value();
  // From `min` up to, but not including, `max`; `min` when that range is empty.
  int Range(int min, int max);
  double Range(double min, double max);

  template <class List>
  void Shuffle(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  quint64 state_;
};
