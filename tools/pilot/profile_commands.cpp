// `profile UID` opens another player's card, as a tap on them anywhere would.

#include "social/mini_profile/mini_profile.h"
#include "tools/pilot/commands.h"

namespace {

const PilotCommand kProfile("profile", [](Pilot& pilot, const QString& uid) {
  MiniProfile* popup = MiniProfile::Current();
  if (!popup) throw PilotError("neither the menu nor a match is open");
  if (uid.trimmed().isEmpty()) throw PilotError("usage: profile UID");
  popup->Show(uid.trimmed());
  pilot.Advance(Clock::kFrame);
  return Json();
});

}  // namespace
