// The guild browser, the guild form and the guild's weekly missions against the local server,
// whose answers are scripted where the case needs a given page.
#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/json.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/guilds/browse/guild_browser.h"
#include "social/guilds/create/guild_creation_popup.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/missions/guild_missions.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// One day in milliseconds, the unit of JDateTime's value.
constexpr qint64 kDay = 86400000;

// Builds the JSON of one page as the server would answer it. The tests pass an empty `nextKey`
// where no further page follows.
QString Page(const QStringList& ids, const QString& nextKey, const QString& privacy = "Public") {
  Json page = {{"Data", Json::array()}, {"NextPageKey", nextKey.toStdString()}};
  for (const QString& id : ids) {
    page["Data"].push_back({{"Id", id.toStdString()},
                            {"Name", "Guild " + id.toStdString()},
                            {"PlayerCount", 3},
                            {"GuildPrivacy", privacy.toStdString()}});
  }
  return QString::fromStdString(page.dump());
}

QStringList Ids(const ObjectList* rows) {
  QStringList ids;
  for (int i = 0; i < rows->count(); ++i) ids << rows->At<GuildElement>(i)->Data().Id;
  return ids;
}

class GuildBrowse : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    catalogue_ = std::make_shared<GameData>();
    catalogue_->GuildData.MaxPlayer = 30;
    catalogue_->GuildData.Price = 100;
    catalogue_->GuildData.RefreshCooldown = 30;
    Catalogue::Current = catalogue_;
    // The player's stats are static. A guild left over from another test would hide its row and
    // change what the others offer.
    PelmoraPlayer::Stats().GuildId.clear();
  }

  // A browser whose first page of all guilds has landed.
  GuildBrowser* Open(const QStringList& firstPage, const QString& nextKey = "k2") {
    // Scripted before the browser is added, because the browser asks for its first page by itself.
    Script("FetchGuilds", 200, Page(firstPage, nextKey));
    auto* browser = scene().Add<GuildBrowser>();
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::All)->count() > 0; }, 5));
    // After a page has landed the next fetch is held back for kFetchTail. Without this wait the
    // first drag of a test would be ignored.
    RunFor(GuildBrowser::kFetchTail + 0.1);
    return browser;
  }
  // Counts the calls since the log was last emptied, and empties it again. Two counts in a row for
  // different functions would leave nothing for the second.
  int Calls(const std::string& function) {
    int calls = 0;
    for (const Json& line : TakeRequests()) {
      calls += line.dump().find("/" + function) != std::string::npos;
    }
    return calls;
  }
  // A drag that ends at `y`.
  static void DragTo(GuildBrowser* browser, double y) {
    // ScrollMoved acts only on the first movement after a drag has ended, so the order of these
    // two calls matters.
    browser->EndDrag();
    browser->ScrollMoved(y);
  }

  std::shared_ptr<GameData> catalogue_;
};

TEST_F(GuildBrowse, AGuildListedInOneListStillHasItsRowInAnother) {
  auto* browser = Open({"AAAAAAAA", "BBBBBBBB"});
  Script("FetchGuilds", 200, Page({"AAAAAAAA", "CCCCCCCC"}, "p2"));
  // AAAAAAAA is already in the list of all guilds. Duplicates are looked for within one list, so
  // it must appear in the public one too.
  browser->ApplyFilter(GuildPrivacy::Public);
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::Public)->count() > 0; }, 5));
  EXPECT_EQ(Ids(browser->List(GuildPrivacy::Public)), QStringList({"AAAAAAAA", "CCCCCCCC"}));
  EXPECT_EQ(browser->rows(), browser->List(GuildPrivacy::Public));

  // A list that starts again from its first page takes none of its own guilds twice.
  RunFor(GuildBrowser::kFetchTail + 0.1);
  Script("FetchGuilds", 200, Page({"CCCCCCCC", "DDDDDDDD"}, ""));
  DragTo(browser, GuildBrowser::callFetchThreshold);
  // The page brings CCCCCCCC again and DDDDDDDD for the first time: 2 + 2 - 1 = 3.
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::Public)->count() == 3; }, 5));
  EXPECT_EQ(Ids(browser->List(GuildPrivacy::Public)),
            QStringList({"AAAAAAAA", "CCCCCCCC", "DDDDDDDD"}));
}

TEST_F(GuildBrowse, ShowingAListAgainKeepsItsPagingAndAsksForNothing) {
  auto* browser = Open({"AAAAAAAA"});
  Script("FetchGuilds", 200, Page({"CCCCCCCC"}, "p2"));
  browser->ApplyFilter(GuildPrivacy::Public);
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::Public)->count() == 1; }, 5));
  RunFor(GuildBrowser::kFetchTail + 0.1);
  // Clears away the two fetches made so far, so the count below covers only the switching between
  // lists.
  TakeRequests();

  browser->ApplyFilter(GuildPrivacy::All);
  browser->ApplyFilter(GuildPrivacy::Public);
  RunFor(0.3);
  EXPECT_EQ(Calls("FetchGuilds"), 0);
  // The public list still has its key "p2". Had the switch lost it, the list would count as
  // finished and the last drag would bring nothing.
  EXPECT_FALSE(browser->endFetching());
  EXPECT_FALSE(browser->noGuildFound());

  // So its next page still comes, once the last one has had its second.
  RunFor(GuildBrowser::kFetchTail);
  Script("FetchGuilds", 200, Page({"DDDDDDDD"}, "p3"));
  DragTo(browser, GuildBrowser::callFetchThreshold);
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::Public)->count() == 2; }, 5));
}

TEST_F(GuildBrowse, AScrollAsksForMoreAtTheBottomAndAfreshAtTheTopAfterTheCooldown) {
  auto* browser = Open({"AAAAAAAA"});
  TakeRequests();
  const struct {
    bool dragged;
    double y;
    double wait;
    int fetches;
  } cases[] = {
      {false, 0, 0, 0},                                       // Still under the finger.
      {true, GuildBrowser::callFetchThreshold + 0.01, 0, 0},  // Not near enough the bottom.
      {true, GuildBrowser::callFetchThreshold, 0, 1},
      {true, GuildBrowser::callRefreshThreshold, 0, 0},  // Sooner than the cooldown.
      {true, GuildBrowser::callRefreshThreshold, 30, 1},
  };
  for (const auto& [dragged, y, wait, fetches] : cases) {
    // The hold after the last fetch is run off in every case, so the drag, the position or the
    // cooldown alone decides. In the fourth case far less than the 30 s cooldown has passed, while
    // the fifth waits them out.
    RunFor(wait + GuildBrowser::kFetchTail + 0.1);
    TakeRequests();
    if (dragged) browser->EndDrag();
    browser->ScrollMoved(y);
    RunFor(0.5);
    EXPECT_EQ(Calls("FetchGuilds"), fetches) << y << " after " << wait << " s";
    // Only the first movement after a drag counts.
    browser->ScrollMoved(GuildBrowser::callFetchThreshold);
    // That second movement is at a position which fetches after a drag. Here it must not, as one
    // drag allows one request.
    RunFor(0.3);
    EXPECT_EQ(Calls("FetchGuilds"), 0);
  }
}

TEST_F(GuildBrowse, ClearingTheSearchGoesBackToAllGuildsWhichPageOn) {
  auto* browser = Open({"AAAAAAAA"});
  Script("SearchGuilds", 200, Page({"ZZZZZZZZ"}, ""));
  // Eight characters with the dash counted, 4 + 1 + 3, which is enough to start the search without
  // the button.
  browser->searchInputField()->Edit("ZZZZ-ZZZ");
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::Search)->count() == 1; }, 5));
  EXPECT_EQ(browser->CurrentFilteredPrivacy, GuildPrivacy::Search);
  // A ninth letter does not search again; the button does.
  TakeRequests();
  browser->searchInputField()->Edit("ZZZZ-ZZZZ");
  RunFor(0.3);
  EXPECT_EQ(Calls("SearchGuilds"), 0);
  // The button searches with the text as it stands, however long it is.
  browser->SearchButton();
  RunFor(0.3);
  EXPECT_EQ(Calls("SearchGuilds"), 1);

  browser->searchInputField()->Edit("");
  EXPECT_EQ(browser->CurrentFilteredPrivacy, GuildPrivacy::All);
  EXPECT_EQ(browser->rows(), browser->List(GuildPrivacy::All));
  RunFor(GuildBrowser::kFetchTail + 0.1);
  Script("FetchGuilds", 200, Page({"BBBBBBBB"}, "k3"));
  // Position 0 lies within callFetchThreshold, so this asks for a further page. Going from one row
  // to two shows that the list of all guilds kept its key "k2" through the search.
  DragTo(browser, 0);
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::All)->count() == 2; }, 5));
}

TEST_F(GuildBrowse, HidingThePageNeverLeavesTheNextPageHeldBack) {
  auto* browser = Open({"AAAAAAAA"});
  RunFor(GuildBrowser::kFetchTail + 0.1);
  Script("FetchGuilds", 200, Page({"BBBBBBBB"}, "k3"));
  DragTo(browser, 0);
  // While this is true no further page is asked for. It covers both the request and the kFetchTail
  // after it.
  EXPECT_TRUE(browser->startFetching());
  // Hidden while the page is on its way: it still lands, and then nothing holds.
  browser->SetActive(false);
  EXPECT_TRUE(browser->startFetching());
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::All)->count() == 2; }, 5));
  EXPECT_FALSE(browser->startFetching());

  // Hidden within the second after a page has landed.
  browser->SetActive(true);
  Script("FetchGuilds", 200, Page({"CCCCCCCC"}, "k4"));
  DragTo(browser, 0);
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::All)->count() == 3; }, 5));
  // The page is here but its tail has not run out. Hiding the browser has to drop the hold at
  // once, as the tail would otherwise leave it set.
  EXPECT_TRUE(browser->startFetching());
  browser->SetActive(false);
  EXPECT_FALSE(browser->startFetching());
}

TEST_F(GuildBrowse, RowsOfferWhatThePrivacyAndThePlayersRequestsAllow) {
  auto* browser = Open({"AAAAAAAA"});
  const auto row = [&](const char* id, const char* privacy) {
    FetchGuildProfileData page = *FromJsonText<FetchGuildProfileData>(Page({id}, "", privacy));
    // The rows are added directly, without a request, so each case can have any privacy text.
    browser->AddGuildDatatoList(page.Data, GuildPrivacy::All, false);
    // The index comes from the list on show, so this helper works only while the filter is All.
    return browser->List(GuildPrivacy::All)->At<GuildElement>(browser->rows()->count() - 1);
  };
  EXPECT_EQ(row("PUBLIC01", "Public")->action(), GuildElement::Join);
  // A privacy that the client does not know is treated as public.
  EXPECT_EQ(row("UNKNOWN1", "Secret")->action(), GuildElement::Join);
  EXPECT_EQ(row("CLOSED01", "Closed")->action(), GuildElement::RequestJoin);
  GuildElement* invited = row("PRIVATE1", "Private");
  GuildElement* asked = row("PRIVATE2", "Private");
  EXPECT_EQ(invited->action(), GuildElement::InviteOnly);
  // The rows are already there, so they have to change in place. With IsRequest false the guild
  // has invited the player, and with true the player has asked the guild.
  browser->SetPlayerGuildRequests(
      {{{.IsRequest = false, .GuildId = "PRIVATE1"}, {.IsRequest = true, .GuildId = "PRIVATE2"}}});
  EXPECT_EQ(invited->action(), GuildElement::AcceptInvite);
  EXPECT_EQ(asked->action(), GuildElement::RequestSent);

  // The player's own guild shows no row, and the placeholder does not count it.
  PelmoraPlayer::Stats().GuildId = "OWNGUILD";
  browser->AddGuildDatatoList({}, GuildPrivacy::Closed, false);
  GuildElement* own = row("OWNGUILD", "Public");
  // The row exists and is counted by the list, but it is hidden.
  EXPECT_FALSE(own->shown());
  Script("FetchGuilds", 200, Page({"OWNGUILD"}, ""));
  browser->ApplyFilter(GuildPrivacy::Private);
  ASSERT_TRUE(RunUntil([&] { return browser->List(GuildPrivacy::Private)->count() == 1; }, 5));
  // The list holds one row and still counts as empty for the player, because the placeholder looks
  // at the rows that are shown.
  EXPECT_TRUE(browser->noGuildFound());
}

TEST_F(GuildBrowse, JoiningAGuildThatIsGoneHidesItsRow) {
  Script("FetchGuilds", 200, Page({"GONEGONE"}, ""));
  auto* browser = Open({"GONEGONE"});
  // 210 is the answer that makes the row treat its guild as gone.
  Script("JoinGuild", 210);
  GuildElement* row = browser->rows()->At<GuildElement>(0);
  row->JoinGuild();
  ASSERT_TRUE(RunUntil([&] { return !row->shown(); }, 5));
  EXPECT_TRUE(browser->noGuildFound());
  // No later redraw brings it back.
  browser->ReinitGuildsElements();
  EXPECT_FALSE(row->shown());
}

// The text has three parts: 1 for a built-in picture or 0 for an own one, the index, and the
// revision. "1#007#004" with built-in 12 gives "1#012#005", while an own picture keeps the old
// index and gives "0#007#005". Padding is to at least three digits, so 999 goes on to 1000. With
// no picture before, the index is written unpadded and the revision starts at 000.
TEST(GuildAvatarString, CountsTheRevisionOfEachNewPicture) {
  const struct {
    QString current;
    bool builtIn;
    int index;
    QString next;
  } cases[] = {
      {"", true, 7, "1#7#000"},
      {"---", true, 7, "1#7#000"},
      {"", false, 7, "0#7#000"},
      {"---", false, 3, "0#3#000"},
      {"1#007#004", true, 12, "1#012#005"},
      {"1#007#004", false, 12, "0#007#005"},
      {"0#007#999", false, 1, "0#007#1000"},
      {"1#7#000", true, 2, "1#002#001"},
  };
  for (const auto& [current, builtIn, index, next] : cases) {
    EXPECT_EQ(GuildCreationPopup::NextAvatarString(current, builtIn, index), next)
        << current.toStdString() << " " << builtIn << " " << index;
  }
}

class GuildForm : public GuildBrowse {
 protected:
  GuildCreationPopup* Fill(const QString& name) {
    auto* form = scene().Add<GuildCreationPopup>();
    form->Show(true);
    // The name goes through the input field, so the form's own limits apply to it as they do to
    // typing.
    form->nameInputField()->Edit(name);
    form->SetImage({}, {});
    return form;
  }
};

TEST_F(GuildForm, GemsAtThePriceCreateAndOneLessAsksForNothing) {
  // A refusal, so the try with enough gems does not leave the player in a guild.
  Script("CreateGuild", 211);
  // The price is 100: the player with exactly that much may create, and the one with 99 must not
  // cause a request.
  for (const qint64 gems : {99, 100}) {
    PelmoraPlayer::Stats().Gems = gems;
    GuildCreationPopup* form = Fill("  Falcons  ");
    // Taken after the form is filled, so only what the button sends is counted.
    TakeRequests();
    form->CreateButton();
    RunFor(0.5);
    EXPECT_EQ(Calls("CreateGuild"), gems == 100 ? 1 : 0) << gems;
  }
}

TEST_F(GuildForm, ARefusalSaysWhyAndLiftsTheVeil) {
  PelmoraPlayer::Stats().Gems = 500;
  const struct {
    int status;
    const char* key;
  } cases[] = {{211, "Already-In-Guild"}, {215, "Not-Enough-Gems"}};
  for (const auto& [status, key] : cases) {
    Script("CreateGuild", status);
    GuildCreationPopup* form = Fill("Falcons");
    form->CreateButton();
    // The veil is up as soon as the button is pressed, before any answer, which keeps a second
    // press from getting through.
    EXPECT_TRUE(GenericPopUp::IsLoading());
    ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }, 5)) << status;
    EXPECT_EQ(FeedbackManager::Instance()->simpleInfoMessage(), Translation::Get(key));
    // The form keeps the name and the static flag is lowered, so the player can try again without
    // typing anything anew.
    EXPECT_EQ(form->nameInputField()->text(), "Falcons");
    EXPECT_FALSE(GuildManager::IsCreateGuildButtonClick);
  }
  // What the form cannot send is refused before anything goes out.
  GuildCreationPopup* form = Fill("ab ");
  TakeRequests();
  form->CreateButton();
  // Two letters and a space are refused as too short.
  EXPECT_EQ(FeedbackManager::Instance()->simpleInfoMessage(), Translation::Get("Short-or-Empty"));
  // The field itself cuts the 40 letters down to its limit, so a name that is too long never
  // reaches the button.
  form->nameInputField()->Edit(QString("x").repeated(40));
  EXPECT_EQ(form->nameInputField()->text().size(), GuildCreationPopup::kLongestName);
  RunFor(0.3);
  EXPECT_EQ(Calls("CreateGuild"), 0);
}

TEST_F(GuildForm, AfterAFailedPictureStepOnlyThePictureIsTriedAgain) {
  PelmoraPlayer::Stats().Gems = 500;
  Script("CreateGuild", 200,
         R"({"Id": "NEWGUILD", "Name": "Falcons", "AvatarUrl": "", "GuildPrivacy": "Public"})");
  // Creating succeeds and the step after it fails, which leaves a guild without its picture.
  Script("UpdateGuildData", 500);
  GuildCreationPopup* form = Fill("Falcons");
  TakeRequests();
  form->CreateButton();
  RunFor(1);
  EXPECT_EQ(Calls("CreateGuild"), 1);

  Script(
      "UpdateGuildData", 200,
      R"({"Id": "NEWGUILD", "Name": "Falcons", "AvatarUrl": "1#0#000", "GuildPrivacy": "Public"})");
  // The same form is pressed again. It has to remember that the guild exists, or it would ask for
  // a second one.
  form->CreateButton();
  RunFor(1);
  // The log is taken once and searched for both functions, as Calls() would empty it at the first
  // count.
  const std::vector<Json> requests = TakeRequests();
  int creates = 0;
  int updates = 0;
  for (const Json& line : requests) {
    creates += line.dump().find("/CreateGuild") != std::string::npos;
    updates += line.dump().find("/UpdateGuildData") != std::string::npos;
  }
  EXPECT_EQ(creates, 0);
  EXPECT_EQ(updates, 1);
  // The address comes from the answer to the update, so the form's guild has been replaced by the
  // newer data.
  EXPECT_EQ(form->Guild().AvatarUrl, "1#0#000");
}

TEST(GuildMissionWeeks, CountWholeWeeksFromTheStart) {
  const qint64 monday = 1767571200000;  // Monday 5 January 2026, 00:00 UTC.
  const struct {
    qint64 now;
    int week;
    qint64 end;
  } cases[] = {
      {monday + 16 * kDay, 2, monday + 21 * kDay},  // The Wednesday of the third week.
      {monday + 7 * kDay, 1, monday + 14 * kDay},
      {monday + 7 * kDay - 1, 0, monday + 7 * kDay},
      {monday + 28 * kDay, 4, monday + 35 * kDay},
  };
  // The week is the number of whole 7-day spans since the start, and its end is the start of the
  // next one. 16 days are two weeks and two days, so week 2, which ends after 21 days. Exactly 7
  // days already belong to week 1, and one millisecond less is still week 0.
  for (const auto& [now, week, end] : cases) {
    EXPECT_EQ(GuildMissions::WeekOf(JDateTime(monday), JDateTime(now)), week);
    EXPECT_EQ(GuildMissions::WeekEnd(JDateTime(monday), JDateTime(now)).value, end);
  }
}

TEST_F(GuildBrowse, TheMissionsOfANewWeekAreBuiltAfresh) {
  const qint64 now = JDateTime::NowTimestamp().value;
  // Nine days are one whole week and two days, well away from either edge, so the short run of the
  // test cannot change the week.
  catalogue_->GuildData.StartTime = JDateTime(now - 9 * kDay);  // In week 1.
  // Every set gets ids that carry its number, so a row tells which week's set it was built from.
  for (int set = 0; set < GuildMissions::kSets; ++set) {
    const QString id = "set" + QString::number(set);
    catalogue_->GuildData.WeeklyMissions.push_back(
        {{{.Target = 10, .Criteria = "wins", .Id = id + "_a"},
          {.Target = 5, .Criteria = "play", .Id = id + "_b"}}});
  }
  auto* missions = scene().Add<GuildMissions>();
  const auto progress = [](int week, int done) {
    // The record names only the first mission of set 1. The second has no entry and must be shown
    // as not begun.
    return GuildMissionsProgress{{{.Id = "set1_a", .Progress = done}}, week};
  };
  const auto shown = [&](int i) { return missions->rows()->At<GuildMissionElement>(i); };

  // A record from last week: this week's missions, none begun.
  GuildMissionsProgress record = progress(0, 4);
  missions->InitMissions(&record);
  ASSERT_EQ(missions->rows()->count(), 2);
  GuildMissionElement* first = shown(0);
  EXPECT_EQ(first->Data().Id, "set1_a");
  // The record says 4, but for week 0 while it is now week 1, so its progress does not count.
  EXPECT_EQ(first->mission()["progress"], "0/10");

  // This week's fills them in place, and so does the next of the same week.
  record = progress(1, 4);
  missions->InitMissions(&record);
  // The same pointer: the row was filled again and not built anew.
  EXPECT_EQ(shown(0), first);
  EXPECT_EQ(first->mission()["progress"], "4/10");
  EXPECT_EQ(shown(1)->mission()["progress"], "0/5");

  // The week turns under rows built for it: the next week's set replaces them.
  catalogue_->GuildData.StartTime = JDateTime(now - 16 * kDay);
  // With a start 16 days ago it is now week 2, so set 2 is due. The record has an entry for the
  // second mission alone, 3 of its 5.
  record = GuildMissionsProgress{{{.Id = "set2_b", .Progress = 3}}, 2};
  missions->InitMissions(&record);
  ASSERT_EQ(missions->rows()->count(), 2);
  // The ids are checked and not the pointers: rows of last week's set must not stay on show with
  // new numbers in them.
  EXPECT_EQ(shown(1)->Data().Id, "set2_b");
  EXPECT_EQ(shown(1)->mission()["progress"], "3/5");
}

}  // namespace
