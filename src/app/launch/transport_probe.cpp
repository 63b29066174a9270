/*
 * Finds a working way to the database by asking for the same location through the SDK and through
 * plain requests at once. An answer permits the transport it came by and leads to Pass, which
 * stops the deadline and reports success; if neither answers within three seconds, the failure
 * callback runs.
 */
#include "app/launch/transport_probe.h"

#include "backend/firebase_database_client.h"

namespace {

constexpr const char* kProbedLocation = "GameData/State";
constexpr double kPatienceSeconds = 3;

}  // namespace

void TransportProbe::CheckFirebaseDatabaseFetchMethod(VoidCallback successCallback,
                                                      VoidCallback failureCallback) {
  using Database = FirebaseDatabaseClient;
  onPassed_ = std::move(successCallback);
  // A transport that is already permitted makes the probe needless, so success is reported at
  // once.
  if (Database::CanUseFirebaseSDK() || Database::CanUseFirebaseRequests()) return Pass();

  deadline_.Stop();
  deadline_ = After(kPatienceSeconds, failureCallback);
  // Any delivery will do, that of an empty location too.
  const auto opens = [this](void (*permit)(bool)) {
    return Bind([this, permit](const QString&) {
      permit(true);
      Pass();
    });
  };
  Database::GetRawDataFromLocationSDK(kProbedLocation, opens(Database::SetCanUseFirebaseSDK), {},
                                      /*subscribeToValueChanges=*/false,
                                      /*mustBeAuthenticated=*/false);
  Database::GetRawDataFromLocationRequest(
      kProbedLocation, opens(Database::SetCanUseFirebaseRequests), {},
      /*subscribeToValueChanges=*/false, /*mustBeAuthenticated=*/false);
}

void TransportProbe::Pass() {
  deadline_.Stop();
  // Both transports may answer, so the callback is taken out before it runs and the second answer
  // cannot repeat it.
  std::exchange(onPassed_, {})();
}
