/*
 * Builds the rows that tell what each final place of an event wins. FillRewardPlaces throws away
 * the old rows and makes a new one for each entry of the event's rewards, and Init gives the row
 * its place text and its preview cells.
 */
#include "menu/events/event_reward_element.h"

#include <array>

#include "economy/reveal/generic_reward_item.h"
#include "economy/rewards.h"

namespace {

struct Ordinal {
  const char* english;
  const char* arabic;
};
// Place 1 is at index 0. The spaces around each word part it from a prefix or suffix, and trimming
// removes those left at the ends.
constexpr std::array<Ordinal, 10> kOrdinals = {{
    {" First ", " الأول "},
    {" Second ", " الثاني "},
    {" Third ", " الثالث "},
    {" Fourth ", " الرابع "},
    {" Fifth ", " الخامس "},
    {" Sixth ", " السادس "},
    {" Seventh ", " السابع "},
    {" Eighth ", " الثامن "},
    {" Ninth ", " التاسع "},
    {" Tenth ", " العاشر "},
}};

}  // namespace

LocalizedString EventRewardElement::GetLeaderBoardRankingString(int place,
                                                                const QString& englishPrefix,
                                                                const QString& englishSuffix,
                                                                const QString& arabicPrefix,
                                                                const QString& arabicSuffix) {
  // Place 0 and places from 11 up have no word here and give empty texts.
  if (place < 1 || place > int(kOrdinals.size())) return {};
  const Ordinal& ordinal = kOrdinals[place - 1];
  return {(arabicPrefix + QString::fromUtf8(ordinal.arabic) + arabicSuffix).trimmed(),
          (englishPrefix + ordinal.english + englishSuffix).trimmed()};
}

void EventRewardElement::Init(int place, const Events::EventRewrds& reward) {
  // For place 2 the English parts " Second " and "Place" join and trim to "Second Place".
  set_placeText(GetLeaderBoardRankingString(place, {}, "Place", "المركز", {}).Current());
  std::vector<RewardItem> lines;
  // Coins come first, then gems, then the items. An amount of zero adds no line: 500 coins, no
  // gems and one item make two lines.
  if (reward.CoinsAmount > 0) lines.push_back({"Coins", int(reward.CoinsAmount)});
  if (reward.GemsAmount > 0) lines.push_back({"Gems", int(reward.GemsAmount)});
  lines.insert(lines.end(), reward.Items.begin(), reward.Items.end());
  for (const Reward& line : ReadRewardItems(lines)) {
    auto* cell = Add<GenericRewardItem>();
    cell->SetItemForPreview(line);
    items_->Append(cell);
  }
}

void FillRewardPlaces(Component& owner, ObjectList& list, const Events& event) {
  // Runs from the end, so that a removal does not shift the rows still to be visited. Each element
  // leaves the list before it is destroyed, so the list never holds a dead one.
  for (int row = list.count() - 1; row >= 0; --row) {
    auto* element = list.At<EventRewardElement>(row);
    // The views let go of the prizes before the prizes go.
    element->items()->Clear();
    list.Remove(element);
    element->Destroy();
  }
  for (int place = 0; place < int(event.Rewards.size()); ++place) {
    auto* element = owner.Add<EventRewardElement>();
    element->Init(place + 1, event.Rewards[place]);
    list.Append(element);
  }
}
