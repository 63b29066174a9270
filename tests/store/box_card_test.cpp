/*
 * Feeds hand-built box, free-box and gift data to the store's classes and compares the text, look
 * and flags they show. A box's data goes into a fresh card through SetData, and the card's
 * properties are then read back, the content slots through Slots. The free box and gift countdown
 * are static functions of a count or a time left, so they need no card and no clock. The language
 * is shared state: the countdown test changes it and has to put it back.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "framework/text/language.h"
#include "store/boxes/free_mystery_box.h"
#include "store/boxes/mystery_box_package_element.h"
#include "store/gifts/gift_details.h"

namespace {

MysteryBoxShardReward Shards(int least, int most) {
  MysteryBoxShardReward drop;
  drop.MinAmount = least;
  drop.MaxAmount = most;
  drop.Percentage = 50;
  return drop;
}

MysteryBoxItemReward Extra(const char* id, int least, int most) {
  MysteryBoxItemReward drop;
  drop.Id = id;
  drop.MinAmount = least;
  drop.MaxAmount = most;
  return drop;
}

// What each content slot of the card shows: its amount, or "-" when hidden.
std::vector<std::string> Slots(const MysteryBoxPackageElement& card) {
  std::vector<std::string> shown;
  for (const QVariant& cell : card.items()) {
    const QVariantMap slot = cell.toMap();
    shown.push_back(slot["holder"].toBool() ? slot["amount"].toString().toStdString() : "-");
  }
  return shown;
}

TEST(BoxesCard, ShowsTheContentsByDropAndTheShardsByRoll) {
  const struct {
    std::vector<MysteryBoxShardReward> shards;
    std::vector<MysteryBoxItemReward> extras;
    std::vector<std::string> expected;
  } cases[] = {
      {{Shards(5, 5), Shards(5, 5)}, {Extra("Coins", 100, 100)}, {"100", "-", "15"}},
      {{Shards(2, 4), Shards(3, 6)},
       {Extra("Coins", 100, 500), Extra("Voice", 1, 3)},
       {"100-500", "1-3", "2-6"}},
      // The gems drop leaves its slot as it was; a drop of nothing is hidden.
      {{Shards(1, 1)}, {Extra("Gems", 6, 15), Extra("Coins", 0, 0)}, {"-", "-", "3"}},
      // More drops than slots, and no shards at all.
      {{},
       {Extra("Coins", 1, 2), Extra("Voice", 3, 4), Extra("Coins", 5, 6), Extra("Voice", 7, 8)},
       {"1-2", "3-4", "-"}},
  };
  for (const auto& c : cases) {
    MysteryBoxData box;
    // Three rolls multiply a fixed shard amount, so 5 becomes "15" and 1 becomes "3". Drops with a
    // range are not multiplied: 2 to 4 and 3 to 6 show as "2-6", the lowest minimum to the highest
    // maximum.
    box.RollsAmount = 3;
    box.RolledDrops = c.shards;
    box.ExtraDrops = c.extras;
    // A gems drop leaves its slot untouched, so a card reused between cases could still show the
    // previous case's amount there.
    MysteryBoxPackageElement card;
    card.SetData(box);
    EXPECT_EQ(Slots(card), c.expected);
  }
}

TEST(BoxesCard, TellsTheGemsBackAndKeepsTheTemplatesLookForAnUnknownOne) {
  MysteryBoxData box;
  box.Id = "Rare_Box";
  box.Titles = {"Rare Box", "صندوق نادر"};
  box.Price = 60;
  box.GraphicIndex = 1;
  // The percentage comes from the lower gems amount: 6 of the price of 60 is 10%, while 15 would
  // give 25%.
  box.ExtraDrops = {Extra("Gems", 6, 15)};
  MysteryBoxPackageElement card;
  card.SetData(box);
  EXPECT_EQ(card.price(), "60");
  EXPECT_EQ(card.names(), (QStringList{"Rare Box", "صندوق نادر"}));
  ASSERT_TRUE(card.gemsBack());
  EXPECT_EQ(card.percentage().front(), "Return 10% of Total Gems Spent");
  EXPECT_EQ(card.boxImage(), "store/box_rare");
  EXPECT_EQ(card.borderColor(), MysteryBoxPackageElement::Colors()[1].borderColor);

  box.ExtraDrops.clear();
  // Graphic indexes below and above the known looks must fall back to the normal box and the first
  // colours instead of indexing outside the list.
  for (const int look : {-1, 3, 1000}) {
    box.GraphicIndex = look;
    MysteryBoxPackageElement plain;
    plain.SetData(box);
    EXPECT_FALSE(plain.gemsBack());
    EXPECT_EQ(plain.boxImage(), "store/box_normal") << look;
    EXPECT_EQ(plain.gradientColor1(), MysteryBoxPackageElement::Colors()[0].gradientColor1);
  }
}

TEST(BoxesFreeBox, CountsTowardsTenAndOpensAfterNine) {
  const struct {
    int boxes;
    const char* text;
    double value;
    bool collectable;
  } cases[] = {{-3, "1/10", 0.1, false}, {0, "1/10", 0.1, false}, {4, "5/10", 0.5, false},
               {8, "9/10", 0.9, false},  {9, "10/10", 1, true},   {15, "10/10", 1, true}};
  // The count is held between 0 and 9 and shown one ahead: -3 reads "1/10", 4 reads "5/10" with a
  // bar of 0.5, and 15 still reads "10/10".
  for (const auto& c : cases) {
    const FreeMysteryBox::Progress shown = FreeMysteryBox::ProgressOf(c.boxes);
    EXPECT_EQ(shown.text, c.text) << c.boxes;
    EXPECT_DOUBLE_EQ(shown.value, c.value) << c.boxes;
    EXPECT_EQ(shown.collectable, c.collectable) << c.boxes;
  }
}

TEST(BoxesGiftSlot, CountsDownFinerAsTheGiftNears) {
  constexpr qint64 kMinute = 60'000, kHour = 60 * kMinute;
  const struct {
    qint64 left;
    const char* text;
    double again;
  } cases[] = {{30 * kHour, "1d 06h 00m", 0}, {5 * kHour, "05h 00m", 0},
               {2 * kHour, "02h 00m", 0},     {90 * kMinute, "01h 30m", 60},
               {kHour - 1000, "59m 59s", 1},  {61'000, "01m 01s", 1}};
  // The step's second value is the wait in seconds before the next refresh. It is 0, for no
  // refresh, from exactly two hours up, 60 between one and two hours, and 1 below an hour.
  for (const auto& c : cases) {
    const GiftDetails::CountDownStep step = GiftDetails::CountDownAt(c.left);
    EXPECT_EQ(step.text, c.text) << c.left;
    EXPECT_EQ(step.again, c.again) << c.left;
  }
  // In Arabic the same countdown is said in words, with each unit's count form.
  Language::Set(Language::Arabic);
  const QString dayAhead = GiftDetails::CountDownAt(24 * kHour - kMinute).text;
  const QString hourAhead = GiftDetails::CountDownAt(kHour + 2 * kMinute).text;
  // English is restored before the checks, so a failed one cannot leave Arabic set for later
  // tests.
  Language::Set(Language::English);
  EXPECT_EQ(dayAhead, IsolateArabic("23 ساعة و59 دقيقة"));
  EXPECT_EQ(hourAhead, IsolateArabic("ساعة واحدة ودقيقتان"));
}

}  // namespace
