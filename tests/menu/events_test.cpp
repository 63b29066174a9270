#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "engine/stored_settings.h"
#include "engine/world.h"
#include "framework/panels/hold.h"
#include "framework/text/language.h"
#include "menu/events/event_leaderboard.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

constexpr qint64 kHourMs = 3'600'000;
constexpr qint64 kDayMs = 24 * kHourMs;

std::shared_ptr<const Events> EventOf(const QString& id, const QString& sponsor, int places,
                                      qint64 endsIn) {
  auto event = std::make_shared<Events>();
  event->EventId = id;
  event->SponsorUserId = sponsor;
  event->Titles = {id + " title", id + " title"};
  event->Rule = {id + " rules", id + " rules"};
  event->Rewards.resize(places);
  event->StartDate = JDateTime(JDateTime::NowTimestamp().value - 10 * kDayMs);
  event->EndDate = JDateTime(JDateTime::NowTimestamp().value + endsIn);
  return event;
}

QString Sponsor(const char* uid, const char* name) {
  return QString(R"({"UserId": "%1", "DisplayName": "%2"})").arg(uid, name);
}

class EventScreen : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    Language::Set(Language::English);
    screen_ = World::Scene()->Add<EventLeaderboard>();
  }
  void TearDown() override {
    GameStatics::ActiveEvent = nullptr;
    GameStatics::ActiveRewardEvent = nullptr;
    CloudTest::TearDown();
  }
  void Open(const std::shared_ptr<const Events>& event) {
    GameStatics::ActiveEvent = event;
    screen_->ShowActiveEvent();
  }

  EventLeaderboard* screen_ = nullptr;
};

// Each event shows its own sponsor, read once and then kept by the sponsor's id.
TEST_F(EventScreen, EachEventShowsItsOwnSponsor) {
  const auto cup = EventOf("cup", "s1", 3, kDayMs);
  const auto race = EventOf("race", "s2", 3, kDayMs);
  Script("GetUserInfo", 200, Sponsor("s1", "Layla"));
  Open(cup);
  ASSERT_TRUE(RunUntil([&] { return screen_->sponsorName() == "Layla"; }, 10));
  Script("GetUserInfo", 200, Sponsor("s2", "Omar"));
  Open(race);
  EXPECT_NE(screen_->sponsorName(), "Layla");
  ASSERT_TRUE(RunUntil([&] { return screen_->sponsorName() == "Omar"; }, 10));
  EXPECT_EQ(screen_->sponsorId(), "s2");
  // Kept: the first sponsor comes back at once, without asking again.
  Script("GetUserInfo", 500);
  Open(cup);
  EXPECT_EQ(screen_->sponsorName(), "Layla");
}

// After the page of an ended event, the event opened shows only what is its own; a countdown that
// has run out stays at zero.
TEST_F(EventScreen, TheActiveEventShowsItsOwnTextsAfterARewardPageAndStopsAtZero) {
  GameStatics::ActiveRewardEvent = EventOf("ended", "", 5, -kHourMs);
  screen_->ShowReward(Hold(), Hold(), {});
  Open(EventOf("cup", "", 2, -kHourMs));
  EXPECT_EQ(screen_->title(), "cup title");
  EXPECT_EQ(screen_->rules(), "cup rules");
  EXPECT_EQ(screen_->rewardElements()->count(), 2);
  RunFor(2);
  EXPECT_EQ(screen_->timer()->text(), "00m 00s");
}

// A board is drawn with the same 30 row widgets however often it is drawn: the first three
// places from their own pool, the player's place left for the pinned row.
TEST_F(EventScreen, TheBoardIsDrawnWithTheSameRowWidgets) {
  Open(EventOf("cup", "", 3, kDayMs));
  const auto board = [](int ownPlace, int count) {
    std::vector<LeadrboardEntry> rows;
    for (int place = 1; place <= count; ++place) {
      const QString id = place == ownPlace ? PelmoraPlayer::GetUserId() : QString("p%1").arg(place);
      rows.push_back({id, "", "Player", 100 - place});
    }
    return rows;
  };
  screen_->PopulateLeaderboard(board(3, 30));
  ASSERT_EQ(screen_->rows()->count(), 29);
  EXPECT_EQ(screen_->ownIndex(), 2);
  EXPECT_EQ(screen_->own()["place"], "3");
  EXPECT_EQ(screen_->rows()->At<LeaderboardEntry>(2)->entry()["place"], "4");
  QSet<QObject*> made;
  for (int i = 0; i < 29; ++i) made << screen_->rows()->At<QObject>(i);
  EXPECT_EQ(made.size(), 29);
  // Filled again, with more rows than a read asks for: no widget is made and none shown twice.
  screen_->PopulateLeaderboard(board(0, 40));
  ASSERT_EQ(screen_->rows()->count(), 30);
  QSet<QObject*> again;
  for (int i = 0; i < 30; ++i) again << screen_->rows()->At<QObject>(i);
  EXPECT_EQ(again.size(), 30);
  EXPECT_TRUE(again.contains(made));
  EXPECT_EQ(screen_->rows()->At<LeaderboardEntry>(29)->entry()["place"], "30");
  EXPECT_EQ(screen_->own()["place"], "+30");
  screen_->PopulateLeaderboard({});
  EXPECT_EQ(screen_->rows()->count(), 0);
  EXPECT_TRUE(screen_->empty());
}

// The page of an ended event says a loss only when the board was read: after a failed read its
// button gives the queue back without marking the page seen, so that it comes again.
TEST_F(EventScreen, AFailedReadOfTheFinalPlaceIsNotStoredAsALoss) {
  StoredSettings::DeleteKey("ended_reward_seen");
  GameStatics::ActiveRewardEvent = EventOf("ended", "", 3, -kHourMs);
  int turns = 0;
  const auto page = [&](bool readOk) {
    screen_->ShowReward(Hold([&] { ++turns; }), Hold(), {});
    screen_->PlaceFound(readOk, 0);
    EXPECT_FALSE(screen_->won());
    screen_->TapReward();
  };
  page(false);
  EXPECT_EQ(turns, 1);
  EXPECT_FALSE(StoredSettings::HasKey("ended_reward_seen"));
  page(true);
  EXPECT_EQ(turns, 2);
  EXPECT_TRUE(StoredSettings::HasKey("ended_reward_seen"));
  StoredSettings::DeleteKey("ended_reward_seen");
}

}  // namespace
