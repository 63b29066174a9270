#include "base/catalogue/bundle_data.h"

#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "engine/text.h"
#include "kits/cloud/auth_kit.h"

void BundleData::IsAvailable(BundleAvailableCallback callback, bool useCache,
                             StringCallback onFailed) const {
  const auto cached = BundleAvailabiltyCache.find(BundleId);
  if (useCache && cached != BundleAvailabiltyCache.end()) {
    return callback(JDateTime::NowTimestamp() >= cached->second, cached->second);
  }
  const auto user = FirebaseManager::CurrentUser();
  if (!user) {
    if (onFailed) onFailed("Nobody is signed in.");
    return;
  }
  const QStringList periods{"Daily", "Weekly", "Monthly"};
  const QString location = Format("Resettable/{0}/Bundles/{1}/{2}",
                                  periods.value(static_cast<int>(Duration)), BundleId, user->uid);
  const auto answer = [id = BundleId, callback](const std::optional<JDateTime>& resetTime) {
    if (!resetTime) return callback(true, JDateTime());
    BundleAvailabiltyCache[id] = *resetTime;
    callback(JDateTime::NowTimestamp() >= *resetTime, *resetTime);
  };
  FirebaseDatabaseClient::GetDataFromLocation<JDateTime>({location}, {AppOwner(), answer},
                                                         onFailed);
}
