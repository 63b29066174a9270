/*
 * Checks what the support screen is told about a player: tags drawn from spending, and metadata
 * with the amount and, where there is one, the player id. Both functions are called directly with
 * plain values, so no engine or server is needed.
 */
#include <gtest/gtest.h>

#include "base/profile/profile_stats.h"
#include "base/social/profile_data.h"
#include "framework/text/language.h"
#include "social/support/helpshift_manager.h"
#include "social/support/local_support_kit.h"

namespace {

TEST(SupportTags, SpendingDecidesTheTier) {
  // Each upper bound belongs to its own tier: 1 to 50 is tier 1, 51 to 100 tier 2, 101 to 500 tier
  // 3, and from 501 tier 4. A bought offer lifts a total of 0 to tier 1 but adds nothing to a
  // higher total: 100 with an offer stays in tier 2.
  const struct {
    int total;
    bool offer;
    QStringList tags;
  } cases[] = {
      {0, false, {"tier 0"}},          {-5, false, {"tier 0"}},
      {0, true, {"vip", "tier 1"}},    {1, false, {"vip", "tier 1"}},
      {50, false, {"vip", "tier 1"}},  {51, false, {"vip", "tier 2"}},
      {100, true, {"vip", "tier 2"}},  {101, false, {"vip", "tier 3"}},
      {500, false, {"vip", "tier 3"}}, {501, false, {"vip", "tier 4"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HelpshiftManager::SpendingTags(c.total, c.offer), c.tags) << c.total << c.offer;
  }
}

TEST(SupportTags, TheScreenCarriesThePlayerIdOnlyWhenThereIsOne) {
  ProfileStats stats;
  stats.TotalPurchaseValue = 120;
  stats.BoughtOffers = {"FirstTimeOffer"};
  UserMiniProfile profile;
  profile.PlayerId = "123-456-789";
  const QVariantMap with = HelpshiftManager::ScreenConfiguration(&profile, stats);
  EXPECT_EQ(with["enableContactUs"], "ALWAYS");
  EXPECT_EQ(with["tags"].toStringList(), (QStringList{"vip", "tier 3"}));
  const QVariantMap metadata = with["customMetadata"].toMap();
  EXPECT_EQ(metadata["ID"], "123-456-789");
  EXPECT_EQ(metadata["Purchase Amount"], "$120");

  profile.PlayerId.clear();
  // No profile and a profile with an empty id must give the same result, with the ID key left out
  // rather than set to an empty text. The casts give both entries one type, which the braced list
  // needs.
  for (const UserMiniProfile* none : {static_cast<const UserMiniProfile*>(nullptr),
                                      static_cast<const UserMiniProfile*>(&profile)}) {
    const QVariantMap without = HelpshiftManager::ScreenConfiguration(none, ProfileStats{});
    EXPECT_FALSE(without["customMetadata"].toMap().contains("ID"));
    EXPECT_EQ(without["customMetadata"].toMap()["Purchase Amount"], "$0");
    EXPECT_EQ(without["tags"].toStringList(), QStringList{"tier 0"});
  }
}

}  // namespace
