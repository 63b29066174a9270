#pragma once

#include <vector>

#include "engine/component.h"

struct Reward;

// What every way of getting a box ends in: the box presented as opened, then what it held, in the
// popup queue's turn; or, when the gems are short, the word of it.
namespace BoxReveal {

// The owner of the store's grants in flight. It outlives the pages, so that a reply that comes
// after the page was rebuilt is still revealed and lifts the veil.
Component* Owner();

// Queues the reveal of the opened box `boxId` with the applied `rewards`.
void Queue(const QString& boxId, const std::vector<Reward>& rewards);

// The message popup of "<key>-Title" and "<key>-Message" with one button.
void Tell(const QString& key, VoidCallback closed = {});

// Tells the player that the gems are short. `queued` waits for the popups ahead and lets the
// queue go on once it is closed.
void OutOfGems(bool queued);

}  // namespace BoxReveal
