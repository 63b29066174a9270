// Where an invitation's tier is found: the catalogue, the running events and the challenge pass,
// as the lobby looks for it and as the partner popup does before accepting.
#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/events.h"
#include "base/catalogue/game_data.h"
#include "base/profile/profile_stats.h"
#include "room/colyseus_manager.h"
#include "room/invites/game_invites_handler.h"
#include "tests/support/engine_test.h"
#include "tools/gallery/sample_player.h"

namespace {

using Type = GameInvitation::Type;

// Both lookups read process-wide statics, which this fixture fills with one catalogue tier, a
// current pass and three events. "bronze", "cup", "dune", "old" and "pass" each stand in one
// place, so finding one tells which place was searched. "both" stands in two events and the pass,
// so it tells which place wins.
class InvitedTier : public EngineTest {
 protected:
  InvitedTier() {
    const qint64 day = 86'400'000;
    const JDateTime now = JDateTime::NowTimestamp();
    const JDateTime start(now.value - day);
    const JDateTime end(now.value + day);
    auto catalogue = std::make_shared<GameData>();
    catalogue->Tiers = {Tier{.Id = "bronze", .Price = 100}};
    BattlePassData pass;
    pass.StartDate = start;
    pass.EndDate = end;
    pass.Tiers = {Tier{.Id = "pass"}, Tier{.Id = "both", .Price = 3}};
    catalogue->BattlePassesV2 = {pass};
    Catalogue::Current = catalogue;
    // The order matters: "both" is in the first two events, and the two lookups settle on
    // different ones. "over" ended a day ago, exactly where the others start.
    GameStatics::ActiveEvents = {Event("joined", {"cup", "both"}, start, end),
                                 Event("other", {"dune", "both"}, start, end),
                                 Event("over", {"old"}, JDateTime(start.value - day), start)};
    UseSamplePlayer();
    // "over" is registered as well, so "old" can be turned down for its dates alone.
    PelmoraPlayer::Stats().RegisteredEvents = {"joined", "over"};
  }
  // The statics outlive the fixture, so they are emptied here lest another test find these events
  // and tiers.
  ~InvitedTier() override {
    GameStatics::ActiveEvents.clear();
    Catalogue::Current.reset();
  }

  static std::shared_ptr<const Events> Event(const QString& id, const QStringList& tiers,
                                             JDateTime start, JDateTime end) {
    auto event = std::make_shared<Events>();
    event->EventId = id;
    event->StartDate = start;
    event->EndDate = end;
    event->MinVersion = "0.0.0";
    event->MaxVersion = "999.0.0";
    for (const QString& tier : tiers) event->Tiers.push_back(Tier{.Id = tier});
    return event;
  }
};

TEST_F(InvitedTier, TheLobbyFindsTheFirstThatThePlayerMayPlay) {
  const std::pair<const char*, const char*> cases[] = {
      {"", nullptr},    {"bronze", "bronze"}, {"cup", "cup"},   {"dune", nullptr},
      {"old", nullptr}, {"pass", "pass"},     {"both", "both"}, {"nothing", nullptr},
  };
  for (const auto& [id, found] : cases) {
    const auto tier = ColyseusManager::FindInvitedTier(id);
    // A missing tier and a null expectation both become an empty string, so one comparison covers
    // found and not found.
    EXPECT_EQ(tier ? tier->Id : QString(), found ? QString(found) : QString()) << id;
  }
  // The id alone can't tell the copies of "both" apart, but the price can: 3 in the pass, 0 in an
  // event.
  EXPECT_EQ(ColyseusManager::FindInvitedTier("both")->Price, 0) << "the joined event's, first";
}

TEST_F(InvitedTier, ThePartnerPopupTakesTheLastEventsAndTheCompetitivePassToo) {
  const struct {
    Type type;
    const char* id;
    const char* found;
    // False only where the tier comes from "other", which the player has not joined. "both" is
    // such a case, since the later event is taken here.
    bool registered;
  } cases[] = {
      {Type::Competitive, "bronze", "bronze", true}, {Type::QuickMode, "bronze", "bronze", true},
      {Type::Competitive, "cup", "cup", true},       {Type::Competitive, "dune", "dune", false},
      {Type::QuickMode, "both", "both", false},      {Type::Competitive, "pass", "pass", true},
      {Type::QuickMode, "pass", nullptr, true},      {Type::QuickMode, "old", nullptr, true},
  };
  for (const auto& [type, id, found, registered] : cases) {
    GameInvitation invitation;
    invitation.InvitationType = type;
    invitation.TierId = id;
    // Starts false, so a true in the table has to be written by the lookup, even when it finds no
    // tier.
    bool joined = false;
    const std::optional<Tier> tier = GameInvitesHandler::PartnerTier(invitation, joined);
    EXPECT_EQ(tier ? tier->Id : QString(), found ? QString(found) : QString()) << id;
    EXPECT_EQ(joined, registered) << id;
  }
}

}  // namespace
