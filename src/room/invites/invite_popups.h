#pragma once

#include "engine/tween.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"
#include "room/lobby/bet_option_element.h"
#include "social/game_invites/game_invitation.h"

// The small card that announces a friendly invitation over the menu. It never stacks: a second
// invitation pushes the first aside into a notice of the side menu, from which it may still be
// taken.
class FriendlyInvitePop : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  VIEW_STATE(QString, userId)
  VIEW_STATE(QString, avatarUrl)
  // The inviter's first name, and the line that names them, as plain text.
  VIEW_STATE(QString, playerName)
  VIEW_STATE(QString, inviteMessage)
  // The opening: the card fades in and drops, widens, and its buttons grow.
  VIEW_STATE(double, alpha)
  VIEW_STATE(double, drop)
  VIEW_STATE(double, cardWidth, 70)
  VIEW_STATE(double, buttonsScale)
  // 0 in place, 1 off the screen's leading side.
  VIEW_STATE(double, away)

 public:
  FriendlyInvitePop() : Screen(Layer::Dialog, false) {}

  void Show(const QString& userId, const QString& name, const QString& avatarUrl,
            VoidCallback accept);
  void HideToSideBar(VoidCallback accept, VoidCallback callback = {});
  void Hide(VoidCallback callback = {});
  bool isShowing() const { return isShowing_; }

  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Later();

  // The first word of a name, or all of it.
  static QString FirstName(const QString& name);
  // "Name invite you to a match!" in the player's language, the name first and kept whole.
  static QString Line(const QString& firstName);

 private:
  Routine Open();

  VoidCallback accept_;
  bool isShowing_ = false;
  Tween moving_;
};

// The modal popup of a partner invitation: who invites, for which mode and tier, and how long is
// left to answer. It declines by itself when the time is up.
class GameInvitePanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  VIEW_STATE(QString, userId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, profileName)
  // "Complex", "Basic" or "Quick Mode (Basic)", in the player's language.
  VIEW_STATE(QString, gameType)
  VIEW_STATE(bool, complex)
  VIEW_STATE(bool, acceptInteractable, true)
  // From 1 down to 0 as the time to answer runs out.
  VIEW_STATE(double, timer, 1)
  VIEW_PART(BetOptionElement, betOption)

 public:
  GameInvitePanel() : betOption_(Add<BetOptionElement>()) {}

  void Show(const GameInvitation& invitation, VoidCallback accept, VoidCallback decline);
  void Hide();

  Q_INVOKABLE void Accept();
  Q_INVOKABLE void Decline();

  static QString GameTypeText(const GameInvitation& invitation);

 private:
  VoidCallback accept_;
  VoidCallback decline_;
  Tween countdown_;
  Hold lock_;
};
