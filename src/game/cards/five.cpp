/*
 * Hands the pawns from NextPawns to WalkOneOf for five steps.
 */
#include "game/cards/five.h"

#include "game/board/pawn.h"

void Five::Activate() { WalkOneOf(NextPawns(), rules::kFive); }
