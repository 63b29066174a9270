#pragma once

#include <array>
#include <vector>

#include "engine/instance.h"

// A component that `UpdateManager` calls. A plain call comes in every pass, and a sliced call in
// every third, with the time since the last one: the place for work that need not run each frame.
// An override of `OnCreate` or `OnDestroy` must call the one here.
class UpdateBehaviour : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual void DoSlicedUpdate(double deltaTime) {}
  virtual void DoSlicedFixedUpdate(double deltaTime) {}
  virtual void DoSlicedLateUpdate(double deltaTime) {}
  virtual void DoUpdate(double deltaTime) {}
  virtual void DoFixedUpdate(double deltaTime) {}
  virtual void DoLateUpdate(double deltaTime) {}
  // `index` rises by one every frame.
  virtual void DoFlipBookUpdate(int index) {}
  virtual bool IsEnabled() const { return activeInHierarchy(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// Spreads the behaviours over three slices and serves one slice's sliced calls in each pass.
class UpdateManager : public Component, public SingletonPersistant<UpdateManager> {
  Q_OBJECT

 public:
  static constexpr int NUMBER_OF_SLICES = 3;

  static void Add(UpdateBehaviour* updateBehaviour);
  static void Remove(UpdateBehaviour* updateBehaviour);
  // The emptiest slice; the first of them on a tie.
  int GetNextSliceToAdd() const;

 private:
  using Slice = std::vector<Weak<UpdateBehaviour>>;
  using SliceTimes = std::array<double, NUMBER_OF_SLICES>;
  using SlicedCall = void (UpdateBehaviour::*)(double);

  void OnCreate() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  bool Resting() const override;
  void RunPass(qint64 count, double now, SliceTimes& lastTimes, SlicedCall sliced,
               const std::function<void(UpdateBehaviour&)>& plain);

  std::array<Slice, NUMBER_OF_SLICES> slices_;
  SliceTimes updateLastFrame_{};
  SliceTimes fixedUpdateLastFrame_{};
  SliceTimes lateUpdateLastFrame_{};
  qint64 updateFrameCount_ = 0;
  qint64 fixedUpdateFrameCount_ = 0;
  bool applicationQuitting_ = false;
};
