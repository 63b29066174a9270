#pragma once

#include "backend/firebase_database_client.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "tests/cloud/cloud_fixture.h"

// A signed-in guest against the seeded server, reading the database through its socket as the
// mini-games do, with nothing of them held yet.
class MiniGamesTest : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(false);
    PelmoraMiniGamesManager::ForgetAll();
    // A test's listeners may hold its locals, which the next test's news must not reach.
    PelmoraMiniGamesManager::OnMiniGameUserDataUpdated.Clear();
  }
  void Set(const QString& path, const QString& json) {
    server_->Admin({"set", path.toStdString(), json.toStdString()});
  }
};
