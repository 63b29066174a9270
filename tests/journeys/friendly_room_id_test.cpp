// A new friendly room is opened under another id when the one drawn is taken by a room that the
// lobby does not list.
#include "engine/http.h"
#include "engine/random.h"
#include "framework/library/game_version.h"
#include "game/match_statics.h"
#include "kits/rooms/room_client.h"
#include "room/friendly/friendly_room_options_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

class FriendlyRoomId : public AccountJourney {
 protected:
  // Opens, as a guest of its own, a competitive room, which the friendly lobby does not list,
  // under `id`.
  void Occupy(const QString& id) {
    // The server address is swapped only while other_ is constructed, then put back, so that the
    // app under test keeps its own setting.
    const QUrl app = RoomClient::DefaultServer;
    RoomClient::DefaultServer = QUrl(QString::fromStdString(server.Address()));
    other_.emplace();
    RoomClient::DefaultServer = app;
    bool signedIn = false;
    Http::Send({"POST", QString::fromStdString(server.Address()) + "/auth/guest", {}, "{}"},
               {&owner_, [&](const HttpReply& reply) {
                  other_->SetAuthToken(QString::fromStdString(
                      ParseJson(reply.body).value()["idToken"].get<std::string>()));
                  signedIn = true;
                }});
    // Create needs the token that the reply sets, and the callback writes to a local by reference,
    // so the wait comes before both going on and returning.
    pilot->Until([&] { return signedIn; }, "the other guest's sign-in");
    const Json options = {
        {"roomId", ToJson(id)},   {"logic", "pelmora"},
        {"LobbyType", 1},         {"TierId", "Bronze"},
        {"IsComplexMode", false}, {"OnlineVersion", ToJson(VL_GameVersion::OnlineVersion)}};
    // The room is kept in a member, so it is still held after this returns; a null result leaves
    // the wait below unsatisfied.
    other_->Create("PelmoraRoom", options,
                   {&owner_, [this](const JoinResult& result) { occupied_ = result.room; }});
    pilot->Until([&] { return occupied_ != nullptr; }, "the other room");
  }

  // Declared first and so destroyed last, after the room and the client whose callbacks are given
  // it.
  QObject owner_;
  std::optional<RoomClient> other_;
  std::shared_ptr<Room> occupied_;
};

TEST_F(FriendlyRoomId, ATakenIdIsDrawnAgain) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  SignInAsGuest(Launch(), "Sami");
  pilot->Advance(1);
  pilot->WaitAndTap("FriendlyButton");
  pilot->WaitAndTap("CreateRoomButton");
  pilot->Wait("NextButton");

  constexpr quint64 kSeed = 28;
  // Seeded alike twice, the generator gives the same id here and at the panel's first draw.
  Random::SeedAll(kSeed);
  const QString taken = FriendlyRoomOptionsPanel::GenerateUniqueRandomRoomName();
  Occupy(taken);
  // Seeded again only after Occupy, right before the tap: a draw in between would shift the
  // sequence, and the ids would no longer clash.
  Random::SeedAll(kSeed);
  pilot->Tap("NextButton");
  pilot->Wait("Seat0", 20);

  const QString id = MatchStatics::CurrentRoom();
  EXPECT_NE(id, taken);
  EXPECT_EQ(id.size(), 6);
  EXPECT_TRUE(std::ranges::all_of(id, [](QChar c) { return c.isDigit(); })) << id.toStdString();
  const Json rooms = ParseJson(QString::fromStdString(server.Admin({"rooms"}))).value();
  // The occupied room and the new one; the refused attempt adds none.
  EXPECT_EQ(rooms.size(), 2u);
  EXPECT_FALSE(pilot->Sees("SingleButton"));
}

}  // namespace
