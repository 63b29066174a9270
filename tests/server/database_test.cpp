/*
 * Drives a running server through its JSON database, over REST, over sockets and over event
 * streams, and checks what is stored, what is refused and who hears of it. The parameterised tests
 * send one operation at a time through Do, which hides the transport behind a single Outcome, so
 * one table of cases serves both. The fixture's Set and Get reach nodes that the rules close to
 * players, so the tests plant data and inspect results with them. The later tests hold sockets and
 * streams open and read their events in order, so an unexpected event shows up in place of the
 * expected one. Some restart the server to see what survives.
 */
#include <thread>

#include "server/base/refusal.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// One operation's result in the same shape for both transports, so a table needs only one expected
// answer.
struct Outcome {
  int status;
  Json data;
};

// Every case here runs over REST and over the socket.
class EitherTransport : public ServerTest, public testing::WithParamInterface<std::string> {
 protected:
  // A query is given as REST names it: {"orderBy": "$key", "limitToLast": 2}.
  Outcome Do(const Account& who, const std::string& op, const std::string& path,
             const Json& data = nullptr, const Json& query = Json::object()) {
    // Any parameter other than "Rest" goes to the socket, so this name has to match the one in the
    // instantiation below.
    return GetParam() == "Rest" ? OverRest(who, op, path, data, query)
                                : OverSocket(who, op, path, data, query);
  }

 private:
  // Builds one HTTP request: the node's path before ".json", the token and the query as URL
  // parameters, and the value as the body.
  Outcome OverRest(const Account& who, const std::string& op, const std::string& path,
                   const Json& data, const Json& query) {
    // An op outside these four makes at() throw, so a misspelt op in a table stops the test
    // instead of sending something else.
    static const std::map<std::string, std::string> kMethods = {
        {"get", "GET"}, {"set", "PUT"}, {"update", "PATCH"}, {"remove", "DELETE"}};
    // The path goes in unescaped, so doubled slashes in a case are sent as written. An account
    // with an empty token sends an empty auth parameter.
    std::string target = "/db/" + path + ".json?auth=" + who.token;
    for (const auto& [name, value] : query.items()) {
      // The parameters hold JSON, so a string keeps its quotes, percent-encoded, while a number
      // goes bare: "$key" becomes &orderBy=%22$key%22 and 2 becomes &limitToLast=2.
      const std::string text =
          value.is_string() ? "%22" + value.get<std::string>() + "%22" : value.dump();
      target += "&" + name + "=" + text;
    }
    // A remove carries the default data, so its body is the text null. Only a get goes without a
    // body.
    const Response response = Http(kMethods.at(op), target, op == "get" ? "" : data.dump());
    // The body is parsed whatever the status, so refusals have to answer with JSON too or the
    // parse throws.
    return {response.status, Json::parse(response.body)};
  }

  Outcome OverSocket(const Account& who, const std::string& op, const std::string& path,
                     const Json& data, const Json& query) {
    // The query's members are merged in beside op and path, with their JSON types kept, so nothing
    // needs quoting here.
    Json request = {{"op", op}, {"path", path}, {"data", data}};
    request.update(query);
    // Each operation opens a connection of its own, which closes at the end of this statement. No
    // listener or sign-in carries over from one case to the next.
    const Json reply = Connect(who)->Ask(request);
    // A socket reply names a status only when there is something to say, so one without it counts
    // as 200 and compares equal to the REST answer.
    return {static_cast<int>(Integer(reply, "status", 200)), Child(reply, "data")};
  }
};

// The last argument makes the test names end in Rest or Socket instead of an index, so a failure
// names its transport.
INSTANTIATE_TEST_SUITE_P(Database, EitherTransport, testing::Values("Rest", "Socket"),
                         [](const auto& info) { return info.param; });

// Each row plants a value, makes one write and compares the text of what is then stored. Since
// text is compared, the order of members counts as well: z, written before a, has to come back
// before it.
TEST_P(EitherTransport, WritesFollowTheRulesForValues) {
  // Nulls, empty objects and empty arrays are not stored, at any depth, and a parent emptied by a
  // removal goes too; an empty string stays. Writing child 0 of nothing makes an array, while
  // child 123456789 makes an object. An array keeps a hole as null, drops trailing nulls
  // ([1,null,3] without its last is [1]) and turns into an object on gaining a named child. The
  // last number is 2^53 + 1, which a double could not hold.
  const struct {
    const char *before, *op, *path, *data, *after;
  } cases[] = {
      {"null", "set", "", R"({"z":1,"a":"سلام","n":[1,[2]]})", R"({"z":1,"a":"سلام","n":[1,[2]]})"},
      {"null", "set", "", R"({"a":null,"b":{},"c":[],"d":{"e":{}},"f":""})", R"({"f":""})"},
      {R"({"a":1,"b":2})", "set", "/a", "{}", R"({"b":2})"},
      {R"({"a":{"b":{"c":1}}})", "remove", "/a/b/c", "null", "null"},
      {R"({"a":1})", "remove", "/a/b", "null", R"({"a":1})"},
      {R"({"a":1})", "set", "//a//b/", "2", R"({"a":{"b":2}})"},
      {R"({"a":1,"b":2})", "update", "", R"({"b":null,"c/d":3})", R"({"a":1,"c":{"d":3}})"},
      {"null", "set", "/0", R"("first")", R"(["first"])"},
      {"[1,2]", "set", "/2", "3", "[1,2,3]"},
      {"[1,2,3]", "remove", "/1", "null", "[1,null,3]"},
      {"[1,null,3]", "remove", "/2", "null", "[1]"},
      {"[1]", "set", "/x", "2", R"({"0":1,"x":2})"},
      {"null", "set", "/123456789", "1", R"({"123456789":1})"},
      {"null", "set", "", R"({"0":"a","1":"b"})", R"({"0":"a","1":"b"})"},
      {"null", "set", "", "9007199254740993", "9007199254740993"},
  };
  const Account me = NewPlayer();
  const std::string place = me.Node() + "/PlayerInfo/Place";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " " + c.op + " " + c.path + " " + c.data);
    // Replaces whatever the previous row left, so the rows do not depend on each other.
    Set(place, Json::parse(c.before));
    // Success is expected even when nothing changes, as when removing /a/b while a is a number.
    EXPECT_EQ(Do(me, c.op, place + c.path, Json::parse(c.data)).status, 200);
    EXPECT_EQ(Do(me, "get", place).data.dump(), c.after);
  }
}

// As an overloaded server would: the refused writes answer 503 and leave nothing behind.
TEST_P(EitherTransport, ASeededShareOfWritesIsRefusedAndWritesNothing) {
  const Account me = NewPlayer();
  const std::string place = me.Node() + "/PlayerInfo/Place";
  // Sets the share of refused writes, makes thirty writes and returns one character for each, x
  // for a refusal. Comparing two such strings compares exactly which writes were refused, not just
  // how many.
  const auto refusals = [&](const std::string& percent) {
    // The last argument is the seed. Giving the command again has to start the sequence afresh, or
    // the second run at 30 percent below would differ from the first.
    RemoteAdmin(DataFolder(), {"fail-writes", percent, "7"});
    std::string outcomes;
    for (int write = 1; write <= 30; ++write) {
      const Json before = Get(place);
      const bool refused = Do(me, "set", place, write).status == 503;
      // Each write has a new number, so a refused one that was stored anyway cannot pass for the
      // value before it.
      EXPECT_EQ(Get(place), refused ? before : Json(write)) << write;
      outcomes += refused ? 'x' : '.';
    }
    return outcomes;
  };
  const std::string some = refusals("30");
  EXPECT_EQ(refusals("30"), some) << "the same seed refuses the same writes";
  // Thirty percent of thirty is nine; the bounds accept from 3 to 19, so they hold for more than
  // one particular random sequence.
  EXPECT_GT(std::count(some.begin(), some.end(), 'x'), 2) << some;
  EXPECT_LT(std::count(some.begin(), some.end(), 'x'), 20) << some;
  EXPECT_EQ(refusals("0"), std::string(30, '.'));
  EXPECT_EQ(Do(me, "get", place).status, 200) << "reads are not refused";
}

// Once, one guest's PlayerInfo grew by a hundred megabytes in seconds.
TEST_P(EitherTransport, APlayersDataStaysWithinItsQuota) {
  const Account me = NewPlayer();
  const std::string info = me.Node() + "/PlayerInfo/";
  // A block is 307,200 bytes: three make 921,600 and fit, a fourth would make 1,228,800 and is
  // refused with 413.
  const std::string block(300 << 10, 'x');
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Do(me, "set", info + std::to_string(i), block).status, 200);
  EXPECT_EQ(Do(me, "set", info + "3", block).status, 413);
  // The quota judges the node as the whole update leaves it. One block comes and one goes, so
  // three remain and it is accepted, although the new block is listed before the removal.
  EXPECT_EQ(Do(me, "update", info, {{"3", block}, {"0", nullptr}}).status, 200);
  EXPECT_TRUE(Get(info + "0").is_null());
  EXPECT_EQ(Get(info + "3"), block);
}

// Runs queries on one planted node and compares the answers as text, so the order of the children
// is checked along with the choice of them. No answer may show a ".priority", whether it comes
// from a query or from a plain read of one child.
TEST_P(EitherTransport, QueriesOrderAndLimitChildrenAndHidePriorities) {
  // The children are planted out of order and with ties: a and c share priority -5, 9 and c share
  // n = 3, and 9 and 10 would sort the other way round as text.
  Set("Leaderboards_V2/Wins", R"({"c": {"n": 3, ".priority": -5}, "d": {"n": 4, ".priority": 2},
                                  "a": {"n": 1, ".priority": -5}, "b": {"n": "x"},
                                  "10": {"n": true}, "9": {"n": 3, "m": {"k": 2}}})"_j);
  // By priority, children without one come first, then the lower numbers. By a child's value, a
  // missing value sorts first, then true, then numbers, then strings. Ties fall back to key order,
  // where integer keys precede the others and compare as numbers, so 9 comes before 10. With
  // limitToLast the end of that order is kept but still listed ascending: for "$priority" and 3
  // that is a, c, d.
  const struct {
    const char *query, *answer;
  } cases[] = {
      {R"({"orderBy": "$priority", "limitToFirst": 3})",
       R"({"9":{"n":3,"m":{"k":2}},"10":{"n":true},"b":{"n":"x"}})"},
      {R"({"orderBy": "$priority", "limitToLast": 3})", R"({"a":{"n":1},"c":{"n":3},"d":{"n":4}})"},
      {R"({"orderBy": "$key", "limitToFirst": 3})",
       R"({"9":{"n":3,"m":{"k":2}},"10":{"n":true},"a":{"n":1}})"},
      {R"({"orderBy": "$key", "limitToLast": 2})", R"({"c":{"n":3},"d":{"n":4}})"},
      {R"({"orderBy": "n"})",
       R"({"10":{"n":true},"a":{"n":1},"9":{"n":3,"m":{"k":2}},"c":{"n":3},"d":{"n":4},)"
       R"("b":{"n":"x"}})"},
      {R"({"orderBy": "n", "limitToLast": 1})", R"({"b":{"n":"x"}})"},
      {R"({"orderBy": "m/k", "limitToLast": 1})", R"({"9":{"n":3,"m":{"k":2}}})"},
      {R"({"orderBy": "$key", "limitToFirst": 100})",
       R"({"9":{"n":3,"m":{"k":2}},"10":{"n":true},"a":{"n":1},"b":{"n":"x"},"c":{"n":3},)"
       R"("d":{"n":4}})"},
  };
  const Account me = Guest();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const Outcome outcome = Do(me, "get", "Leaderboards_V2/Wins", nullptr, Json::parse(c.query));
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.data.dump(), c.answer);
  }
  EXPECT_EQ(Do(me, "get", "Leaderboards_V2/Wins/d").data.dump(), R"({"n":4})");
  // A query on a node that does not exist answers null, not an empty object.
  EXPECT_EQ(Do(me, "get", "Leaderboards_V2/None", nullptr, R"({"orderBy": "$key"})"_j).data,
            nullptr);
  // Refused as malformed, with 400: ordering by "$value", a dot in the child's name, a limit of
  // zero, and both limits at once.
  for (const char* refused : {R"({"orderBy": "$value"})", R"({"orderBy": "a.b"})",
                              R"({"orderBy": "$key", "limitToFirst": 0})",
                              R"({"orderBy": "$key", "limitToFirst": 1, "limitToLast": 1})"}) {
    EXPECT_EQ(Do(me, "get", "Leaderboards_V2/Wins", nullptr, Json::parse(refused)).status, 400)
        << refused;
  }
}

// Each row is one attempt by one account. The expected status tells the kinds of refusal apart:
// 401 for an account that is not signed in, 403 for one that is but lacks the right, and 400 for a
// path or key that is malformed, such as "../A" or "a.b".
TEST_P(EitherTransport, OnlyWhatTheRulesAllowGetsThrough) {
  // Never signed in, so it has no token of its own to send.
  const Account nobody;
  const Account me = NewPlayer();
  const Account other = NewPlayer();
  const Account newcomer = Guest();
  // Membership of this guild is what opens the chat thread "ours" to this player in the last rows;
  // "theirs" stays closed.
  Set(me.Node() + "/ProfileStats/GuildId", "ours");
  // The friendship lets me write to the other's inbox. The newcomer has none and is refused there,
  // even with a correct SenderId.
  Befriend(me, other);
  const std::string stats = me.Node() + "/ProfileStats";
  const std::string inbox = "Game-Invites/" + other.uid + "/In";
  const std::string handshakes = "Game-Invites/Competitive/";
  // The key names the sender first and the invitee second, so here me is the invitee and may
  // answer by Status.
  Set(handshakes + other.uid + "_" + me.uid, {{"SenderId", other.uid}});
  // The shape of an inbox: a list of records under "Value". A handshake, built below, is a single
  // record without that wrapper.
  const auto invitationFrom = [](const std::string& uid) {
    return Json{{"Value", Json::array({{{"Id", 7}, {"InvitationType", 0}, {"SenderId", uid}}})}};
  };
  const auto handshakeFrom = [](const std::string& uid) {
    return Json{{"Id", 8}, {"InvitationType", 1}, {"Status", 0}, {"SenderId", uid}};
  };
  // A hundred children that each rule below allows, and one more: the rules are found once for
  // the children of a parent, and each child is still held to its own key and value.
  const auto many = [](const Json& each, const Json& more = {}) {
    // Without extra children, more is null and an empty object has to be made first. The extra
    // child is the single bad one in a hundred good ones, and it is expected to sink the whole
    // update.
    Json children = more.is_object() ? more : Json::object();
    for (int i = 0; i < 100; ++i) children["c" + std::to_string(i)] = each;
    return children;
  };
  const std::string blocked = me.Node() + "/ProfileData/BlockList";
  // The rows run in order on one database, and what an accepted row writes stays for those after
  // it. An update is all or nothing: a CurrentDeviceId sent along with Gems is refused together
  // with it. Writing a parent gives no way around the rule of a child either, so setting the
  // player's whole node with Coins inside is refused like setting Coins.
  const struct {
    const Account& who;
    std::string op, path;
    Json data;
    int status;
  } cases[] = {
      {me, "update", stats + "/ProfileFlags", many("Flag"), 200},
      {me, "update", stats + "/ProfileFlags", many("Flag", {{"z", 1}}), 403},
      {me, "update", blocked, many(nullptr), 200},
      {me, "update", blocked, many(nullptr, {{"x", "Name"}}), 403},
      {me, "update", me.Node() + "/ProfileData/MiniProfile", many("Text"), 403},
      {me,
       "update",
       me.Node() + "/ProfileData/MiniProfile",
       {{"AvatarUrl", "a"}, {"BioStatus", "b"}, {"SelectedLanguage", "ar"}},
       403},
      {me, "update", me.Node() + "/PlayerInfo", many(1), 200},
      {other, "update", me.Node() + "/PlayerInfo", many(1), 403},
      {other, "update", other.Node() + "/PlayerInfo", many(1, {{"../A", 1}}), 400},
      {nobody, "get", "GameData/State", {}, 200},
      {nobody, "get", "RemoteMessages-V2", {}, 200},
      {nobody, "get", me.Node(), {}, 401},
      {nobody, "set", inbox, invitationFrom(""), 401},
      {me, "get", "", {}, 403},
      {me, "get", "Private/Players/" + me.uid, {}, 403},
      {me, "get", "UniqueIds", {}, 403},
      {me, "get", other.Node() + "/PlayerInfo", {}, 403},
      {me, "get", other.Node() + "/ProfileStats/PurchasedSeasonPasses", {}, 200},
      {me, "set", "GameData/State/UseCache", false, 403},
      {me, "set", stats + "/Coins", 1, 403},
      {me, "set", me.Node(), R"({"ProfileStats": {"Coins": 1}})"_j, 403},
      {me, "remove", stats, {}, 403},
      {me, "update", stats, R"({"CurrentDeviceId": "mine", "Gems": 1})"_j, 403},
      {me, "set", stats + "/FinishedCreatingAccount", false, 403},
      {me, "set", stats + "/FinishedCreatingAccount", true, 200},
      {me, "set", stats + "/ProfileFlags/0", "Created_Profile", 200},
      {me, "set", me.Node() + "/ProfileData/MiniProfile/DisplayName", "Free", 403},
      {me, "set", me.Node() + "/ProfileData/MiniProfile/BioStatus", "Hello", 200},
      {me, "set", me.Node() + "/ProfileData/BlockList/x", "Name", 403},
      {me, "remove", me.Node() + "/ProfileData/BlockList/x", {}, 200},
      {me, "set", me.Node() + "/PlayerInfo/X", R"({"a.b": 1})"_j, 400},
      {newcomer, "set", newcomer.Node() + "/ProfileStats/CurrentDeviceId", "early", 403},
      {me, "set", inbox, invitationFrom(newcomer.uid), 403},
      {me, "set", inbox, invitationFrom(me.uid), 200},
      {newcomer, "set", inbox, {{"Value", {{{"SenderId", me.uid}, {"Room", "forged"}}}}}, 403},
      {newcomer, "set", inbox, invitationFrom(newcomer.uid), 403},
      {nobody, "set", stats + "/Coins", 1, 401},
      {nobody, "get", "UniqueIds/123456789", {}, 401},
      {other, "get", stats, {}, 403},
      {other, "get", "Users-V2", {}, 403},
      {other, "get", "PurchasePayloads/" + me.uid, {}, 403},
      {other, "set", stats + "/CurrentDeviceId", "theirs", 403},
      {other, "set", stats + "/PurchasedSeasonPasses/0", "season", 403},
      {other, "set", newcomer.Node(), R"({"PlayerInfo": {"PlayerName": "Planted"}})"_j, 403},
      {other, "remove", me.Node(), {}, 403},
      {other, "update", "", {{other.Node() + "/PlayerInfo/A", 1}, {stats + "/Coins", 1}}, 403},
      {other, "update", other.Node() + "/PlayerInfo", {{"../../" + me.uid + "/A", 1}}, 400},
      {me, "set", handshakes + other.uid + "_" + me.uid + "/Status", 1, 200},
      // The invitee answers, and only that: no other status, no other field.
      {me, "set", handshakes + other.uid + "_" + me.uid + "/Status", 4, 403},
      {me, "set", handshakes + other.uid + "_" + me.uid + "/Status", "1", 403},
      {me, "set", handshakes + other.uid + "_" + me.uid + "/RoomName", "elsewhere", 403},
      {me, "set", handshakes + other.uid + "_" + me.uid + "/SenderId", me.uid, 403},
      {me, "update", handshakes + other.uid + "_" + me.uid, {{"Status", 2}, {"TierId", "x"}}, 403},
      {me, "update", handshakes + other.uid + "_" + me.uid, {{"Status", 5}}, 200},
      {me, "set", handshakes + newcomer.uid + "_" + me.uid + "/Status", 1, 403},
      {me, "set", handshakes + me.uid + "_" + newcomer.uid, invitationFrom(me.uid), 403},
      {me, "set", handshakes + me.uid + "_" + other.uid, handshakeFrom(""), 403},
      {me, "set", handshakes + me.uid + "_" + other.uid, handshakeFrom(other.uid), 403},
      {me, "set", handshakes + me.uid + "_" + other.uid, handshakeFrom(me.uid + "/x"), 403},
      {me, "set", handshakes + me.uid + "_" + other.uid, handshakeFrom(me.uid), 200},
      {other, "set", handshakes + other.uid + "_" + me.uid + "/Status", 3, 200},
      {me, "get", handshakes + other.uid + "_" + newcomer.uid, {}, 403},
      {me, "get", "Chat-Threads/Messages_V3/ours/LastMessage", {}, 200},
      {me, "get", "Chat-Threads/Messages_V3/theirs/LastMessage", {}, 403},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op + " " + c.path);
    // The whole tree is compared, not only the path written, so a refused update that stored one
    // of its children, or wrote somewhere else, would show.
    const Json before = Get("");
    EXPECT_EQ(Do(c.who, c.op, c.path, c.data).status, c.status);
    if (c.status != 200) EXPECT_EQ(Get(""), before);
  }
}

// Each sender sees and rewrites only their own invitations; only the owner sees them all.
TEST_P(EitherTransport, AnInboxShowsEachSenderTheirOwnInvitationsAlone) {
  // Only ana and ben are friends of the owner. The stranger is signed in but may not leave an
  // invitation.
  const Account owner = NewPlayer(), ana = NewPlayer(), ben = NewPlayer(), stranger = NewPlayer();
  const Account nobody;
  Befriend(owner, ana);
  Befriend(owner, ben);
  const std::string inbox = "Game-Invites/" + owner.uid + "/In";
  // Builds a record that is accepted as it stands. The extra members replace or add to it, so a
  // refused row below differs from a valid one in just the member it names.
  const auto invitation = [](const Account& from, int id, Json extra = Json::object()) {
    Json record = {{"Id", id},
                   {"InvitationType", 1},
                   {"TimeCreated", {{"value", 5}}},
                   {"Status", 0},
                   {"TierId", "low"},
                   {"IsComplex", false},
                   {"SenderName", "A"},
                   {"AvatarUrl", ""},
                   {"SenderId", from.uid},
                   {"SenderOnlineVersion", "3"},
                   {"RoomName", ""}};
    record.update(extra);
    return record;
  };
  // An empty list becomes null, since the database stores no empty array and an inbox without
  // invitations reads as null.
  const auto list = [](std::vector<Json> items) {
    return items.empty() ? Json() : Json{{"Value", items}};
  };
  const Json a1 = invitation(ana, 1), a2 = invitation(ana, 2), b1 = invitation(ben, 3);

  // A sender's set replaces that sender's records and leaves the others in place: with a1 and b1
  // stored, ana's [a1, a2] gives a1, b1, a2, and her [a2] then gives b1, a2. A remove works the
  // same way, so the stranger's succeeds and changes nothing, while the owner's clears everything.
  // Records have to be the writer's own, and five at once are refused. A sender gets only the
  // inbox as a whole: paths inside it and updates are refused even with a valid record.
  const struct {
    const Account& who;
    std::string op, path;
    Json data;
    int status;
    Json stored;  // What the owner finds afterwards.
  } cases[] = {
      {ana, "set", inbox, list({a1}), 200, list({a1})},
      {ben, "set", inbox, list({b1}), 200, list({a1, b1})},
      {ana, "get", inbox, {}, 200, list({a1, b1})},
      {stranger, "get", inbox, {}, 200, list({a1, b1})},
      {ana, "set", inbox, list({a1, a2}), 200, list({a1, b1, a2})},
      {ana, "set", inbox, list({a2}), 200, list({b1, a2})},
      {stranger, "remove", inbox, {}, 200, list({b1, a2})},
      {stranger, "set", inbox, list({b1}), 403, list({b1, a2})},
      {stranger, "set", inbox, list({invitation(stranger, 9)}), 403, list({b1, a2})},
      {ana, "set", inbox,
       list({a2, a1, invitation(ana, 5), invitation(ana, 6), invitation(ana, 7)}), 403,
       list({b1, a2})},
      {ana, "set", inbox, list({invitation(ana, 4, {{"AvatarUrl", std::string(300, 'a')}})}), 403,
       list({b1, a2})},
      {ana, "set", inbox, list({a2, b1}), 403, list({b1, a2})},
      {ana, "set", inbox, list({invitation(ana, 4, {{"InvitationType", 3}})}), 403, list({b1, a2})},
      {ana, "set", inbox, list({invitation(ana, 4, {{"Status", 1}})}), 403, list({b1, a2})},
      {ana, "set", inbox, list({invitation(ana, 4, {{"Id", "4"}})}), 403, list({b1, a2})},
      {ana, "set", inbox, list({invitation(ana, 4, {{"Secret", 1}})}), 403, list({b1, a2})},
      {ana, "set", inbox, {{"Value", a2}}, 403, list({b1, a2})},
      {ana, "set", inbox + "/Value/5", a2, 403, list({b1, a2})},
      {ana, "update", inbox, {{"Value", list({a2})["Value"]}}, 403, list({b1, a2})},
      {ana, "get", inbox + "/Value/0", {}, 403, list({b1, a2})},
      {nobody, "get", inbox, {}, 401, list({b1, a2})},
      {nobody, "remove", inbox, {}, 401, list({b1, a2})},
      {ben, "remove", inbox, {}, 200, list({a2})},
      {owner, "remove", inbox, {}, 200, list({})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op + " " + c.data.dump());
    const Outcome outcome = Do(c.who, c.op, c.path, c.data);
    EXPECT_EQ(outcome.status, c.status);
    // The expected answer to a read is worked out from the stored list by keeping the reader's own
    // records in their order. For the stranger none remain, so the answer has to be null.
    if (c.op == "get" && c.status == 200) {
      std::vector<Json> own;
      for (const Json& item : c.stored["Value"]) {
        if (item["SenderId"] == c.who.uid) own.push_back(item);
      }
      EXPECT_EQ(outcome.data, list(own));
    }
    // Checked after each row, refused ones included, because the next row builds on this state.
    EXPECT_EQ(Do(owner, "get", inbox).data, c.stored);
  }
}

using Database = ServerTest;

// Three writes touch the listened node's surroundings but only two change its value, so exactly
// two events are expected.
TEST_F(Database, AListenerHearsEachChangeOnceAndBeforeTheReply) {
  const Account me = NewPlayer();
  const std::string info = me.Node() + "/PlayerInfo";
  const auto socket = Connect(me);
  const Json listener = socket->Ask({{"op", "listen"}, {"path", info + "/A"}})["id"];
  // Listening answers at once with the current value, null here. It has to be taken before the
  // writes, or it would be counted among their events.
  EXPECT_EQ(socket->NextEvent(), Json({{"event", "value"}, {"listener", listener}, {"data", {}}}));

  // Two children of A change in one update, which makes one event carrying both. The set that
  // follows writes the same A again next to a new B, so the listener hears nothing of it.
  socket->Ask({{"op", "update"}, {"path", info}, {"data", R"({"A/x": 1, "A/y": 2})"_j}});
  socket->Ask({{"op", "set"}, {"path", info}, {"data", R"({"A": {"x": 1, "y": 2}, "B": 1})"_j}});
  // Removing the parent is a change to A as well, and arrives as null.
  Set(info, nullptr);
  const std::vector<Json> events = socket->TakeEvents();
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0]["data"], R"({"x": 1, "y": 2})"_j);
  EXPECT_EQ(events[1]["data"], nullptr);

  // What orders the members is the server's own.
  Set(info + "/A", R"({"x": {"n": 1, ".priority": 5}})"_j);
  EXPECT_EQ(socket->NextEvent()["data"], R"({"x": {"n": 1}})"_j);

  socket->Ask({{"op", "unlisten"}, {"listener", listener}});
  Set(info + "/A", 3);
  EXPECT_TRUE(socket->TakeEvents().empty());
}

// A new listener of a large node is sent the text that the sockets' reads keep, which hears of a
// write only after the listeners that came before it: their news must not be that kept text.
TEST_F(Database, ListenersOfALargeNodeHearTheWriteThatAReadKeptTextWasYetToHearOf) {
  const Account me = NewPlayer();
  const std::string info = me.Node() + "/PlayerInfo";
  Json bag = Json::object();
  // Enough keys to make this a large node, the kind whose text the sockets' reads keep.
  for (int key = 0; key < 200; ++key) bag["k" + std::to_string(key)] = key;
  Set(info + "/Bag", bag);
  const auto listening = Connect(me), reading = Connect(me);
  listening->Ask({{"op", "listen"}, {"path", info}});
  EXPECT_EQ(listening->NextEvent()["data"]["Bag"], bag);
  // This read leaves the node's text kept before the first write of the loop, which is the state
  // the test is about.
  EXPECT_EQ(reading->Ask({{"op", "get"}, {"path", info}})["data"]["Bag"], bag);

  // Each round writes, then adds a listener, so round n starts with n listeners on this socket and
  // expects n events. The values -1, -2 and -3 differ, so text left from an earlier round cannot
  // match.
  for (int write = 1; write <= 3; ++write) {
    Set(info + "/Bag/k0", -write);
    bag["k0"] = -write;
    // The first listener and those that came after, each once.
    const std::vector<Json> events = listening->TakeEvents();
    ASSERT_EQ(events.size(), write);
    for (const Json& event : events) EXPECT_EQ(event["data"]["Bag"], bag);
    // One that listens after, and one that reads, have the node as the write left it.
    const Json later = listening->Ask({{"op", "listen"}, {"path", info}})["id"];
    const Json heard = listening->NextEvent();
    EXPECT_EQ(heard["listener"], later);
    EXPECT_EQ(heard["data"]["Bag"], bag);
    // Besides checking the reader, this keeps the new text for the next round's write to find.
    EXPECT_EQ(reading->Ask({{"op", "get"}, {"path", info}})["data"]["Bag"], bag);
  }
}

// Forty sockets and forty streams follow the same window, the one child with the highest n. They
// do so without an account, as this node is open to anyone.
TEST_F(Database, EveryListenerOfALocationHearsEachChangeOfItsWindow) {
  constexpr int kEach = 40;
  const std::string board = "RemoteMessages-V2/Board";
  Set(board, R"({"a": {"n": 1}, "b": {"n": 2}})"_j);
  std::vector<std::unique_ptr<SocketClient>> sockets;
  std::vector<std::unique_ptr<StreamClient>> streams;
  for (int i = 0; i < kEach; ++i) {
    sockets.push_back(std::make_unique<SocketClient>(server_->Address()));
    sockets.back()->Ask({{"op", "listen"}, {"path", board}, {"orderBy", "n"}, {"limitToLast", 1}});
    EXPECT_EQ(sockets.back()->NextEvent()["data"], R"({"b": {"n": 2}})"_j);
    streams.push_back(std::make_unique<StreamClient>(
        server_->Address(), "/db/" + board + ".json?orderBy=%22n%22&limitToLast=1"));
    EXPECT_EQ(streams.back()->NextEvent()["data"]["data"], R"({"b": {"n": 2}})"_j);
  }
  Set(board + "/a/n", 0);  // Outside the window, so nobody hears of it.
  // With n = 3, c takes the window from b. Listeners get the new window whole, not the child that
  // left and the one that came.
  Set(board + "/c", R"({"n": 3})"_j);
  for (const auto& socket : sockets) {
    const std::vector<Json> events = socket->TakeEvents();
    // Exactly one event also shows that the write to a stayed silent.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["data"], R"({"c": {"n": 3}})"_j);
  }
  for (const auto& stream : streams) {
    // The first event after the initial value has to be this one; news of the write to a would
    // have come before it.
    EXPECT_EQ(stream->NextEvent()["data"], R"({"path": "/", "data": {"c": {"n": 3}}})"_j);
  }
}

// Two listeners on a socket and one stream count as three. Ending the first listener and the
// stream leaves one, that on GameData/State.
TEST_F(Database, TheOperatorCountsWhatAPlayerFollowsOverBothWays) {
  const Account me = NewPlayer();
  const std::string info = me.Node() + "/PlayerInfo";
  const auto count = [&] { return server_->Admin({"listeners", me.uid}); };
  const auto socket = Connect(me);
  const Json listener = socket->Ask({{"op", "listen"}, {"path", info}})["id"];
  socket->Ask({{"op", "listen"}, {"path", "GameData/State"}});
  auto stream =
      std::make_unique<StreamClient>(server_->Address(), "/db/" + info + ".json?auth=" + me.token);
  // Waiting for the first event makes sure that the stream is established before it is counted.
  stream->NextEvent();
  EXPECT_EQ(count(), "3");
  EXPECT_EQ(server_->Admin({"listeners", NewPlayer().uid}), "0");

  socket->Ask({{"op", "unlisten"}, {"listener", listener}});
  stream.reset();
  // The server hears of the stream's end a moment later.
  for (int tries = 0; tries < 200 && count() != "1"; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(count(), "1");
}

TEST_F(Database, AListenerEndsWithTheRightToRead) {
  const Account me = NewPlayer();
  Set(me.Node() + "/ProfileStats/GuildId", "ours");
  const auto socket = Connect(me);
  socket->Ask({{"op", "listen"}, {"path", "Chat-Threads/Messages_V3/ours"}});
  socket->Ask({{"op", "listen"}, {"path", me.Node() + "/PlayerInfo"}});
  // Clears the initial values of both listeners, so the next event read is the result of the
  // writes below.
  socket->TakeEvents();

  // Leaving the guild takes away the right to its thread. The message written next must not
  // arrive: the listener gets a cancel instead.
  Set(me.Node() + "/ProfileStats/GuildId", nullptr);
  Set("Chat-Threads/Messages_V3/ours/LastMessage", "secret");
  EXPECT_EQ(socket->NextEvent()["event"], "cancel");
  // An empty token signs the socket out, which ends the remaining listener, the one on the
  // player's own node.
  socket->Ask({{"op", "auth"}, {"token", ""}});
  EXPECT_EQ(socket->NextEvent()["event"], "cancel");
}

// A socket's read of a large node shares its text among readers until the node changes: each
// change at, below or above it is read back, and each reader's right is its own.
TEST_F(Database, ASocketsReadOfALargeNodeFollowsEachChangeAndEachReadersRight) {
  const Account me = NewPlayer(), other = NewPlayer();
  const std::string bag = me.Node() + "/PlayerInfo/Bag";
  const std::string large(4000, 'x');
  Set(bag, {{"a", large}, {"b", {{"n", 1}, {".priority", 2}}}});
  const auto mine = Connect(me), theirs = Connect(other);
  // A query left out is null and adds nothing to the request, so the same helper makes plain reads
  // and selecting ones.
  const auto get = [&](SocketClient& socket, const std::string& path, Json query = {}) {
    Json request = {{"op", "get"}, {"path", path}};
    if (query.is_object()) request.update(query);
    return socket.Ask(request);
  };
  // The second read can be answered from the text kept by the first. Both have to match, and
  // neither may show the priority.
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(get(*mine, bag)["data"], Json({{"a", large}, {"b", {{"n", 1}}}})) << again;
  }
  // The text is already kept by now, so this shows that the reader's right is checked before it is
  // shared.
  EXPECT_EQ(get(*theirs, bag)["status"], 403) << "another's read of what the owner read";

  Set(bag + "/b/n", 2);
  EXPECT_EQ(get(*mine, bag)["data"]["b"], Json({{"n", 2}})) << "a change below";
  Set(me.Node() + "/PlayerInfo", {{"Bag", {{"c", large}, {"d", 1}}}});
  EXPECT_EQ(get(*mine, bag)["data"], Json({{"c", large}, {"d", 1}})) << "a change above";
  EXPECT_EQ(get(*mine, bag, {{"orderBy", "$key"}, {"limitToFirst", 1}})["data"],
            Json({{"c", large}}))
      << "a query that selects reads on its own";
  Set(bag, nullptr);
  EXPECT_EQ(get(*mine, bag)["data"], nullptr);

  // And the catalogue that anyone reads, which a guest's socket reads too.
  SocketClient guest(server_->Address());
  const Json before = get(guest, "GameData")["data"];
  Set("GameData/Tiers/0/Price", 501);
  EXPECT_EQ(get(guest, "GameData")["data"]["Tiers"][0]["Price"], 501);
  // The player's socket has to see the edit too, not the catalogue as it was before.
  EXPECT_NE(get(*mine, "GameData")["data"], before);
}

TEST_F(Database, AStreamBeginsWithTheValueAndFollowsItsChanges) {
  const Account me = NewPlayer();
  const std::string info = me.Node() + "/PlayerInfo";
  // Without a token the stream is refused, and the client's constructor reports that by throwing.
  EXPECT_THROW(StreamClient(server_->Address(), "/db/" + info + ".json"), std::runtime_error);

  StreamClient stream(server_->Address(), "/db/" + info + ".json?auth=" + me.token);
  EXPECT_EQ(stream.NextEvent(),
            R"({"event": "put", "data": {"path": "/", "data": {"PlayerName": "Sami"}}})"_j);
  Set(info + "/A/b", 1);
  // The path of a change is relative to the node the stream was opened on, not to the root.
  EXPECT_EQ(stream.NextEvent()["data"], R"({"path": "/A/b", "data": 1})"_j);
  // A removal above the node reaches the stream as the node itself becoming null.
  Set(me.Node(), nullptr);
  EXPECT_EQ(stream.NextEvent()["data"], R"({"path": "/", "data": null})"_j);

  // The answer is the number of connections closed, here the one stream. Reading from it
  // afterwards throws, as it has ended.
  EXPECT_EQ(server_->Admin({"drop", me.uid}), "1");
  EXPECT_THROW(stream.NextEvent(), std::runtime_error);
}

TEST_F(Database, AStreamOnAnotherPlayersInboxCarriesOnlyTheSendersOwnInvitations) {
  const Account owner = NewPlayer(), sender = NewPlayer();
  Befriend(owner, sender);
  const std::string inbox = "Game-Invites/" + owner.uid + "/In";
  StreamClient stream(server_->Address(), "/db/" + inbox + ".json?auth=" + sender.token);
  EXPECT_EQ(stream.NextEvent()["data"], R"({"path": "/", "data": null})"_j);

  // Neither this write nor the next concerns the sender, so no event may follow. One that did
  // would be read below in place of the sender's own invitation.
  Set(inbox, R"({"Value": [{"SenderId": "someone", "RoomName": "theirs"}]})"_j);
  Set(inbox + "/Value/0/RoomName", "still theirs");
  const Json mine = {{"Id", 1}, {"InvitationType", 0}, {"SenderId", sender.uid}};
  ASSERT_EQ(
      Http("PUT", "/db/" + inbox + ".json?auth=" + sender.token, Json{{"Value", {mine}}}.dump())
          .status,
      200);
  EXPECT_EQ(stream.NextEvent()["data"], Json({{"path", "/"}, {"data", {{"Value", {mine}}}}}));
  // The sender's set left the other record at index 0 and put its own after it, at index 1, which
  // the next write relies on.
  EXPECT_EQ(Get(inbox + "/Value/0/RoomName"), "still theirs");

  Set(inbox + "/Value/1/RoomName", "joined");
  Json joined = mine;
  joined["RoomName"] = "joined";
  const Json changed = {{"Value", {joined}}};
  // The sender sees one record, at index 0, though it is stored at index 1. A path such as
  // /Value/1/RoomName would not fit that view, so the change comes as the whole filtered inbox at
  // "/".
  EXPECT_EQ(stream.NextEvent()["data"], Json({{"path", "/"}, {"data", changed}}));
}

TEST_F(Database, TimersRunAtTheServersSpeed) {
  // Set before the restart, so that the server comes up with it and its keep-alive falls due soon
  // enough to wait for.
  speed_ = 3000;
  Restart();
  StreamClient stream(server_->Address(), "/db/GameData/State.json");
  stream.NextEvent();
  EXPECT_EQ(stream.NextEvent()["event"], "keep-alive");
}

TEST_F(Database, DisconnectWritesRunWhenAClientVanishesUnlessCancelled) {
  const Account me = NewPlayer();
  const std::string presence = me.Node() + "/ProfileData/OnlineStatus";
  const std::string room = me.Node() + "/ProfileData/MiniProfile/RoomName";
  Set(presence, R"({"IsOnline": true, "State": 2})"_j);
  Set(room, "abc");
  // The watcher has a connection of its own, so it is still there to hear of the writes when the
  // other socket goes.
  const auto watcher = Connect(me);
  watcher->Ask({{"op", "listen"}, {"path", presence}});
  watcher->NextEvent();

  auto socket = Connect(me);
  const auto onDisconnect = [&](const char* action, const std::string& path, const Json& data) {
    return socket->Ask(
        {{"op", "on-disconnect"}, {"action", action}, {"path", path}, {"data", data}});
  };
  onDisconnect("update", presence, R"({"IsOnline": false, "State": 0})"_j);
  onDisconnect("set", room, "");
  // Cancelling at a parent drops the writes queued below it: the room's is gone, while the
  // presence update lies elsewhere and stays.
  onDisconnect("cancel", me.Node() + "/ProfileData/MiniProfile", nullptr);
  // The right to write is checked when the write is queued, so the refusal comes at once rather
  // than at the disconnection.
  EXPECT_EQ(onDisconnect("set", me.Node() + "/ProfileStats/Coins", 9)["status"], 403);
  socket.reset();

  // Both members change in one update, so the watcher hears of them in one event.
  EXPECT_EQ(watcher->NextEvent()["data"], R"({"IsOnline": false, "State": 0})"_j);
  EXPECT_EQ(Get(room), "abc");
}

// 200 writes of 256 KB each were queued for a guest's disconnection and all landed, inside one
// transaction whose refusals were caught: the guest's node grew to a hundred times its quota, and
// each close held everyone up for a second. What waits is bounded per socket and per player, and
// each write is made alone, so that the quota's refusal undoes it.
TEST_F(Database, WritesQueuedForTheDisconnectionAreBoundedAndHeldToTheQuota) {
  const Account me = NewPlayer();
  const auto queue = [](SocketClient& socket, const std::string& path, const Json& data) {
    return socket.Ask({{"op", "on-disconnect"}, {"action", "set"}, {"path", path}, {"data", data}})
        .value("status", 200);
  };
  const std::string junk = me.Node() + "/PlayerInfo/Junk";
  // The server makes them once it has seen the sockets close.
  const auto settled = [&](const std::string& path, const Json& value) {
    for (int tries = 0; tries < 200 && Get(path) != value; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Get(path);
  };
  {
    const auto socket = Connect(me);
    // A write this large is turned away when it is queued, and it takes up none of the places
    // counted next.
    EXPECT_EQ(queue(*socket, junk + "/large", std::string(256 << 10, 'x')), kTooLarge);
    int taken = 0;
    for (int write = 0; write < 40; ++write) {
      taken += queue(*socket, junk + "/w" + std::to_string(write), 1) == 200;
    }
    // One socket may have 32 writes waiting, so the last 8 of the 40 are refused.
    EXPECT_EQ(taken, 32);
    // However many sockets the player opens.
    std::vector<std::unique_ptr<SocketClient>> more;
    for (int other = 0; other < 4; ++other) {
      more.push_back(Connect(me));
      for (int write = 0; write < 32; ++write) {
        const std::string key = "/m" + std::to_string(other) + "-" + std::to_string(write);
        taken += queue(*more.back(), junk + key, 1) == 200;
      }
    }
    // The player's own bound is 128 over all their sockets: 32 from the first, then 32 from each
    // of the next three. The last socket has nothing accepted, which makes m2-31 the last write
    // taken.
    EXPECT_EQ(taken, 128);
  }
  EXPECT_EQ(settled(junk + "/m2-31", 1), 1);
  EXPECT_EQ(Get(junk).size(), 128u);

  // Near the quota, the one write that would pass it is refused and the one after it is made.
  Set(junk, nullptr);
  EXPECT_EQ(Http("PUT", "/db/" + junk + "/Filler.json?auth=" + me.token,
                 Json(std::string(1'000'000, 'f')).dump())
                .status,
            200);
  {
    const auto socket = Connect(me);
    // The size alone is acceptable, so it is queued. Only when it is made, on top of the filler's
    // million bytes, does it pass the quota.
    EXPECT_EQ(queue(*socket, junk + "/Over", std::string(60'000, 'o')), 200);
    EXPECT_EQ(queue(*socket, junk + "/After", "made"), 200);
  }
  // The refused write does not stop the one queued after it.
  EXPECT_EQ(settled(junk + "/After", "made"), "made");
  EXPECT_TRUE(Get(junk + "/Over").is_null());
  // After a restart the state comes from what was saved, so a refused write that had been recorded
  // would reappear here.
  Restart();
  EXPECT_TRUE(Get(junk + "/Over").is_null());
  EXPECT_EQ(Get(junk + "/After"), "made");
}

TEST_F(Database, EveryEditOfTheCatalogueRestampsIt) {
  const Json planted = Get("GameData/State/Timestamp");
  Set("GameData/Tiers/0/Price", 1);
  const Json edited = Get("GameData/State/Timestamp");
  EXPECT_GT(edited, planted);
  // The new catalogue brings no State, yet it has to end up with a timestamp, later than the last.
  Set("GameData", R"({"Tiers": [1]})"_j);
  EXPECT_GT(Get("GameData/State/Timestamp"), edited);
  // A removal is not stamped: a timestamp written here would bring the node back with only a State
  // in it.
  Set("GameData", nullptr);
  EXPECT_EQ(Get("GameData"), nullptr);
}

TEST_F(Database, SeedDatesFollowTheDayAndEditsLastUntilThen) {
  // Dates in the seed are relative to the current day: this one is planted two days before
  // midnight.
  EXPECT_EQ(Get("GameData/SeasonPasses/0/StartDate/value"), kMidnight - 2 * kDayMs);
  Set("GameData/Tiers/0/Price", 1);
  const Json stamp = Get("GameData/State/Timestamp");
  // An hour later it is still the same day, so the restart must not plant the seed again: the
  // edited price and the timestamp stay.
  now_ += kHourMs;
  Restart();
  EXPECT_EQ(Get("GameData/Tiers/0/Price"), 1);
  EXPECT_EQ(Get("GameData/State/Timestamp"), stamp);

  now_ += kDayMs;
  Restart();
  // The clock has passed into the next day, so the date moves by one: two days before the new
  // midnight is one day before the old one.
  EXPECT_EQ(Get("GameData/SeasonPasses/0/StartDate/value"), kMidnight - kDayMs);
  EXPECT_GT(Get("GameData/State/Timestamp"), stamp);
}

// A seed's key may name a child deeper down, which alone is planted again when the file changes:
// the public chat's, beside the guilds' chats that the server wrote.
TEST_F(Database, ASeedPlantsTheChildrenItNamesAndLeavesTheirSiblings) {
  // The slash in the key makes it a path, two levels below Chat-Threads.
  WriteContent("seed/database/Chat-Threads.json",
               R"({"Messages_V3/public_chat": {"History": {"a": {"Message": "hi"}}}})");
  Restart();
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/public_chat/History/a/Message"), "hi");
  // A sibling that the seed does not name. Planting Messages_V3 as a whole would wipe it.
  Set("Chat-Threads/Messages_V3/ABCDEFGH/LastMessage", R"({"Message": "ours"})"_j);
  WriteContent("seed/database/Chat-Threads.json",
               R"({"Messages_V3/public_chat": {"History": {"a": {"Message": "hello"}}}})");
  Restart();
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/public_chat/History/a/Message"), "hello");
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/ABCDEFGH/LastMessage/Message"), "ours");
}

TEST_F(Database, ALongJournalIsCompactedWithoutLoss) {
  // 1100 writes go to just seven nodes, so nearly the whole journal is superseded. Order matters
  // when it is shortened: n0 has to end as 1099 and n1 as 1093, not as one of their earlier
  // values.
  for (int i = 0; i < 1100; ++i) Set("Counters/n" + std::to_string(i % 7), i);
  const Json before = Get("");
  Restart();
  EXPECT_EQ(Get(""), before);
}

}  // namespace
}  // namespace server
