#pragma once

#include "menu/side_page.h"

// Teaches the game in three tabs: how a match goes, what each card does, and the board's rules.
class RulesPanel : public SidePage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")

 public:
  enum Tab { GameRules, Cards, Board };
  Q_ENUM(Tab)

  VIEW_INPUT(Tab, tab, GameRules)
  VIEW_STATE(bool, isBasic, true)
  // The faces of the set in use.
  VIEW_STATE(QStringList, cards)
  VIEW_STATE(QString, detailedImage)
  // A key.
  VIEW_STATE(QString, detailedDescreption)
  // Each page has the picture "rules/<page>" and the texts "Rules-<page>" and "Rules-<page>-Text".
  VIEW_STATE(QStringList, boardRules, "Track", "Out", "Safe", "Kill", "Pass", "Home", "Back",
             "Team")
  VIEW_STATE(int, boardRulesIndex)

 public:
  RulesPanel();
  // The basic cards, or those that a complex match changes.
  Q_INVOKABLE void SetActiveToggleGroup(bool basic);
  Q_INVOKABLE void CardsButton(int index);
  Q_INVOKABLE void SwitchBoardRules(bool next);
};
