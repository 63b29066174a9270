/*
 * Sends each outcome of getting a box to its popup: the opened contents wait their turn in the
 * queue, while a message or a shortage of gems has its own panel.
 */
#include "store/boxes/box_reveal.h"

#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewards.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "store/out_of_gold/out_of_gold_panel.h"

namespace BoxReveal {
void Tell(const QString& key, VoidCallback closed) {
  GenericPopUp::ShowMessage(key, std::move(closed));
}

Component* Owner() { return NewGenericRewardsPanel::Instance(); }

void Queue(const QString& boxId, const std::vector<Reward>& rewards) {
  QueuingManager::Instance()->Enqueue(Owner()->Bind([boxId, rewards] {
    NewGenericRewardsPanel* panel = NewGenericRewardsPanel::Instance();
    // Set when the queued turn comes, not when the box is queued, so that a reveal still on screen
    // keeps its own id.
    panel->isMysteryBoxOpen = true;
    panel->BoxId = boxId;
    GenericPopUp::ShowGenericReward({}, rewards);
  }));
}

void OutOfGems(bool queued) {
  queued ? OutOfGoldPanel::Enqueue(Item::CurrencyTypes::Gem)
         : OutOfGoldPanel::Show(Item::CurrencyTypes::Gem);
}

}  // namespace BoxReveal
