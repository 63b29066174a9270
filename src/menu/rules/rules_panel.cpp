/*
 * Fills the cards tab from two fixed tables and steps through the board rule pages.
 * SetActiveToggleGroup publishes one table's faces, and CardsButton shows the picture and text key
 * of one of them.
 */
#include "menu/rules/rules_panel.h"

#include <span>

namespace {

struct CardRule {
  const char* face;
  const char* text;
};

constexpr CardRule kBasicCards[] = {
    {"new_1_1", "Ace"},   {"new_2_2", "Plain"}, {"new_0_3", "Plain"}, {"new_3_4", "Four"},
    {"new_1_5", "Five"},  {"new_2_6", "Plain"}, {"new_0_7", "Seven"}, {"new_3_8", "Plain"},
    {"new_1_9", "Plain"}, {"new_2_10", "Ten"},  {"new_0_11", "Jack"}, {"new_3_12", "Queen"},
    {"new_1_13", "King"}};

constexpr CardRule kComplexCards[] = {
    {"complex_1_1", "Complex-Ace"}, {"new_1_11", "Black-Jack"},
    {"complex_2_11", "Red-Jack"},   {"new_1_12", "Black-Queen"},
    {"complex_2_12", "Red-Queen"},  {"complex_1_13", "Complex-King"}};

std::span<const CardRule> CardSet(bool basic) {
  if (basic) return kBasicCards;
  return kComplexCards;
}

}  // namespace

RulesPanel::RulesPanel() : SidePage("RulesScreen") {
  SetActiveToggleGroup(true);
  // Needs the faces that the line above has just published; with an empty list the index would be
  // rejected.
  CardsButton(0);
}

void RulesPanel::SetActiveToggleGroup(bool basic) {
  QStringList faces;
  for (const CardRule& card : CardSet(basic)) faces << QString("cards/") + card.face;
  set_isBasic(basic);
  set_cards(faces);
}

void RulesPanel::CardsButton(int index) {
  // cards() mirrors the table chosen by isBasic(), in the same order, so this one check covers
  // both lookups below.
  if (index < 0 || index >= cards().size()) return;
  set_detailedImage(cards()[index]);
  set_detailedDescreption(QString("Rules-") + CardSet(isBasic())[index].text);
}

void RulesPanel::SwitchBoardRules(bool next) {
  const int count = int(boardRules().size());
  // Going back adds count - 1 to avoid a negative remainder: with 8 pages, page 0 goes to (0 + 7)
  // % 8 = 7.
  set_boardRulesIndex((boardRulesIndex() + (next ? 1 : count - 1)) % count);
}
