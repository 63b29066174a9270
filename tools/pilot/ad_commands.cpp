/*
 * Two commands that decide how the adverts of this run behave, each by writing a static script of
 * an ad kit; neither uses the pilot or advances the clock.
 */
#include "kits/ads/desktop_ads.h"
#include "kits/audio_ads/desktop_audio_ads.h"
#include "tools/pilot/commands.h"

namespace {

const PilotCommand kAds("ads", [](Pilot&, const QString& arguments) {
  if (arguments != "on" && arguments != "off") throw PilotError("usage: ads on|off");
  // Just `fills` changes, so the `asksConsent = false` that the Pilot constructor sets stays in
  // force.
  DesktopAds::script.fills = arguments == "on";
  return Json();
});

// Audio adverts are known at start-up: this takes effect at the next launch.
const PilotCommand kAudioAds("audioads", [](Pilot&, const QString& arguments) {
  using Playing = AudioAdScript::Playing;
  static const std::map<QString, AudioAdScript> kScripts = {
      {"on", {}},
      {"off", {.fills = {}}},
      {"unplayable", {.playing = Playing::RequestFails}},
      {"breaking", {.playing = Playing::PlaybackFails}},
  };
  const auto found = kScripts.find(arguments);
  if (found == kScripts.end()) throw PilotError("usage: audioads on|off|unplayable|breaking");
  // The whole script is replaced, so "unplayable" after "off" brings back the default fills.
  DesktopAudioAds::script = found->second;
  return Json();
});

}  // namespace
