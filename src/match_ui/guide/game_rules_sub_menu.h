#pragma once

#include "engine/screen.h"

// The page of the guide that explains one card at a time, as the current mode plays it.
class CardRules : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the guide")
  // Their pictures, from the Ace to the King.
  VIEW_STATE(QStringList, cards)
  VIEW_STATE(int, highlight)
  VIEW_STATE(QString, cardRulesTxt)
  VIEW_STATE(QString, cardRulesImg)

 public:
  Q_INVOKABLE void CardRulePreview(int cardId);

 private:
  void OnEnable() override;
};

// A short guide to the game, one page at a time. It opens on its first page whenever switched on.
class GameRulesSubMenu : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_PART(CardRules, cardRules)
  // -1 for none.
  VIEW_STATE(int, page, -1)

 public:
  enum Page { Goal, Cards, Teams };
  Q_ENUM(Page)

  GameRulesSubMenu();

  Q_INVOKABLE void SwitchPage(int index);
  Q_INVOKABLE void Close() { SetActive(false); }
  void Clear();

 private:
  void OnEnable() override { SwitchPage(Goal); }
};
