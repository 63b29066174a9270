/*
 * Checks reading, writing and following database locations against the live server, and that both
 * transports give the same results except where a case says otherwise. Callbacks collect into
 * Heard lists, and a test waits with Await until the expected number has come; where nothing more
 * may come, Settle first gives it time to. Store and Stored go past the client, so a test can
 * change data behind its back and see what was really written. DatabaseFrameTest uses the bare
 * fixture, so its cases start the backend and sign in themselves where they need it.
 */
#include "backend/database_listeners.h"
#include "backend/firebase_auth_client.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_db_utils.h"
#include "backend/firebase_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "kits/reachability.h"
#include "tests/backend/backend_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Db = FirebaseDatabaseClient;
using Access = DatabaseOptions::Access;

namespace {

struct Note {
  bool operator==(const Note&) const = default;

  QString Text;
  // The default is not zero, so a stored object without Count can be told from one that holds 0:
  // {"Text": "a"} reads as Note{"a", 7}.
  int Count = 7;
  RECORD(Note, Text, Count)
};

// Every case runs once over the kit's socket and once over REST.
class DatabaseTest : public BackendTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StartBackend();
    SignInAsGuest();
    // One transport is shut in each run, so an operation that took the wrong one would fail
    // instead of passing unnoticed. The location comes last because Own needs the uid of a
    // signed-in player.
    Db::SetCanUseFirebaseSDK(UsesKit());
    Db::SetCanUseFirebaseRequests(!UsesKit());
    here_ = Own("PlayerInfo/Scratch");
  }

  // Compared as std::string, since comparing two const char* would compare addresses.
  static bool UsesKit() { return GetParam() == std::string("Kit"); }
  static DatabaseTransport Transport() {
    return UsesKit() ? DatabaseTransport::Kit : DatabaseTransport::Rest;
  }

  // Whether the operation succeeded; it must call exactly one callback, and not inside the call.
  static bool Succeeds(const std::function<void(VoidCallback, VoidCallback)>& operation) {
    Calls done, failed;
    operation(done.Receiver(), failed.Receiver());
    EXPECT_EQ(done.count + failed.count, 0);
    EXPECT_TRUE(Await([&] { return done.count + failed.count > 0; }));
    // Goes on running after the first callback, so that a second one, or the other one, arriving
    // late is counted too.
    RunFor(0.2);
    EXPECT_EQ(done.count + failed.count, 1);
    return done.count == 1;
  }

  // Nothing if the read failed.
  static std::optional<QString> ReadRaw(const DatabaseQuery& query, DatabaseOptions options = {}) {
    // A location that holds nothing gives a null string inside the optional, so an empty location
    // and a failed read stay apart.
    std::optional<QString> result;
    Succeeds([&](VoidCallback done, VoidCallback failed) {
      const auto keep = [&result, done](const QString& json) { result = json, done(); };
      Db::GetRawDataFromLocation(query, {AppOwner(), keep}, failed, options);
    });
    return result;
  }
  static std::optional<QString> ReadPublic(const QString& location) {
    return ReadRaw({location}, {.access = Access::Public});
  }

  // Held until the test ends.
  void Follow(Heard<std::optional<Note>>& notes, QObject* owner = AppOwner()) {
    held_.push_back(Db::Subscribe<Note>({here_}, notes.Receiver(owner), failures_.Receiver()));
    // Waits for the value the location holds now. A later Store is then seen as a change, and the
    // first entry in notes is the state before it.
    ASSERT_TRUE(Await([&] { return !notes.empty(); }));
  }

  QString here_;
  Heard<QString> failures_;
  std::vector<DatabaseSubscription> held_;
};

INSTANTIATE_TEST_SUITE_P(Over, DatabaseTest, testing::Values("Kit", "Rest"),
                         [](const auto& info) { return info.param; });

TEST_P(DatabaseTest, WritesAndReadsBackEveryKindOfValue) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: passed through one it would come
  // back as ...992. The text mixes non-Latin letters with a quote and with characters that have a
  // meaning in URLs. Writing nullptr leaves nothing behind, so that read gives a null string.
  const std::pair<DatabaseValue, QString> cases[] = {
      {QString("سلام \"+&#\""), R"("سلام \"+&#\"")"},
      {qint64{9007199254740993}, "9007199254740993"},
      {false, "false"},
      {Note{"a", 2}, R"({"Text":"a","Count":2})"},
      {std::vector{3, 1}, "[3,1]"},
      {nullptr, QString()},
  };
  for (const auto& [value, json] : cases) {
    EXPECT_TRUE(
        Succeeds([&](auto done, auto failed) { Db::SetValue(here_, value, done, failed); }));
    const auto read = ReadRaw({here_});
    ASSERT_EQ(read, json);
    // Qt treats a null and an empty string as equal, so the comparison above would also pass for
    // an empty text where nothing should be.
    EXPECT_EQ(read->isNull(), json.isNull());
  }
}

TEST_P(DatabaseTest, ChecksExistenceAndRemoves) {
  Heard<bool> exists;
  const auto check = [&](VoidCallback done, VoidCallback failed) {
    const auto keep = [&, done](bool found, const QString&) { exists.push_back(found), done(); };
    Db::CheckIfReferenceExists(here_, {AppOwner(), keep}, failed);
  };
  EXPECT_TRUE(
      Succeeds([&](auto ok, auto no) { Db::SetRawJsonDataToLocation(here_, Note(), ok, no); }));
  EXPECT_TRUE(Succeeds(check));
  EXPECT_TRUE(Succeeds([&](auto ok, auto no) { Db::RemoveDataFromLocation(here_, ok, no); }));
  // Absence is an answer, not a failure: the check succeeds again and adds false to the list.
  EXPECT_TRUE(Succeeds(check));
  EXPECT_THAT(exists, ElementsAre(true, false));
}

TEST_P(DatabaseTest, RefusedOperationsFailAndChangeNothing) {
  Store(here_, "1");
  const auto write = [](const QString& location, const auto& content) {
    return Succeeds([&](auto done, auto failed) {
      Db::SetRawJsonDataToLocation(location, content, done, failed);
    });
  };
  EXPECT_FALSE(write(here_, ""));
  EXPECT_FALSE(write(here_, "{broken"));
  EXPECT_FALSE(write(here_, std::optional<Note>()));
  EXPECT_FALSE(write("", "2"));
  // This path and the next one are well formed and the player is signed in, so here it is the
  // target that is refused and not the content.
  EXPECT_FALSE(write("GameData/Scratch", "2"));
  EXPECT_FALSE(ReadRaw({"Users-V2/someone/PlayerInfo"}));

  Reachability::flight_mode = true;
  RunFor(11);
  EXPECT_FALSE(write(here_, "2"));
  // The refused writes to this location carried other content, so the 1 stored at the start shows
  // that none of them got through.
  EXPECT_EQ(Stored(here_), 1);
}

TEST_P(DatabaseTest, SignedOutOnlyPublicReadsWork) {
  FirebaseAuthClient::Instance()->SignOut();
  EXPECT_FALSE(ReadRaw({"GameData/State"}));
  // The same location is readable once the read is marked Public, so the refusal above came from
  // the missing sign-in. The mark opens nothing else: the player's own node is still refused.
  EXPECT_TRUE(ReadPublic("GameData/State"));
  EXPECT_FALSE(ReadPublic(here_));
}

// As the start-up probe reads, before it has permitted either.
TEST_P(DatabaseTest, ANamedTransportIsTakenWhateverTheProbeFound) {
  Db::SetCanUseFirebaseSDK(false);
  Db::SetCanUseFirebaseRequests(false);
  const DatabaseOptions named{.transport = Transport()};
  int refused = 0;
  // With both transports shut and none named, the refusal comes inside the call. Succeeds insists
  // that no callback does, so this case counts the failures itself.
  Db::GetRawDataFromLocation({"GameData/State"}, {}, {AppOwner(), [&] { ++refused; }});
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(ReadRaw({"GameData/State"}, named));
  EXPECT_TRUE(Succeeds([&](auto ok, auto no) { Db::SetValue(here_, 3, ok, no, named); }));
  EXPECT_EQ(Stored(here_), 3);

  Heard<std::optional<int>> values;
  const DatabaseSubscription held =
      Db::Subscribe<int>({here_}, values.Receiver(), failures_.Receiver(), named);
  ASSERT_TRUE(Await([&] { return values.size() == 1; }));
  EXPECT_THAT(values, ElementsAre(3));
  const QString kitLine = ":GetDataFromLocation : Subscribing";
  const QString restLine = ":GetDataFromLocationRequest : Subscribing";
  // The log tells which transport took the subscription. Log returns the lines since the start of
  // the test, so exactly one line for the named transport and none for the other also rules out a
  // second attempt.
  EXPECT_EQ(Log().filter(kitLine).size(), UsesKit() ? 1 : 0);
  EXPECT_EQ(Log().filter(restLine).size(), UsesKit() ? 0 : 1);
}

TEST_P(DatabaseTest, ALocationCannotChangeTheRequest) {
  Store(here_, R"({"a": "wrong", "a?x=1&y %41": "right"})");
  // Sent as it stands, the question mark would start the query part of the address and the request
  // would read child a, which holds "wrong". Escaped, the whole text is one key.
  EXPECT_EQ(ReadRaw({here_ + "/a?x=1&y %41"}), R"("right")");
  // With ".json" appended and no escaping, the request would end in /a.json#.json. Everything from
  // the # on is a fragment, which is not sent, so the read would wrongly succeed with the value of
  // a.
  EXPECT_FALSE(ReadRaw({here_ + "/a.json#"}));
}

TEST_P(DatabaseTest, ALiveReadDeliversChangesAndGoesOnAfterBadData) {
  Heard<std::optional<Note>> notes;
  Follow(notes);
  Store(here_, R"({"Text": "a", "Unknown": 1})");
  ASSERT_TRUE(Await([&] { return notes.size() == 2; }));
  // A text where a number belongs goes to the failure callback and adds nothing to notes. The list
  // stays at two entries until the valid 2 arrives as the third, which shows that the subscription
  // outlived the bad value.
  Store(here_ + "/Count", R"("many")");
  ASSERT_TRUE(Await([&] { return failures_.size() == 1; }));
  Store(here_ + "/Count", "2");
  ASSERT_TRUE(Await([&] { return notes.size() == 3; }));
  Store(here_, "null");
  ASSERT_TRUE(Await([&] { return notes.size() == 4; }));
  EXPECT_THAT(notes, ElementsAre(std::nullopt, Note{"a", 7}, Note{"a", 2}, std::nullopt));
}

TEST_P(DatabaseTest, ReadsOfOneLocationEndApart) {
  Heard<std::optional<Note>> first, second;
  Follow(first);
  Follow(second);
  held_.front().End();
  Store(here_, R"({"Text": "a"})");
  ASSERT_TRUE(Await([&] { return second.size() == 2; }));
  // The second read has heard of the change, so the first has had its chance too. After some more
  // time it must still hold just the value it got on subscribing.
  Settle();
  EXPECT_EQ(first.size(), 1);
}

TEST_P(DatabaseTest, ALiveReadEndsWithItsOwner) {
  Heard<std::optional<Note>> old, current;
  Component* screen = scene().Add();
  Follow(old, screen);
  screen->Destroy();
  Follow(current);
  EXPECT_FALSE(held_.front().IsLive());
  // The handle in held_ still exists, but the read behind it must be gone from the client's
  // children and not merely silent, which leaves the one child of the second read.
  EXPECT_EQ(Db::Instance()->Children().size(), 1);
}

TEST_P(DatabaseTest, ALiveReadOutlastsItsTokenAndTheServer) {
  Heard<std::optional<Note>> notes;
  Follow(notes);
  constexpr qint64 kTwoHours = 2 * 3600 * 1000;
  // Both clocks move together, past the hour after which the client takes a new token. With one of
  // them moved alone, client and server would disagree about which tokens are still valid.
  server_clock_ahead_ms_ = kTwoHours;
  Clock::SetUnixMs(Clock::UnixMs() + kTwoHours);
  Store(here_, R"({"Text": "later"})");
  // Looks at the last value and not at a count, since the old value may be delivered again when
  // the read reconnects.
  ASSERT_TRUE(Await([&] { return notes.back() == Note{"later"}; }));

  server_.reset();
  // The outage lasts while the engine runs, so the live read has time to notice it. It must come
  // back by itself when the server does, and failures_ must stay empty: a lost server is no
  // failure of the read.
  RunFor(5);
  StartServer();
  Store(here_, R"({"Text": "while away"})");
  ASSERT_TRUE(Await([&] { return notes.back() == Note{"while away"}; }));
  EXPECT_THAT(failures_, IsEmpty());
}

TEST_P(DatabaseTest, ManyLiveReadsDoNotStarveOtherRequests) {
  Heard<std::optional<Json>> values;
  for (int i = 0; i < 8; ++i) {
    held_.push_back(Db::Subscribe<Json>({here_}, values.Receiver(), failures_.Receiver()));
  }
  ASSERT_TRUE(Await([&] { return values.size() == 8; }));
  // The eight reads are still open here. If a plain read had to wait for one of them to end, it
  // would get no answer and ReadRaw would return nothing.
  EXPECT_TRUE(ReadRaw({"GameData/State"}));
}

TEST_P(DatabaseTest, AReadFailsRatherThanHangsWithoutTheServer) {
  EXPECT_TRUE(ReadRaw({here_}));
  server_.reset();
  // An empty result alone would not tell a failure from a hang. Succeeds, which ReadRaw goes
  // through, also requires a callback to come, so a read that never ends fails the test here.
  EXPECT_FALSE(ReadRaw({here_}));
  StartServer();
  EXPECT_TRUE(ReadRaw({here_}));
}

TEST_P(DatabaseTest, AListQueryFollowsTheFirstChildrenByPriority) {
  Store(here_, R"({"a": {"Text": "a", ".priority": 3}, "b": {"Text": "b", ".priority": 1},
                   "c": {"Text": "c", ".priority": 2}})");
  Heard<std::vector<Note>> lists;
  const DatabaseSubscription held =
      Db::GetListFromLocationLimited<Note>(here_, 2, lists.Receiver(), failures_.Receiver());
  ASSERT_TRUE(Await([&] { return lists.size() == 1; }));
  // Removing b, with priority 1, leaves c with 2 and a with 3. The window holds two, so a, which
  // was outside it, moves in. One list must come for this change, already complete, without a
  // shorter one holding just c before it.
  Store(here_ + "/b", "null");
  ASSERT_TRUE(Await([&] { return lists.size() == 2; }));
  Store(here_, "null");
  ASSERT_TRUE(Await([&] { return lists.size() == 3; }));

  EXPECT_THAT(lists, ElementsAre(ElementsAre(Note{"b"}, Note{"c"}),
                                 ElementsAre(Note{"c"}, Note{"a"}), IsEmpty()));
}

TEST_P(DatabaseTest, QueriesSelectAndOrderChildrenAlike) {
  Store(here_, R"({"c": {"Text": "c", "Count": 3, ".priority": 2}, "a": {"Text": "a", "Count": 9},
                   "b": {"Text": "b", "Count": 1, ".priority": 1}, "10": {"Text": "10"}})");
  using Order = DatabaseQuery::Order;
  // Children without a priority come before those with one, and ties go by key, so priority order
  // is 10, a, b (1), c (2). A query that names no order gives the same. Ordered by Count, the
  // child without one comes first: 10, b (1), c (3), a (9). Sorting the converted notes instead
  // would give 10 the default Count of 7 and put it between c and a.
  const struct {
    DatabaseQuery query;
    std::vector<QString> texts;
  } cases[] = {
      {{.order = Order::Priority, .limitToFirst = 2}, {"10", "a"}},
      {{.order = Order::Priority, .limitToLast = 2}, {"b", "c"}},
      {{.limitToFirst = 3}, {"10", "a", "b"}},
      {{.order = Order::Key, .limitToLast = 3}, {"a", "b", "c"}},
      {{.order = Order::Key}, {"10", "a", "b", "c"}},
      {{.order = Order::Child, .child = "Count"}, {"10", "b", "c", "a"}},
      {{.order = Order::Child, .child = "Count", .limitToLast = 1}, {"a"}},
  };
  // Taken by value, because the query still needs its path.
  for (auto [query, texts] : cases) {
    query.path = here_;
    Heard<std::vector<Note>> lists;
    const DatabaseSubscription held =
        Db::SubscribeList<Note>(query, lists.Receiver(), failures_.Receiver());
    ASSERT_TRUE(Await([&] { return lists.size() == 1; }));
    std::vector<QString> delivered;
    for (const Note& note : lists.front()) delivered.push_back(note.Text);
    EXPECT_EQ(delivered, texts) << int(query.order) << " " << query.child.toStdString();

    // Read once, the same children come as an object, in no order.
    const auto once = ParseJson(ReadRaw(query).value_or(""));
    ASSERT_TRUE(once && once->is_object());
    std::set<QString> keys;
    for (const auto& [key, child] : once->items()) keys.insert(QString::fromStdString(key));
    // Each Text repeats the key of its child, so the keys can be held against the expected texts.
    // Comparing sets leaves out the order, which an object does not carry.
    EXPECT_EQ(keys, std::set(texts.begin(), texts.end())) << int(query.order);
  }
  EXPECT_THAT(failures_, IsEmpty());
}

TEST_P(DatabaseTest, AWindowOfChildrenFollowsWhatEntersIt) {
  Store(here_, R"({"a": {"Text": "a", "Count": 1}, "b": {"Text": "b", "Count": 2}})");
  Heard<std::vector<Note>> lists;
  const DatabaseQuery highest{here_, DatabaseQuery::Order::Child, "Count", {}, 1};
  const DatabaseSubscription held =
      Db::SubscribeList<Note>(highest, lists.Receiver(), failures_.Receiver());
  ASSERT_TRUE(Await([&] { return lists.size() == 1; }));
  Store(here_ + "/a/Count", "5");
  ASSERT_TRUE(Await([&] { return lists.size() == 2; }));
  // The window is the one child with the highest Count. It starts with b (2) and passes to a when
  // that rises to 5. Raising b to 3 keeps it below 5 and must bring no list, so the third one
  // comes from c with 9.
  Store(here_ + "/b/Count", "3");
  Store(here_ + "/c", R"({"Text": "c", "Count": 9})");
  ASSERT_TRUE(Await([&] { return lists.size() == 3; }));
  Settle();
  EXPECT_THAT(lists, ElementsAre(ElementsAre(Note{"b", 2}), ElementsAre(Note{"a", 5}),
                                 ElementsAre(Note{"c", 9})));
}

TEST_P(DatabaseTest, ASubscriptionResumesAfterADropAndEndsWithItsHolder) {
  Heard<std::optional<Note>> notes;
  DatabaseSubscription held = Db::Subscribe<Note>({here_}, notes.Receiver(), failures_.Receiver());
  EXPECT_TRUE(held.IsLive());
  ASSERT_TRUE(Await([&] { return notes.size() == 1; }));
  Store(here_, R"({"Text": "a"})");
  ASSERT_TRUE(Await([&] { return notes.size() == 2; }));

  Admin({"drop", FirebaseManager::CurrentUser()->uid});
  // The engine does not run between the drop and this write, so the change falls into the gap. The
  // subscription must pick it up on resuming, and deliver it once, without repeating the value
  // from before the drop.
  Store(here_, R"({"Text": "while away"})");
  ASSERT_TRUE(Await([&] { return notes.size() == 3; }));
  Settle();
  EXPECT_THAT(notes, ElementsAre(std::nullopt, Note{"a"}, Note{"while away"}));

  held.End();
  EXPECT_FALSE(held.IsLive());
  Store(here_, R"({"Text": "unheard"})");
  Settle();
  EXPECT_EQ(notes.size(), 3);
  EXPECT_THAT(failures_, IsEmpty());
}

TEST_P(DatabaseTest, TheHubEndsWhatItHoldsWhenTheMenuIsLeft) {
  Heard<std::optional<Note>> notes;
  DatabaseListeners& hub = *DatabaseListeners::Instance();
  // The callback belongs to the app and not to a scene, so a scene change does not end the read
  // through its owner. It is the hub that ends it on the way to the match, after keeping it
  // through the load of the menu.
  hub.Hold("note", Db::Subscribe<Note>({here_}, notes.Receiver(), failures_.Receiver()));
  ASSERT_TRUE(Await([&] { return notes.size() == 1; }));
  Scenes::Load(SceneId::Main);
  Store(here_, R"({"Text": "in the menu"})");
  ASSERT_TRUE(Await([&] { return notes.size() == 2; }));
  EXPECT_TRUE(hub.IsSubscribed("note"));

  Scenes::Load(SceneId::Match);
  RunFor(0.1);
  EXPECT_FALSE(hub.IsSubscribed("note"));
  Store(here_, R"({"Text": "in a match"})");
  Settle();
  EXPECT_EQ(notes.size(), 2);
}

TEST_P(DatabaseTest, ArraysAreAppendedToAndRemovedFrom) {
  Heard<int> indices;
  for (const char* text : {"a", "b", "a"}) {
    const size_t before = indices.size();
    Db::PushToArray(here_, text, indices.Receiver<int>(), {});
    // Each push is answered before the next is made, which fixes the order and with it the indices
    // 0, 1 and 2.
    ASSERT_TRUE(Await([&] { return indices.size() > before; }));
  }
  EXPECT_THAT(indices, ElementsAre(0, 1, 2));

  // Just the first match is removed: a, b, a becomes b, a. The second round matches nothing, which
  // still counts as success and leaves the list as it was.
  for (const QString unwanted : {"a", "absent"}) {
    const auto match = [unwanted](const QString& text) { return text == unwanted; };
    EXPECT_TRUE(
        Succeeds([&](auto ok, auto no) { Db::RemoveArrayElement<QString>(here_, match, ok, no); }));
    EXPECT_EQ(JsonText(Stored(here_)), R"({"Value":["b","a"]})");
  }

  Heard<std::vector<QString>> lists;
  const auto unwrap = [&](const std::optional<ArrayContainer<QString>>& stored) {
    // An absent container counts as an empty list, so it does not matter whether setting an empty
    // array stores an empty Value or leaves nothing.
    lists.push_back(stored ? stored->Value : std::vector<QString>());
  };
  const DatabaseSubscription held =
      Db::Subscribe<ArrayContainer<QString>>({here_}, {AppOwner(), unwrap}, failures_.Receiver());
  ASSERT_TRUE(Await([&] { return lists.size() == 1; }));
  Db::SetArrayValue<QString>(here_, {}, {}, {});
  ASSERT_TRUE(Await([&] { return lists.size() == 2; }));
  EXPECT_THAT(lists, ElementsAre(ElementsAre("b", "a"), IsEmpty()));
}

// Both read the list before either writes it back: the second write must not undo the first.
TEST_P(DatabaseTest, ChangesMadeToAListAtTheSameMomentAreAllKept) {
  Store(here_, R"({"Value":["x","y"]})");
  Heard<int> indices;
  int failures = 0;
  const VoidCallback failed(AppOwner(), [&] { ++failures; });
  for (const char* text : {"a", "b", "c"})
    Db::PushToArray(here_, text, indices.Receiver<int>(), failed);
  const auto isX = [](const QString& text) { return text == "x"; };
  bool removed = false;
  Db::RemoveArrayElement<QString>(here_, isX, {AppOwner(), [&] { removed = true; }}, failed);
  // Failed pushes count towards the three, so a lost push ends the wait and shows up in the check
  // of failures below.
  ASSERT_TRUE(Await([&] { return indices.size() + failures == 3 && removed; }));

  EXPECT_EQ(failures, 0);
  const auto stored = FromJson<std::vector<QString>>(Stored(here_)["Value"]);
  ASSERT_TRUE(stored);
  // Which change is written first is not fixed, so neither is the order. What counts is that x is
  // gone, y is kept and all three pushes are there.
  EXPECT_THAT(*stored, UnorderedElementsAre("y", "a", "b", "c"));
}

TEST_P(DatabaseTest, WhatIsNoArrayIsNotOverwritten) {
  Store(here_, R"(["bare"])");
  // The array functions keep their list in an object under Value. A bare list has no such member,
  // so the push must fail and leave the stored data alone.
  EXPECT_FALSE(Succeeds([&](auto, auto failed) { Db::PushToArray(here_, "a", {}, failed); }));
  EXPECT_EQ(JsonText(Stored(here_)), R"(["bare"])");
}

TEST_P(DatabaseTest, SingleValuesAreConvertedOrFail) {
  // For a location that holds nothing the transports differ: the kit reports success with 0, while
  // REST fails. A text fails on both, as it is no int.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"42", 42},
      {R"("text")", std::nullopt},
      {"null", UsesKit() ? std::optional(0) : std::nullopt}};
  for (const auto& [json, expected] : cases) {
    Store(here_, json);
    std::optional<int> value;
    // The result is ignored because some cases are meant to fail, but Succeeds still checks that
    // exactly one callback comes.
    Succeeds([&](VoidCallback done, VoidCallback failed) {
      Db::GetValue<int>(here_, {AppOwner(), [&, done](int read) { value = read, done(); }}, failed);
    });
    EXPECT_EQ(value, expected) << json;
  }
}

TEST_P(DatabaseTest, PrivateDataStaysOutOfTheLog) {
  secrets_ << "push-secret";
  const QString location = Own("PlayerInfo/FCM/push-secret");
  EXPECT_TRUE(
      Succeeds([&](auto done, auto failed) { Db::SetValue(location, true, done, failed); }));
  Store(Own("PlayerInfo/Email"), R"("sami@example.org")");
  // The email lies at a different depth in the two reads, directly under PlayerInfo and then one
  // level further down, and must be kept out of the log in both.
  EXPECT_TRUE(ReadRaw({Own("PlayerInfo")}));
  EXPECT_TRUE(ReadRaw({Own()}));
  EXPECT_THAT(Log().filter("sami@example.org"), IsEmpty());
  // The secret is part of the path here, not of the value. Finding the masked path shows that the
  // location was logged with the key hidden, and not that logging was simply silent.
  EXPECT_FALSE(Log().filter("PlayerInfo/FCM/***").isEmpty());
}

using DatabaseFrameTest = BackendTest;

TEST_F(DatabaseFrameTest, TheCatalogueCanOnlyWithdrawATransport) {
  struct Case {
    bool kitFound, restFound;
    int forced;
    bool kit, rest;
  };
  // A forced value of 0 leaves both transports as found, 1 allows just the kit, 2 just REST and 3
  // neither. Forcing never adds one: with the kit found, REST not found and 2 forced, the kit is
  // withdrawn and REST stays unavailable, so both are off.
  for (const Case& c : {Case{true, true, 0, true, true}, Case{true, true, 1, true, false},
                        Case{true, true, 2, false, true}, Case{true, false, 2, false, false},
                        Case{false, true, 1, false, false}, Case{true, true, 3, false, false}}) {
    const auto catalogue = std::make_shared<GameData>();
    catalogue->ForceDatabaseFetchMethod = static_cast<GameData::DatabaseFetchMethod>(c.forced);
    Catalogue::Current = catalogue;
    Db::SetCanUseFirebaseSDK(c.kitFound);
    Db::SetCanUseFirebaseRequests(c.restFound);
    EXPECT_EQ(Db::CanUseFirebaseSDK(), c.kit);
    EXPECT_EQ(Db::CanUseFirebaseRequests(), c.rest);
  }

  Heard<QString> failures;
  // Relies on the last case above, which leaves both transports off. The failure is there as soon
  // as the call returns, so no waiting is needed.
  Db::GetDataFromLocation<Note>({"GameData/State"}, {}, failures.Receiver());
  EXPECT_THAT(failures,
              ElementsAre("[GetDataFromLocation]: Cannot fetch database in either method"));
}

TEST_F(DatabaseFrameTest, FailedChecksSayWhy) {
  Heard<QString> failures;
  const DatabaseOptions kit{.transport = DatabaseTransport::Kit};
  const DatabaseOptions rest{.transport = DatabaseTransport::Rest, .access = Access::Public};
  // Made before StartBackend, this stops at the missing initialization. The same call after it
  // gets one step further, to the missing sign-in.
  Db::GetDataFromLocation<Note>({"GameData"}, {}, failures.Receiver(), kit);
  StartBackend();
  Db::GetDataFromLocation<Note>({"GameData"}, {}, failures.Receiver(), kit);
  Db::GetDataFromLocation<Note>({""}, {}, failures.Receiver(), rest);
  Heard<std::vector<Note>> lists;
  const DatabaseSubscription held = Db::GetListFromLocationLimited<Note>(
      "GameData", 1, lists.Receiver(), failures.Receiver(), rest);
  ASSERT_TRUE(Await([&] { return failures.size() == 4; }));
  EXPECT_THAT(failures,
              ElementsAre("Database client not initialized yet.", "User is not authenticated.",
                          ":GetDataFromLocationRequest : Location can not be null or empty.",
                          "Failed to get user token."));
}

TEST_F(DatabaseFrameTest, TheKitReportsItsConnectionAndLeavesAWill) {
  StartBackend();
  SignInAsGuest();
  Heard<Json> connected;
  const auto note = [&](const KitResult<DataSnapshot>& now) {
    connected.push_back(now.value.value);
  };
  Db::DbInstance().Child(DatabaseKit::kConnectedPath).Listen({AppOwner(), note});
  const DatabaseReference info = Db::DbInstance().Child(Own("PlayerInfo"));
  info.Child("Kept").RemoveOnDisconnect();
  // Takes back the removal registered just before, so Kept must survive the drop while Gone does
  // not.
  info.Child("Kept").CancelOnDisconnect();
  info.Child("Gone").RemoveOnDisconnect();
  info.Child("Status").UpdateOnDisconnect({{"IsOnline", false}});
  info.Update({{"Kept", 1}, {"Gone", 1}, {"Status/IsOnline", true}, {"Status/State", 2}});
  // The drop must wait until the write has arrived, or there would be nothing for the will to act
  // on.
  ASSERT_TRUE(Await([&] { return Stored(Own("PlayerInfo/Gone")) == 1; }));

  Admin({"drop", FirebaseManager::CurrentUser()->uid});
  // Connected at first, then dropped, then connected again. Waiting for the third value means the
  // will has been carried out by the time the data is read.
  ASSERT_TRUE(Await([&] { return connected.size() == 3; }));
  EXPECT_THAT(connected, ElementsAre(true, false, true));
  EXPECT_EQ(JsonText(Stored(Own("PlayerInfo"))),
            R"({"Kept":1,"Status":{"IsOnline":false,"State":2}})");
}

TEST_F(DatabaseFrameTest, ARoutineCanAwaitARead) {
  Store("RemoteMessages-V2", R"({"b": {"Text": "b"}, "a": {"Text": "a"}})");
  std::vector<KitResult<std::map<QString, Note>>> results;
  scene().Start([&]() -> Routine {
    using Notes = std::map<QString, Note>;
    // Neither child has a priority, so the key decides and the first one is a, although b is
    // stored first.
    results.push_back(co_await FirebaseDBUtils::Get<Notes>("RemoteMessages-V2", "$priority", 1));
    // The -1 stands for no limit from the front, and the 1 after it takes the last child by key,
    // which is b.
    results.push_back(co_await FirebaseDBUtils::Get<Notes>("RemoteMessages-V2", "$key", -1, 1));
    results.push_back(co_await FirebaseDBUtils::Get<Notes>("Users-V2"));
  });
  ASSERT_TRUE(Await([&] { return results.size() == 3; }));
  EXPECT_THAT(results[0].value, ElementsAre(testing::Pair("a", Note{"a"})));
  EXPECT_THAT(results[1].value, ElementsAre(testing::Pair("b", Note{"b"})));
  // A refused read comes back as a result with an error text. It does not end the routine, or the
  // third result would never be added.
  EXPECT_TRUE(results[2].error.contains("401"));
  EXPECT_FALSE(QUrl(FirebaseDBUtils::BaseUrl()).isRelative());
  // The slash keeps its meaning as a separator, while the space is escaped as %20.
  EXPECT_EQ(FirebaseDatabaseClient::GetDatabaseUri("Users-V2/a b"),
            FirebaseDBUtils::BaseUrl() + "Users-V2/a%20b.json");
}

}  // namespace
