/*
 * Runs a real server inside the test process, on a folder with a random name that goes away with
 * the fixture. The constructor writes the catalogue as seed content before the first start, and a
 * later restart keeps the data folder, so a test can see what survives. The player helpers go
 * through HTTP as a client would: signing in gives an account, and its token then goes with the
 * profile write and further calls. `Get` and `Set` use the server's admin interface instead and
 * take no account. Both ways need a running `server_`, so a test that resets it has to restart it
 * first.
 */
#include "tests/server/server_fixture.h"

#include <stb/stb_image_write.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "server/base/files.h"
#include "server/base/secrets.h"

namespace server {
namespace {

// Tests name these ids and positions: one enters the tier "first", another reads
// `GameData/Tiers/0/Id` and expects "low", so a new tier must not go in front.
constexpr const char* kCatalogue = R"({
  "Tiers": [
    {"Id": "low", "Price": 500, "Reward": 900, "WinExperience": 120, "LoseExperience": 30},
    {"Id": "high", "Price": 1000000, "Reward": 1800000},
    {"Id": "first", "Price": 100, "Reward": 200, "WinExperience": 120, "LoseExperience": 100,
     "TierType": 3}],
  "Events": [{"Tiers": [{"Id": "cup", "Price": 100}]}],
  "Items": {
    "Marbles": [
      {"Id": "Marble_Solid_0", "IsDefault": true},
      {"Id": "Marble_Swirl_1", "Price": 300, "Duration": 3},
      {"Id": "Marble_Pearl_2", "Price": 15, "CurrencyType": 1, "Duration": -1},
      {"Id": "Marble_Dear_3", "Price": 1000000},
      {"Id": "Marble_Prize_4", "IsEventOnly": true},
      {"Id": "Marble_Past_5", "IsTimed": true, "TimeEnd": {"value": "@today-1d"}},
      {"Id": "Marble_Cash_6", "CurrencyType": 2}],
    "Frames": [
      {"Id": "Frame_Plain_0", "IsDefault": true},
      {"Id": "Frame_Royal_Leveled", "Price": 10, "Duration": -1}]},
  "LevelsExperience": [100, 200, 400],
  "Rewards": [
    {"Id": "Double_Coins", "Percentage": true, "Minimum": 100, "Maximum": 100},
    {"Id": "Minimize_Losses", "Percentage": true, "Minimum": 50, "Maximum": 50},
    {"Id": "Daily_Gift", "Minimum": 70, "Maximum": 70},
    {"Id": "Watch_Ad", "Minimum": 40, "Maximum": 40},
    {"Id": "One_Time_Gift_Launch", "Minimum": 250, "Maximum": 250}],
  "ReservedPlayerNames": ["admin"],
  "MysteryBoxes": [{
    "Id": "Normal_Box", "RollsAmount": 3,
    "RolledDrops": [{"Type": 4, "Percentage": 100, "MinAmount": 2, "MaxAmount": 2},
                    {"Type": 0, "Percentage": 0, "MinAmount": 9, "MaxAmount": 9}],
    "ExtraDrops": [{"Id": "Gems", "MinAmount": 1, "MaxAmount": 1}]}],
  "SeasonPasses": [
    {"Id": "season", "StartDate": {"value": "@today-2d"}, "EndDate": {"value": "@today+30d"}}],
  "State": {"UseCache": true}
})";

}  // namespace

std::string Jpeg(int width, int height) {
  const std::vector<unsigned char> grey(width * height, 128);
  std::string jpeg;
  // The library hands over the picture in pieces, so each call appends. The lambda captures
  // nothing, because it has to convert to a plain function pointer; the string comes in through
  // `to`.
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<char*>(bytes), count);
  };
  // One channel, to match the one byte per pixel in `grey`.
  stbi_write_jpg_to_func(append, &jpeg, width, height, 1, grey.data(), 75);
  return jpeg;
}

std::string ManyKeys(int count) {
  std::string text = "{";
  // The comma goes before every key but the first: 2 gives {"k0":0,"k1":0}, and 0 gives {}.
  for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  return text + "}";
}

std::string Masked(const std::string& payload, bool binary) {
  // The high bit marks the frame as final; the low bits are the opcode, 2 for binary and 1 for
  // text.
  std::string frame = {binary ? '\x82' : '\x81'};
  if (payload.size() < 126) {
    frame += static_cast<char>(0x80 | payload.size());
  } else {
    // 0x80 | 126 says that the frame is masked and that two bytes of length follow, high byte
    // first: 300 bytes give 0x01 0x2c. Two bytes hold at most 65,535, so the payload has to stay
    // within that.
    frame += {'\xfe', static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  }
  // Masking is an XOR with the key, so four zero bytes leave the payload as it is.
  return frame + std::string(4, '\0') + payload;
}

ServerTest::ServerTest(const std::filesystem::path& base)
    : folder_(base / ("pelmora-server-" + RandomHex(6))) {
  // Before `Restart`, so that the first server already finds its seed.
  WriteContent("seed/database/GameData.json", kCatalogue);
  Restart();
}

ServerTest::~ServerTest() {
  // The server has to be gone before its files are removed from under it.
  server_.reset();
  std::filesystem::remove_all(folder_);
}

void ServerTest::Restart() {
  // `emplace` destroys the old server before it makes the new one, which matters because two
  // servers cannot share a data folder. The clock is a callback that reads `now_` each time, so a
  // test can move the date under a running server; a change to `speed_`, `developer_` or the
  // limits waits for the next `Restart`.
  server_.emplace(Options{.dataFolder = DataFolder(),
                          .contentFolder = folder_ / "content",
                          .speed = speed_,
                          .now = [this] { return now_.load(); },
                          .connectionsPerAddress = connectionsPerAddress_,
                          .roomThreads = roomThreads_,
                          .wires = wires_,
                          .developer = developer_});
}

void ServerTest::WriteContent(const std::string& name, const std::string& bytes) {
  WriteFile(folder_ / "content" / name, bytes);
}

Response ServerTest::Http(const std::string& method, const std::string& target,
                          const std::string& body, const Fields& headers) {
  return Fetch(server_->Address(), method, target, body, headers);
}

Response ServerTest::HttpFrom(const std::string& source, const std::string& method,
                              const std::string& target, const std::string& body,
                              const Fields& headers) {
  namespace asio = boost::asio;
  namespace http = boost::beast::http;
  const std::string& address = server_->Address();
  // The port is what follows the last colon: an address ending in ":8080" gives 8080.
  const auto port =
      static_cast<asio::ip::port_type>(std::stoi(address.substr(address.rfind(':') + 1)));
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.open(asio::ip::tcp::v4());
  // Binding before connecting is what sets the address the server sees. Port 0 lets the system
  // pick a free one.
  socket.bind({asio::ip::make_address(source), 0});
  socket.connect({asio::ip::address_v4::loopback(), port});
  http::request<http::string_body> request(http::string_to_verb(method), target, 11, body);
  request.set(http::field::host, "127.0.0.1");
  // `set` replaces a field of the same name, so a caller's header can also override the host.
  for (const auto& [name, value] : headers) request.set(name, value);
  // Fills in the content length from the body, so it comes after the body is in place.
  request.prepare_payload();
  http::write(socket, request);
  boost::beast::flat_buffer inbox;
  http::response<http::string_body> reply;
  http::read(socket, inbox, reply);
  return {static_cast<int>(reply.result_int()), std::move(reply.body()), {}, {}};
}

Response ServerTest::Auth(const std::string& operation, const Json& body) {
  return Http("POST", "/auth/" + operation, body.dump());
}

Response ServerTest::Call(const Account& caller, const std::string& function, Fields fields) {
  // `fields` is the function's own copy, so the caller's list does not gain the token.
  fields.emplace(fields.begin(), "token", caller.token);
  return Http("POST", "/functions/" + function + "/", fields.ToForm(),
              {{"Content-Type", "application/x-www-form-urlencoded"}});
}

Json ServerTest::Reply(const Account& caller, const std::string& function, const Fields& fields) {
  const Response response = Call(caller, function, fields);
  // A wrong status is recorded but does not stop the helper; a body that is not JSON then throws
  // in the parse.
  EXPECT_EQ(response.status, 200) << function << ": " << response.body;
  return Json::parse(response.body);
}

Account ServerTest::Guest() {
  const Json session = Json::parse(Auth("guest", Json::object()).body);
  return {session["user"]["uid"], session["idToken"], session["refreshToken"]};
}

std::string ServerTest::SpreadAddress(int n) {
  return "127." + std::to_string(20 + n / 10 % 230) + "." + std::to_string(n % 10) + "." +
         std::to_string(1 + n / 2300 % 250);
}

std::optional<Account> ServerTest::GuestFrom(const std::string& source) {
  const Response reply = HttpFrom(source, "POST", "/auth/guest", "{}");
  if (reply.status != 200) return {};
  const Json session = Json::parse(reply.body);
  return Account{session["user"]["uid"], session["idToken"], session["refreshToken"]};
}

Account ServerTest::NewPlayer() { return WithProfile(Guest()); }

Account ServerTest::Member() {
  // The counter outlives a `Restart`, as the accounts in the data folder do, so no address is
  // registered twice in one test.
  const std::string email = "player" + std::to_string(members_++) + "@example.com";
  const Json session =
      Json::parse(Auth("register", {{"email", email}, {"password", "marbles"}}).body);
  return WithProfile({session["user"]["uid"], session["idToken"], session["refreshToken"]});
}

Account ServerTest::WithProfile(const Account& player) {
  const char* profile = R"({"ProfileStats": {"Coins": 0}, "PlayerInfo": {"PlayerName": "Sami"}})";
  // Written with the player's own token, so the server's rules for clients apply to it.
  EXPECT_EQ(Http("PUT", "/db/" + player.Node() + ".json?auth=" + player.token, profile).status,
            200);
  return player;
}

std::unique_ptr<SocketClient> ServerTest::Connect(const Account& account) {
  auto socket = std::make_unique<SocketClient>(server_->Address());
  // An account without a token passes here as well: the configuration test connects with an empty
  // one.
  EXPECT_EQ(socket->Ask({{"op", "auth"}, {"token", account.token}})["ok"], true);
  return socket;
}

void ServerTest::Befriend(const Account& one, const Account& other) {
  // Two passes with the roles swapped, so that each ends up on the other's list.
  for (const auto& [to, from] : {std::pair(one, other), std::pair(other, one)}) {
    const std::string list = to.Node() + "/ProfileData/FriendsList/Friends";
    Json friends = Get(list);
    // A list that does not exist yet reads as null. Nothing looks for duplicates: befriending the
    // same two again lists each of them twice.
    if (friends.is_null()) friends = Json::array();
    friends.push_back(from.uid);
    Set(list, friends);
  }
}

Json ServerTest::Get(const std::string& path) { return Json::parse(server_->Admin({"get", path})); }

void ServerTest::Set(const std::string& path, const Json& value) {
  // The value travels as JSON text, so a string arrives in its quotes.
  server_->Admin({"set", path, value.dump()});
}

Json ServerTest::Stat(const Account& player, const std::string& name) {
  return Get(player.Node() + "/ProfileStats/" + name);
}

}  // namespace server
