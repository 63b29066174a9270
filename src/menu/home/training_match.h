#pragma once

#include <memory>

struct Tier;

// A match against three bots, on this device alone.
namespace TrainingMatch {

// During onboarding `tier`, the one its lobby chose, is kept, so that its fee and its result are
// booked.
void Start(bool complexMode, std::shared_ptr<const Tier> tier = {});

}  // namespace TrainingMatch
