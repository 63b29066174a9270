#pragma once

#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

struct RewardItemsInfo;

// The popup where a player types a promotional code. The server alone knows the codes: it answers
// with what the code grants, or with why it grants nothing.
class RedeemPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(InputField, redeemText)
  VIEW_STATE(bool, redeemInteractable, true)

 public:
  RedeemPanel();

  // Opens over whatever shows; the back key, the close button and the background close it.
  void Show();
  Q_INVOKABLE void Redeem();

  // The banner's text for a refusal of the server, in the language in use.
  static QString FailureText(int status);

 private:
  void Redeemed(const RewardItemsInfo& reply);
  Routine OpenSeasonPass();
};
