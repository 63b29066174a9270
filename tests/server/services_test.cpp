/*
 * Tests the services around the game from the outside: storage, configuration, pushes, made-up
 * failures, reports, currency rates and what survives a kill. Each test has a fixture with a
 * server and folder of its own, acts through HTTP or a socket, and uses the admin interface for
 * state that it needs set up directly. Content that the server should take up at its start is
 * written first and followed by `Restart`. One test swaps the fixture's server for a separate
 * process on the same data folder, then starts its own again to read what was left.
 */
#include <signal.h>
#include <stb/stb_image.h>

#include "server/base/files.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

std::pair<int, int> SizeOf(const std::string& picture) {
  int width = 0, height = 0, channels = 0;
  // Reads the size from the picture's header without decoding the pixels.
  stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(picture.data()), picture.size(), &width,
                        &height, &channels);
  return {width, height};
}

Fields Bearer(const Account& account) { return {{"Authorization", "Bearer " + account.token}}; }

using Services = ServerTest;

TEST_F(Services, AnUploadedAvatarGetsItsThumbnail) {
  const Account me = Guest();
  const std::string picture = Jpeg(1000, 500);
  const std::string full = "/storage/Thumbs/" + me.uid + ".jpg";
  // %40 is an escaped "@", so the file's name begins with "thumb@256_".
  const std::string thumbnail = "/storage/Thumbs/thumbs/thumb%40256_" + me.uid + ".jpg";
  EXPECT_EQ(Http("PUT", full, picture, Bearer(me)).status, 200);
  // The first 40 bytes of a JPEG are no whole picture. The full picture is read back below, which
  // shows that the refused upload did not replace it.
  EXPECT_EQ(Http("PUT", full, picture.substr(0, 40), Bearer(me)).status, 400);

  // A different guest, since avatars are there for other players to see.
  const Fields viewer = Bearer(Guest());
  EXPECT_EQ(Http("GET", full, "", viewer).body, picture);
  // The longer side shrinks to 256 and the shape is kept: 1000 by 500 becomes 256 by 128.
  EXPECT_EQ(SizeOf(Http("GET", thumbnail, "", viewer).body), std::pair(256, 128));
}

TEST_F(Services, StorageKeepsEachToTheirOwnFiles) {
  WriteContent("art/news/launch.png", "baked");
  // Maps the storage path to the art's name without its extension; the first case below fetches it
  // without an account.
  WriteContent("seed/storage/news.json", R"({"RemoteMessages-V2/a.jpg": "news/launch"})");
  Restart();
  const Account nobody;
  const Account me = Guest();
  // Makes this player the leader of "ours", which is why the thumbnail of that guild may be
  // written and that of "theirs" may not.
  Set("Guilds/GuildsPlayers/ours/LeaderId", me.uid);
  const struct {
    // A reference, so `nobody` and `me` have to be named variables that outlive the table.
    const Account& who;
    std::string method, path;
    int status;
  } cases[] = {
      {nobody, "GET", "RemoteMessages-V2/a.jpg", 200},
      {nobody, "GET", "RemoteMessages-V2/b.jpg", 404},
      {nobody, "GET", "Thumbs/x.jpg", 401},
      {nobody, "GET", "RemoteMessages-V2/../../admin.secret", 400},
      {nobody, "GET", "RemoteMessages-V2/..%2F..%2Fadmin.secret", 400},
      {nobody, "PUT", "PlayersLogs/not-registered/device/game.log", 401},
      {nobody, "PUT", "PlayersLogs/" + me.uid + "/game.log", 401},
      {me, "PUT", "PlayersLogs/" + me.uid + "/game.log", 200},
      {me, "PUT", "PlayersLogs/" + me.uid + "/../../Thumbs/x.jpg", 400},
      {me, "GET", "PlayersLogs/not-registered/device/game.log", 403},
      {me, "GET", "%2FPlayersLogs/not-registered/device/game.log", 403},
      {me, "PUT", "PlayersLogs/" + me.uid + "/%2e%2e%2f%2e%2e%2f%2e%2e%2fadmin.secret", 400},
      {me, "PUT", "PlayersLogs/" + me.uid + "/game.log/below", 409},
      {me, "PUT", "PlayersLogs/not-registered/device/game.log", 403},
      {me, "PUT", "PlayersLogs/other/game.log", 403},
      {me, "GET", "Thumbs/../PlayersLogs/not-registered/device/game.log", 400},
      {me, "GET", "Thumbs/x.jpg%00", 400},
      {me, "GET", "%2Fetc%2Fpasswd", 404},
      {me, "DELETE", "Thumbs/other.jpg", 405},
      {me, "PUT", "Thumbs/thumbs/thumb%40256_other.jpg", 403},
      {me, "PUT", "Thumbs/other.jpg", 403},
      {me, "PUT", "GuildThumbs/ours.jpg", 200},
      {me, "PUT", "GuildThumbs/theirs.jpg", 403},
  };
  // The order of the cases counts: "game.log" has to be stored before "game.log/below" is tried,
  // since the 409 comes from a file standing where a folder would be needed. Paths with %2e and
  // %2f spell out "../" in escapes and must fare no better than the plain ones.
  for (const auto& c : cases) {
    // Each request carries a real picture, so an avatar is refused for its path and not for its
    // bytes.
    EXPECT_EQ(Http(c.method, "/storage/" + c.path, Jpeg(8, 8), Bearer(c.who)).status, c.status)
        << c.method << " " << c.path;
  }
}

// Once, one guest filled the storage and the reports with megabytes, without even a token.
TEST_F(Services, WhatOnePlayerOrAddressStoresIsBounded) {
  const Account me = Guest();
  const Fields mine = Bearer(me);
  const std::string logs = "/storage/PlayersLogs/" + me.uid + "/";
  const std::string sevenMiB(7 << 20, 'x');
  const auto put = [&](const std::string& name, size_t size) {
    return Http("PUT", logs + name, sevenMiB.substr(0, size), mine).status;
  };
  EXPECT_EQ(put("a.log", 7 << 20), 200);
  EXPECT_EQ(put("b.log", 7 << 20), 200);
  // 14 MiB are stored already, so 3 more would make 17 and are refused, while the 2 further down
  // make 16 and fit. The subfolder counts towards the same sum.
  EXPECT_EQ(put("c/d.log", 3 << 20), 413);
  // Replacing 7 MiB with 7 MiB keeps the sum at 14; were the old file still counted, it would be
  // 21.
  EXPECT_EQ(put("a.log", 7 << 20), 200) << "a file that is replaced leaves its room";
  EXPECT_EQ(put("c/d.log", 2 << 20), 200);
  // These bytes are no picture either, so 413 instead of 400 shows that the size is judged first.
  EXPECT_EQ(
      Http("PUT", "/storage/Thumbs/" + me.uid + ".jpg", sevenMiB.substr(0, 3 << 20), mine).status,
      413);

  const std::string report = "/macros/s/script/exec";
  EXPECT_EQ(Http("POST", report, "text=" + std::string(65 << 10, 'x')).status, 413);
  // Ten reports pass after the oversized one, so that one did not use up a turn; the eleventh is
  // refused. The clock moves only when the test moves it, so a slow run cannot slip into the next
  // minute.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Http("POST", report, "text=hello").status, 200) << i;
  EXPECT_EQ(Http("POST", report, "text=hello").status, 429);
  now_ += kMinuteMs;
  EXPECT_EQ(Http("POST", report, "text=hello").status, 200);
}

TEST_F(Services, ConfigurationIsSeededAsTextsAndItsChangesArePushed) {
  WriteContent("seed/config.json", R"({"News": {"messages": []}, "ShowIDFA": "true"})");
  Restart();
  // A value that is not a text is served as its JSON text, while one that is a text stays as it
  // was.
  EXPECT_EQ(Http("GET", "/config").body, R"({"News":"{\"messages\":[]}","ShowIDFA":"true"})");
  // Connected before the change, since the change is what gets pushed. It takes no account.
  const auto socket = Connect({});
  server_->Admin({"config", "ShowIDFA", "false"});
  EXPECT_EQ(socket->NextEvent()["values"]["ShowIDFA"], "false");
}

TEST_F(Services, PushesReachOnlyTheDevicesThatAPlayerRegistered) {
  const Account me = NewPlayer();
  const Account mate = NewPlayer();
  // The test counts on one device id giving the same token each time: "theirs" is asked for again
  // by the stranger and for the database entry.
  const auto tokenOf = [&](const char* device) {
    return Text(Json::parse(Http("POST", "/push/token", Json{{"deviceId", device}}.dump()).body),
                "token");
  };
  const auto mine = Connect(me);
  const auto theirs = Connect(mate);
  mine->Ask({{"op", "push-token"}, {"token", tokenOf("mine")}});
  theirs->Ask({{"op", "push-token"}, {"token", tokenOf("theirs")}});

  // Never signs in and merely names the mate's token, which must not bring it the mate's pushes.
  SocketClient stranger(server_->Address());
  stranger.Ask({{"op", "push-token"}, {"token", tokenOf("theirs")}});

  // The status tells the cases apart: 219 with no friends list, 218 with friends but none to be
  // told, 200 once a friend's device is registered. The uid "deleted" belongs to no player and
  // must not get in the way.
  EXPECT_EQ(Call(me, "NotifyFriends").status, 219);
  Set(me.Node() + "/ProfileData/FriendsList/Friends", {mate.uid, "deleted"});
  EXPECT_EQ(Call(me, "NotifyFriends").status, 218);
  // This entry under the player is what ties the token to them; the socket's own "push-token" was
  // not enough.
  Set(mate.Node() + "/PlayerInfo/FCM/" + tokenOf("theirs"), true);
  EXPECT_EQ(Call(me, "NotifyFriends").status, 200);
  EXPECT_EQ(theirs->NextEvent()["data"], Json({{"Type", "OnlineFriend"}, {"otherUserId", me.uid}}));
  // Asked again at once, the friends are not told twice.
  EXPECT_EQ(Call(me, "NotifyFriends").status, 218);

  EXPECT_EQ(server_->Admin({"push", mate.uid, R"({"data": {"ProgressData": {"a": 1}}})"}), "1");
  // A nested object in the data arrives as its JSON text.
  EXPECT_EQ(theirs->NextEvent()["data"]["ProgressData"], R"({"a":1})");
  EXPECT_TRUE(mine->TakeEvents().empty());
  EXPECT_TRUE(stranger.TakeEvents().empty());
}

TEST_F(Services, BadRequestsAreRefusedAndChangeNothing) {
  const Account me = NewPlayer();
  const std::string mine = "/db/" + me.Node() + "/PlayerInfo.json?auth=" + me.token;
  const std::string token = "token=" + me.token;
  // Covers JSON cut short, bodies too large, a forged token, wrong methods and text that is not
  // UTF-8: %ff never occurs in it, and %c3 needs a following byte that %28 is not. "a%2" is an
  // escape cut short.
  const struct {
    std::string method, target, body;
    int status;
  } cases[] = {
      {"PUT", mine, "{\"a\":", 400},
      {"PUT", mine, std::string(200'000, '[') + std::string(200'000, ']'), 413},
      {"PUT", mine, std::string(9 << 20, ' '), 413},
      {"PATCH", mine, "[1]", 400},
      {"POST", mine, "1", 405},
      {"GET", "/db/GameData.json?auth=forged", "", 401},
      {"GET", "/db/GameData.json?limitToFirst=-1&orderBy=%22$priority%22", "", 400},
      {"GET", "/db/%ff.json", "", 400},
      {"GET", "/db/a%2", "", 400},
      {"GET", "/socket", "", 400},
      {"GET", "/", "", 404},
      {"POST", "/auth/sign-in", R"({"credential": {"providerId": "google.com", "token": "!"}})",
       400},
      {"POST", "/auth/link", "[]", 401},
      {"POST", "/admin", "word=remove&word=GameData", 401},
      {"POST", "/functions/NoSuchFunction", token, 404},
      {"POST", "/functions/EnterGame", token, 400},
      {"POST", "/functions/ChangePlayerName", token + "&newName=%c3%28", 400},
      {"POST", "/functions/GetUserInfo", token + "&otherPlayerId=" + me.uid + "/x", 400},
  };
  // The whole database, taken after the player was made, so that any trace of a refused request
  // shows up in the comparison at the end.
  const Json before = Get("");
  for (const auto& c : cases) {
    EXPECT_EQ(Http(c.method, c.target, c.body).status, c.status) << c.target.substr(0, 80);
  }
  const auto socket = Connect(me);
  // An empty text, something other than an object, an operation that is not a text, and a "set"
  // without its path. All go down one socket, so it has to stay open after each refusal.
  for (const char* frame : {"", "[]", R"({"id": 0, "op": 5})", R"({"id": 0, "op": "set"})"}) {
    socket->SendText(frame);
    EXPECT_EQ(socket->NextEvent()["status"], 400) << frame;
  }
  EXPECT_EQ(Get(""), before);
}

TEST_F(Services, AFunctionCanBeMadeToFail) {
  const Account me = NewPlayer();
  // Reaches the running server by way of its data folder, as a separate process would. The status
  // "0" lifts the failure again, and leaving the status out is an error.
  RemoteAdmin(DataFolder(), {"fail", "EnterGame", "503"});
  EXPECT_EQ(Call(me, "EnterGame", {{"tierId", "first"}}).status, 503);
  RemoteAdmin(DataFolder(), {"fail", "EnterGame", "0"});
  EXPECT_EQ(Call(me, "EnterGame", {{"tierId", "first"}}).status, 200);
  EXPECT_THROW(RemoteAdmin(DataFolder(), {"fail", "EnterGame"}), std::runtime_error);
}

TEST_F(Services, ASeededShareOfCallsCanBeMadeToFail) {
  const Account me = NewPlayer();
  // Makes 40 calls and notes each as "x" for a 503 or "." for anything else, so that two runs
  // compare as texts.
  const auto failures = [&](const std::string& percent, const std::string& seed) {
    // Giving the seed again has to start the sequence afresh, or the second run would not match
    // the first.
    RemoteAdmin(DataFolder(), {"fail-share", percent, seed});
    std::string statuses;
    for (int call = 0; call < 40; ++call) {
      statuses += Call(me, "GetVivoxToken").status == 503 ? 'x' : '.';
    }
    return statuses;
  };
  const std::string some = failures("30", "7");
  EXPECT_EQ(failures("30", "7"), some) << "the same seed fails the same calls";
  // 30 percent of 40 calls is 12; the bounds of 4 to 24 leave wide room for chance.
  EXPECT_GT(std::count(some.begin(), some.end(), 'x'), 3) << some;
  EXPECT_LT(std::count(some.begin(), some.end(), 'x'), 25) << some;
  EXPECT_EQ(failures("0", "7"), std::string(40, '.'));
  EXPECT_THROW(RemoteAdmin(DataFolder(), {"fail-share", "101", "7"}), std::runtime_error);
}

TEST_F(Services, ContactMessagesAreKept) {
  // In a form, "+" stands for a space and %26 for "&".
  EXPECT_EQ(Http("POST", "/macros/s/care/exec", "p0=Contact+Us&p3=a%26b").status, 200);
  // Parsing the whole file works because it holds a single report; a second line would make the
  // parse throw.
  const Json report = Json::parse(ReadFile(DataFolder() / "reports.jsonl").value());
  EXPECT_EQ(report["fields"], R"({"p0": "Contact Us", "p3": "a&b"})"_j);
}

TEST_F(Services, TwoServersCannotShareAFolder) {
  EXPECT_THROW(Server({.dataFolder = DataFolder()}), std::runtime_error);
  // The first server still answers, so the failed start did not disturb it.
  EXPECT_EQ(RemoteAdmin(DataFolder(), {"get", "GameData/Tiers/0/Id"}), R"("low")");
}

TEST_F(Services, WhatWasAcknowledgedSurvivesAKillAndPresenceClears) {
  // The separate program is given no test clock, so the fixture takes on the real time before it
  // makes the account and its token.
  now_ = std::time(nullptr) * kSecondMs;
  const Account me = NewPlayer();
  // Lets go of the data folder, which the other process could not open otherwise.
  server_.reset();
  // The server's program is expected beside the running test's own.
  const auto program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelmora-server");
  // The shell prints its process id and `exec` then turns that same process into the server, so
  // the id is the server's. Without `exec` the kill would hit only the shell.
  const std::string command =
      "echo $$; exec '" + program.string() + "' --data '" + DataFolder().string() + "'";
  FILE* output = popen(command.c_str(), "r");
  int pid = 0;
  char address[100] = {};
  // Waits until the server has printed its address. 99 characters leave room for the closing zero
  // in the array of 100.
  ASSERT_EQ(fscanf(output, "%d %99s", &pid, address), 2);

  const std::string state = me.Node() + "/ProfileData/OnlineStatus/State";
  const std::string bio = me.Node() + "/ProfileData/MiniProfile/BioStatus";
  SocketClient socket(address);
  socket.Ask({{"op", "auth"}, {"token", me.token}});
  // Leaves with the server what to write once this socket is gone, before the player is shown as
  // online.
  socket.Ask({{"op", "on-disconnect"}, {"action", "set"}, {"path", state}, {"data", 0}});
  socket.Ask({{"op", "set"}, {"path", state}, {"data", 1}});
  // `Ask` waits for the reply, so this write has been acknowledged when the kill comes.
  socket.Ask({{"op", "set"}, {"path", bio}, {"data", "last words"}});
  // This signal cannot be caught, so the process gets no chance to tidy up; the state can only be
  // cleared by the next start.
  kill(pid, SIGKILL);
  // Waits for the process to end, so that the folder is free for `Restart`.
  pclose(output);

  Restart();
  EXPECT_EQ(Get(bio), "last words");
  EXPECT_EQ(Get(state), 0);
}

TEST_F(Services, CurrencyRatesAreServedFromTheSeededTable) {
  EXPECT_EQ(Http("GET", "/currency-rates").status, 404);
  // The closing brace is missing: a table that cannot be read counts as none and is not passed on
  // to clients.
  WriteContent("seed/currency_rates.json", "{\"date\": \"2026-12-28\", \"usd\": {\"sar\": 3.75}");
  EXPECT_EQ(Http("GET", "/currency-rates").status, 404);
  // Served without a `Restart`, so the table has to be looked up again after an earlier miss.
  WriteContent("seed/currency_rates.json", R"({"date": "2026-12-28", "usd": {"sar": 3.75}})");
  const Response reply = Http("GET", "/currency-rates");
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(Json::parse(reply.body)["usd"]["sar"], 3.75);
}

}  // namespace
}  // namespace server
