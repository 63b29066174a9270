#include "app/catalogue/bundle_data.h"

void BundleData::IsAvailable(BundleAvailableCallback callback, bool useCache) const {
  const auto cached = BundleAvailabiltyCache.find(BundleId);
  if (useCache && cached != BundleAvailabiltyCache.end()) {
    return callback(JDateTime::NowTimestamp() >= cached->second, cached->second);
  }
  // TODO(backend): read the reset time from the database.
}
