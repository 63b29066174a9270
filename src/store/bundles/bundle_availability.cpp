/*
 * Compares a bundle's reset time with the present to tell whether it can be bought, taking that
 * time from the shared cache or from the signed-in player's record in the database. A time that is
 * read goes into the cache before the callback runs, so the callback can already rely on it.
 */
#include "store/bundles/bundle_availability.h"

#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "engine/text.h"
#include "kits/cloud/auth_kit.h"

void ReadBundleAvailability(const BundleData& bundle, BundleData::BundleAvailableCallback callback,
                            bool useCache, StringCallback onFailed) {
  auto& cache = BundleData::BundleAvailabiltyCache;
  const auto cached = cache.find(bundle.BundleId);
  if (useCache && cached != cache.end()) {
    return callback(JDateTime::NowTimestamp() >= cached->second, cached->second);
  }
  const auto user = FirebaseManager::CurrentUser();
  if (!user) {
    if (onFailed) onFailed("Nobody is signed in.");
    return;
  }
  const QStringList periods{"Daily", "Weekly", "Monthly"};
  const QString location =
      Format("Resettable/{0}/Bundles/{1}/{2}", periods.value(static_cast<int>(bundle.Duration)),
             bundle.BundleId, user->uid);
  const auto answer = [id = bundle.BundleId, callback](const std::optional<JDateTime>& resetTime) {
    // No record means there is no reset to wait for: the bundle is available, and the cache stays
    // as it was.
    if (!resetTime) return callback(true, JDateTime());
    BundleData::BundleAvailabiltyCache[id] = *resetTime;
    callback(JDateTime::NowTimestamp() >= *resetTime, *resetTime);
  };
  FirebaseDatabaseClient::GetDataFromLocation<JDateTime>({location}, {AppOwner(), answer},
                                                         onFailed);
}
