#pragma once

#include "base/catalogue/reward_data.h"
#include "engine/component.h"
#include "engine/object_list.h"

// One bundle of the three-day gift's choice: its rewards in one row, or three and two when it
// holds five. Its view is `ChurnBundle`.
class ChurnBundleItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The churn panel fills it")
  VIEW_PART(ObjectList, firstContent)
  VIEW_PART(ObjectList, secondContent)
  VIEW_STATE(int, index)
  // It has risen into place, and may be picked.
  VIEW_STATE(bool, risen)
  VIEW_STATE(bool, picked)
  VIEW_STATE(bool, cellVisible, true)

 public:
  ChurnBundleItem();

  void Init(const std::vector<Pelmora_RewardItemData>& rewards, int i);
  Q_INVOKABLE void Select() { Selected.Raise(index()); }

  Event<int> Selected;
};
