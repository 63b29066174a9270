/*
 * Passes a sound's name to the connected player, if any.
 */
#include "game/match_services.h"

void MatchSounds::Play(const QString& name) {
  if (MatchServices::PlaySound) MatchServices::PlaySound(name);
}
