#include "account/player/provider_records.h"

#include "kits/cloud/auth_kit.h"

namespace {

// Empty when the provider has none, or is one whose sizes are unknown.
QString LargePhoto(const ProviderEntry& entry) {
  const auto from = [&](const char* provider) {
    return entry.providerId.contains(provider) || entry.photoUrl.contains(provider);
  };
  if (entry.photoUrl.isEmpty()) return {};
  if (from("google")) return QString(entry.photoUrl).replace("s96-c", "s520-c");
  if (from("facebook")) return entry.photoUrl + "?width=960&height=960";
  return {};
}

}  // namespace

std::vector<EmailInfo> ProviderRecords(const BackendUser& user) {
  std::vector<EmailInfo> records;
  QString photo;  // An entry without one shares that of the entry before it.
  for (const ProviderEntry& entry : user.providers) {
    if (const QString own = LargePhoto(entry); !own.isEmpty() && !user.isAnonymous) photo = own;
    records.push_back({entry.email, entry.providerId, entry.userId, entry.displayName, photo});
  }
  return records;
}
