/*
 * Sends the same read through the kit and through REST at once, and the first delivery completes
 * the probe. Each delivery grants its own transport's permit, so the slower one is opened too when
 * it answers later.
 */
#include "account/launch/transport_probe.h"

#include "backend/firebase_database_client.h"

namespace {

constexpr const char* kProbedLocation = "GameData/State";
constexpr double kPatienceSeconds = 3;

}  // namespace

void TransportProbe::CheckFirebaseDatabaseFetchMethod(VoidCallback successCallback,
                                                      VoidCallback failureCallback) {
  using Database = FirebaseDatabaseClient;
  onPassed_ = std::move(successCallback);
  // A permit that is already granted makes a repeated probe succeed at once, without new reads.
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
  constexpr auto kPublic = DatabaseOptions::Access::Public;
  Database::GetRawDataFromLocation({kProbedLocation}, opens(Database::SetCanUseFirebaseSDK), {},
                                   {.transport = DatabaseTransport::Kit, .access = kPublic});
  Database::GetRawDataFromLocation({kProbedLocation}, opens(Database::SetCanUseFirebaseRequests),
                                   {}, {.transport = DatabaseTransport::Rest, .access = kPublic});
}

void TransportProbe::Pass() {
  deadline_.Stop();
  // Leaves an empty callback behind, so the second transport's answer does not advance the launch
  // twice.
  std::exchange(onPassed_, {})();
}
