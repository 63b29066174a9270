#pragma once

#include <cstdint>
#include <ostream>
#include <string>

struct SelfPlayMatch {
  std::uint64_t seed = 0;
  bool complex = false;
  bool quick = false;
  // The clock's step. The rules do not depend on it, and a longer one takes fewer frames.
  double frame = 0.1;
};

struct SelfPlayResult {
  std::string error;  // Empty for a match that ended soundly.
  double gameSeconds = 0;
};

// Four bots play one match through the real controller, with no window, on an engine of its own.
// The transcript gets a JSON line for the match, one for every turn and one for the winner; the
// same match gives the same lines.
SelfPlayResult PlayMatch(const SelfPlayMatch& match, std::ostream& transcript);

// One number for `matchesPerMode` matches of each of the four modes from `firstSeed`: a hash of
// every line of their transcripts. A change to the rules or the bots changes it. Sets `error` for
// a match that went wrong.
std::uint64_t Signature(std::uint64_t matchesPerMode, std::uint64_t firstSeed, std::string& error);
