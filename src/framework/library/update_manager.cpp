/*
 * Spreads the registered behaviours over slices and calls them from three passes: Update,
 * FixedUpdate and LateUpdate. Each pass makes the plain call on the enabled behaviours of all
 * slices, but the sliced call on those of one slice, chosen by a running count. Behaviours join
 * when created and leave when destroyed, and once the app is quitting the passes call nothing.
 */
#include "framework/library/update_manager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/clock.h"
#include "engine/device.h"

void UpdateBehaviour::OnCreate() { UpdateManager::Add(this); }

void UpdateBehaviour::OnDestroy() { UpdateManager::Remove(this); }

void UpdateManager::Add(UpdateBehaviour* updateBehaviour) {
  UpdateManager* manager = Instance();
  manager->slices_[manager->GetNextSliceToAdd()].emplace_back(updateBehaviour);
}

void UpdateManager::Remove(UpdateBehaviour* updateBehaviour) {
  // Removing must not create a manager, so without one there is nothing to do.
  UpdateManager* manager = InstanceIfAny();
  if (!manager) return;
  for (Slice& slice : manager->slices_) {
    std::erase_if(slice,
                  [&](UpdateBehaviour* entry) { return !entry || entry == updateBehaviour; });
  }
}

int UpdateManager::GetNextSliceToAdd() const {
  // The first of the smallest slices: sizes 2, 1 and 1 give index 1.
  return static_cast<int>(std::ranges::min_element(slices_, {}, &Slice::size) - slices_.begin());
}

void UpdateManager::OnCreate() {
  Device::Quitting.Subscribe(this, [this] { applicationQuitting_ = true; });
}

void UpdateManager::Update() {
  const qint64 count = updateFrameCount_++;
  // Runs from 0 to INT_MAX - 1 and then starts again at 0, so it always fits an int.
  const int flipbookIndex = static_cast<int>(updateFrameCount_ % INT_MAX);
  RunPass(count, Clock::Time(), updateLastFrame_, &UpdateBehaviour::DoSlicedUpdate,
          [flipbookIndex](UpdateBehaviour& behaviour) {
            behaviour.DoUpdate(Clock::DeltaTime());
            behaviour.DoFlipBookUpdate(flipbookIndex);
          });
}

void UpdateManager::FixedUpdate() {
  RunPass(fixedUpdateFrameCount_++, Clock::FixedTime(), fixedUpdateLastFrame_,
          &UpdateBehaviour::DoSlicedFixedUpdate,
          [](UpdateBehaviour& behaviour) { behaviour.DoFixedUpdate(Clock::kFixedStep); });
}

// The count has moved on since `Update`, so the two passes of a frame load different slices.
void UpdateManager::LateUpdate() {
  RunPass(updateFrameCount_, Clock::Time(), lateUpdateLastFrame_,
          &UpdateBehaviour::DoSlicedLateUpdate,
          [](UpdateBehaviour& behaviour) { behaviour.DoLateUpdate(Clock::DeltaTime()); });
}

// With no behaviour to call, the passes only count frames, which a still screen can do without.
bool UpdateManager::Resting() const {
  return applicationQuitting_ || std::ranges::none_of(slices_, [](const Slice& slice) {
           return std::ranges::any_of(slice, [](const Weak<UpdateBehaviour>& behaviour) {
             return behaviour && behaviour->IsEnabled();
           });
         });
}

void UpdateManager::RunPass(qint64 count, double now, SliceTimes& lastTimes, SlicedCall sliced,
                            const std::function<void(UpdateBehaviour&)>& plain) {
  if (applicationQuitting_) return;
  const int turn = static_cast<int>(count % NUMBER_OF_SLICES);
  // Turns at 9.8 and 10.0 give 0.2. The whole slice gets that figure, even a behaviour enabled in
  // between.
  const double sinceLastTurn = now - std::exchange(lastTimes[turn], now);
  // Each slice is copied only when the loop reaches it, so a behaviour created into a later slice
  // is still called in this pass.
  for (int i = 0; i < NUMBER_OF_SLICES; ++i) {
    // A copy: a call may create or destroy behaviours.
    for (const Weak<UpdateBehaviour>& behaviour : Slice(slices_[i])) {
      if (!behaviour || !behaviour->IsEnabled()) continue;
      if (i == turn) (behaviour.get()->*sliced)(sinceLastTurn);
      // The sliced call may have destroyed it.
      if (behaviour) plain(*behaviour);
    }
  }
}
