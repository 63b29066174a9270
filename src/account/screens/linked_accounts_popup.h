#pragma once

#include "framework/panels/level_three_panel.h"

enum class AuthProvider;

// Shows the ways of signing in that the account has, and links further ones. For a guest this is
// where the account becomes a permanent one.
class LinkedAccountsPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  // As it was when the popup was shown.
  VIEW_STATE(bool, isAnonymous)
  VIEW_STATE(bool, facebookEnabled)
  // The e-mail address under each linked provider's id.
  VIEW_STATE(QVariantMap, linked)

 public:
  void Show(VoidCallback backCallback = {});
  void FillUI();

  Q_INVOKABLE void LinkFacebook();
  Q_INVOKABLE void LinkGoogle();
  Q_INVOKABLE void Close();

  // Set it before `Show` when the popup has the queue's turn.
  bool ShouldDequeue = false;

 private:
  void Link(AuthProvider provider, bool& linkedFlag);
  void OnLinked();
  void OnLinkFailed(bool alreadyLinked);
};
