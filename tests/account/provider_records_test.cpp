/*
 * Checks that ProviderRecords rewrites photo addresses to ask for a larger picture, and fills in a
 * missing one from another provider.
 */
#include "account/player/provider_records.h"

#include "kits/cloud/auth_kit.h"
#include "tests/support/engine_test.h"

TEST(ProviderRecordsTest, AskForLargePhotosAndShareThemWithEntriesThatHaveNone) {
  // Google's s96 becomes s520 and Facebook's address gains a width and height. Apple's "unknown"
  // counts as no photo and takes Google's, while the password entry stays empty.
  const BackendUser user{.providers = {{.providerId = "password"},
                                       {.providerId = "google.com", .photoUrl = "p/s96-c/a"},
                                       {.providerId = "apple.com", .photoUrl = "unknown"},
                                       {.providerId = "facebook.com", .photoUrl = "q"}}};
  QStringList photos;
  for (const EmailInfo& record : ProviderRecords(user)) photos << record.ProfileImgUrl;
  EXPECT_THAT(photos,
              testing::ElementsAre("", "p/s520-c/a", "p/s520-c/a", "q?width=960&height=960"));
}
