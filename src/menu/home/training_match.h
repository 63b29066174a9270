#pragma once

#include "game/match_setup.h"

// A match against three bots, on this device alone.
namespace TrainingMatch {

void Start(bool complexMode);
// After the advert that may come first: the onboarding's match, for one.
void Start(const MatchSetup& setup);

}  // namespace TrainingMatch
