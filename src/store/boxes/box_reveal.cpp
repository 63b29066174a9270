#include "store/boxes/box_reveal.h"

#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewards.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"

namespace BoxReveal {
namespace {

void TellGemsShort(VoidCallback closed) {
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Store-No-Gems-Title"))
      .SetMessage(Translation::GetRaw("Store-No-Gems-Message"))
      .SetType(ButtonType::OneButton)
      .OnSubmit(Translation::Get("Close"))
      .OnClosed(std::move(closed))
      .Show();
}

}  // namespace

Component* Owner() { return NewGenericRewardsPanel::Instance(); }

void Queue(const QString& boxId, const std::vector<Reward>& rewards) {
  QueuingManager::Instance()->Enqueue(Owner()->Bind([boxId, rewards] {
    NewGenericRewardsPanel* panel = NewGenericRewardsPanel::Instance();
    panel->isMysteryBoxOpen = true;
    panel->BoxId = boxId;
    GenericPopUp::ShowGenericReward({}, rewards);
  }));
}

void OutOfGems(bool queued) {
  // TODO(store): open the out-of-gold panel for gems.
  if (!queued) return TellGemsShort({});
  QueuingManager::Instance()->Enqueue(Owner()->Bind(
      [] { TellGemsShort(Owner()->Bind([] { QueuingManager::Instance()->Dequeue(); })); }));
}

}  // namespace BoxReveal
