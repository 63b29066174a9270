#pragma once

// A match against three bots, on this device alone.
namespace TrainingMatch {

// During onboarding the chosen tier stays selected, so that its fee and its result are booked.
void Start(bool complexMode);

}  // namespace TrainingMatch
