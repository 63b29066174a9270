/*
 * Finds an animation channel's value at a given time from its keys and combines it with a part's
 * rest pose, besides looking up parts and events by name.
 */
#include "engine/rig.h"

#include <algorithm>

#include "engine/art_data.h"

// Needs at least one key, which `Apply` checks, and keys in ascending time. Before the first key
// and after the last it holds that key's value.
double RigChannel::At(double time) const {
  const auto next = std::ranges::find_if(keys, [=](const RigKey& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const RigKey& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const double along = (time - last.time) / (next->time - last.time);
  // Eased, a quarter of the way in time is 0.15625 of the way in value.
  return std::lerp(last.value, next->value, linear ? along : along * along * (3 - 2 * along));
}

// Reads `rest`, never `posed`, so repeated calls don't add up.
void RigChannel::Apply(double time, const RigPart& rest, RigPart& posed) const {
  if (keys.empty()) return;
  const double value = At(time);
  switch (property) {
    case RigProperty::x:
      posed.x = rest.x + value;
      break;
    case RigProperty::y:
      posed.y = rest.y + value;
      break;
    case RigProperty::rotation:
      posed.rotation = rest.rotation + value;
      break;
    case RigProperty::scaleX:
      posed.scaleX = rest.scaleX * value;
      break;
    case RigProperty::scaleY:
      posed.scaleY = rest.scaleY * value;
      break;
    case RigProperty::opacity:
      posed.opacity = value;
      break;
  }
}

std::shared_ptr<const Rig> Rig::Load(const QString& name) { return ShareArtData<Rig>(name); }

int Rig::IndexOf(const QString& part) const {
  const auto found = std::ranges::find(parts, part, &RigPart::name);
  return found == parts.end() ? -1 : int(found - parts.begin());
}

bool Rig::HasEvent(const QString& name) const {
  return std::ranges::any_of(animations, [&](const auto& entry) {
    return std::ranges::count(entry.second.events, name, &RigEvent::name) > 0;
  });
}
