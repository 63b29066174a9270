#include "game/cards/seven.h"

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/translation.h"
#include "game/board/pawn.h"
#include "game/cards/option_cards.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

using rules::kSeven;

// The ways that the rules list say it all: which pawn may go first, how far, and who takes the
// rest. A lone way is played without asking.
void Seven::Activate() {
  PickOneOf(NextPawns(), [this](Pawn* pawn) { ShowSevenUIOptions(pawn); });
}

// The amounts that the rules list for the pawn, as slots one to seven.
void Seven::ShowSevenUIOptions(Pawn* pawn) {
  const std::vector<rules::Choice> open = OpenChoices();
  OptionChoice choice{.card = this, .layout = OptionChoice::Layout::Grid};
  owner()->cardOptions.clear();
  for (int amount = 1; amount <= kSeven; ++amount) {
    const bool available = std::ranges::find(open, amount, &rules::Choice::share) != open.end();
    owner()->cardOptions.push_back(available ? Bind([=, this] { MoveSeven(amount, pawn); })
                                             : nullptr);
    choice.texts.append(QString::number(amount));
  }
  if (RunLoneOption(*owner())) return;

  owner()->state = PlayerState::SelectWhatToDoWithSeven;
  if (!owner()->mine()) return;
  choice.title = Translation::Get("Seven-Card");
  MatchEvents::OptionsOffered.Raise(choice);
}

// The card ends after the first share when no way lists a pawn for the rest.
void Seven::MoveSeven(int amount, Pawn* pawn) {
  picks().share = amount;
  const bool started = pawn->Move(amount, Bind([=, this] {
                                    std::vector<Pawn*> able = NextPawns();
                                    if (able.empty()) return EndActive();
                                    WalkOneOf(std::move(able), kSeven - amount);
                                  }));
  if (started) return;
  VlDebugLogger::General().LogWarning(Format(
      "{0}:{1}: move refused, discarding bookkeeping [amount={2} pawn={3} remainingSteps kept at "
      "{4}]",
      "Seven", "MoveSeven", amount, pawn->objectName(), kSeven));
}
