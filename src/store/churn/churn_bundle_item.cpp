#include "store/churn/churn_bundle_item.h"

#include "economy/gifts/pelmora_reward_item.h"

namespace {
// A bundle of exactly this many lays them out three above two.
constexpr int kTwoRows = 5;
constexpr int kFirstRow = 3;
}  // namespace

ChurnBundleItem::ChurnBundleItem()
    : firstContent_(new ObjectList(this)), secondContent_(new ObjectList(this)) {}

void ChurnBundleItem::Init(const std::vector<Pelmora_RewardItemData>& rewards, int i) {
  set_index(i);
  const bool twoRows = rewards.size() == kTwoRows;
  for (size_t n = 0; n < rewards.size(); ++n) {
    auto* tile = Add<Pelmora_RewardItem>();
    tile->InitGenericReward(rewards[n]);
    (twoRows && n >= kFirstRow ? secondContent_ : firstContent_)->Append(tile);
  }
}
