#include "kits/ads/desktop_ads.h"
#include "tools/pilot/commands.h"

namespace {

const PilotCommand kAds("ads", [](Pilot&, const QString& arguments) {
  if (arguments != "on" && arguments != "off") throw PilotError("usage: ads on|off");
  DesktopAds::script.fills = arguments == "on";
  return Json();
});

}  // namespace
