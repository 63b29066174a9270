#pragma once

#include "engine/object_list.h"
#include "engine/tween.h"
#include "minigames/mini_game_panel_base.h"

// One slot of the wheel: the prize's picture and amount.
class SpinTheWheelRewardItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The wheel makes it")
  VIEW_STATE(QString, Icon)
  VIEW_STATE(QString, AmountText)

 public:
  // An icon that no rule names stays as laid out: the mini-game's currency.
  static constexpr auto kLaidOutIcon = "minigames/spin-wheel/currency";
  SpinTheWheelRewardItem() { set_Icon(kLaidOutIcon); }
  void Init(const QString& id, int amount);
};

// The spin wheel, whose stops the server decides: a play is paid as in every lobby, the wheel
// turns while the result goes, and stops on the slot that the player's data named before the play.
// Its prizes are those that the server granted.
class SpinTheWeelMiniGamePanel : public BasicMiniGamePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-games section makes it")
  // The turning disc's angle, in degrees; slot i is under the pointer at i x 45.
  VIEW_STATE(double, wheelRotation)
  VIEW_STATE(bool, phoneLayout, true)
  VIEW_STATE(bool, multiplierPanel)
  VIEW_STATE(int, SpinCount, 1)
  VIEW_STATE(bool, spinning)
  VIEW_PART(ObjectList, mobileItems)
  VIEW_PART(ObjectList, ipadItems)

 public:
  static constexpr int kSlots = 8;
  static constexpr double kSlotDegrees = 45;
  static constexpr double spinDuration = 4.5;
  static constexpr int spinsCount = 4;
  static constexpr double loadingSingleSpinduration = 0.7;
  static constexpr auto kSpinCountKey = "SpinCount";
  static constexpr auto spinClip = "sfx/shuffle";
  static constexpr int kCounts[] = {1, 5, 10, 25, 50};

  SpinTheWeelMiniGamePanel();

  void Init(const QString& miniGameId) override;
  void StartGame(bool isFree) override;
  void SubmitMiniGame(const nlohmann::ordered_json& gameResultData) override;
  void UpdateTicketText() override;
  Q_INVOKABLE void FreePlay() override;
  Q_INVOKABLE void TicketPlay() override;

  void SetMultiplier(int value, bool showStore);
  void ResetToggle(int value);
  // A toggle of the spin-count panel, switched on by the player.
  Q_INVOKABLE void ChooseSpinCount(int value);
  Q_INVOKABLE void ToggleMultiplierPanel() { set_multiplierPanel(!multiplierPanel()); }
  Q_INVOKABLE void HideMultiplierPanel() { set_multiplierPanel(false); }
  void Spin(double endRotation);
  void InitRewards();

  // The height over the width of the screen; above 1.8 the phone's layout.
  static inline double (*ScreenRatio)() = nullptr;
  static bool IsPhoneLayout(double ratio) { return ratio > 1.8; }

  int CurrentRewardIndex() const { return currentRewardIndex_; }
  ObjectList* ActiveItems() const { return phoneLayout() ? mobileItems_ : ipadItems_; }
  const Pelmora::MiniGames::SpinTheWheel::SpinTheWheelMiniGameConfig* WheelConfig() const {
    return spinWheelConfig_.get();
  }

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  Routine InitRewardsRoutine();
  Routine StartLoadingSpin();
  Routine ShowRewards();
  void PickLayout();
  void RestoreButtons();
  int NextRewardIndex() const;

  std::shared_ptr<const Pelmora::MiniGames::SpinTheWheel::SpinTheWheelMiniGameConfig>
      spinWheelConfig_;
  int currentRewardIndex_ = 0;
  bool isInit_ = false;
  bool endLoadingSpin_ = false;
  bool failedSpin_ = false;
  bool showStore_ = true;
  // The spin-count toggle that is on; switching on one that is on already asks nothing.
  int toggleOn_ = 0;
  Tween turning_;
};
