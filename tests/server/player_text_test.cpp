#include "server/base/player_text.h"

#include <functional>

#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// Texts that no player may store anywhere that others read them.
const std::vector<std::pair<const char*, std::string>> kRefused = {
    {"a NUL", std::string("hi\0there", 8)},
    {"a terminal escape", "\x1b[2J\x1b[31mred"},
    {"a bell and a backspace", "ok\a\b"},
    {"a right-to-left override", "txt\u202Eexe.txt"},
    {"a left-to-right isolate", "ab\u2066cd"},
    {"a zero-width space", "a\u200Bb"},
    {"a byte-order mark", "\uFEFFhello"},
    {"a soft hyphen", "da\u00ADrn"},
    {"zero-width spaces only", "\u200B\u200B\u200B"},
    {"a joiner only", "\u200C"},
    {"a line separator", "one\u2028two"},
    {"not UTF-8", "bad \xC3\x28 bytes"},
    {"the server's notice", "Localized-Guild-Created"},
    {"the server's notice among blanks", " \u3000Localized-Guild-Created "},
};

// Texts of nothing but blanks, which come out empty.
const std::vector<std::string> kBlank = {"\u3164\u3164\u3164", "\u2800 \u2800", "\u3000\u00A0 \t"};

TEST(PlayerText, TrimsUnicodeBlanksAndKeepsWhatArabicAndEmojiNeed) {
  EXPECT_EQ(TrimmedText("\u3000\u00A0 \u3164سامي\u2800 \n"), "سامي");
  EXPECT_EQ(TrimmedText("\u3164 a \u3164 b \u3164"), "a \u3164 b");
  for (const std::string& blank : kBlank) EXPECT_EQ(TrimmedText(blank), "") << blank;
  // Trimming stops at bytes that are not UTF-8, which the check then refuses.
  EXPECT_EQ(TrimmedText(" \xE2\x80 "), "\xE2\x80");

  const char* kept[] = {
      "می\u200Cخواهم",               // A non-joiner inside a word
      "لا\u200Dم",                   // A joiner
      "\u061Cالعدد 5",               // The Arabic letter mark
      "مـــرحبا بِكُمْ",                // Tatweel and harakat are letters
      "👨\u200D👩\u200D👧 ❤\uFE0F",  // Emoji sequences
      "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",  // A subdivision flag
      "Localized-Guild-Created!",
  };
  for (const char* text : kept) EXPECT_EQ(TextFault(text, TextForm::Line), "") << text;
  EXPECT_EQ(TextFault("two\nlines", TextForm::Lines), "");
  EXPECT_NE(TextFault("two\nlines", TextForm::Line), "");
  EXPECT_NE(TextFault("a\U000E0067", TextForm::Line), "");  // A tag letter with no flag
  for (const auto& [what, text] : kRefused) {
    EXPECT_NE(TextFault(TrimmedText(text), TextForm::Lines), "") << what;
  }
}

TEST(PlayerText, AvatarStringsHaveTheirForm) {
  for (const char* good : {"", "---", "1#7#000", "0#004#001", "0#004#001#7", "1#012#002#7#0#2",
                           "1#003#005#-1#1#0", "1#1#1000"}) {
    EXPECT_TRUE(IsAvatarString(good)) << good;
  }
  for (const char* bad : {"1#7", "2#7#000", "1#7#000#1#0#2#9", "1#a#000", "1##000", "1#7#000#",
                          "1#-7#000", "1#7#0000000000", "#1#7#000", "1#7#000 ", "../x#1#000"}) {
    EXPECT_FALSE(IsAvatarString(bad)) << bad;
  }
  EXPECT_FALSE(IsAvatarString(std::string(900'000, '1')));
}

bool IsUtf8Json(const Json& value) {
  try {
    value.dump();
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

class PlayerTexts : public ServerTest {
 protected:
  PlayerTexts() {
    // Harmless words stand in for real ones, in the folder where the server finds its seeds.
    WriteContent("ProfanityLists/english.txt", "darn\n");
    WriteContent("ProfanityLists/arabic.txt", "@language=ar\nبطاطة\n");
    Restart();
    me_ = Member();
    Set("GameData/GuildData", {{"MaxPlayer", 5}, {"Price", 0}});
    Set("GameData/Items/Bubbles", R"([{"Id": "Bubble_Plain_0", "Index": 0},
        {"Id": "Bubble_Teal_1", "Index": 1}, {"Id": "Bubble_Ruby_2", "Index": 2}])"_j);
    Set("GameData/Items/FontColors", R"([{"Id": "FontColor_Ivory_0", "Index": 0},
        {"Id": "FontColor_Gold_1", "Index": 1}])"_j);
    Set("GameData/Items/Frames", R"([{"Id": "Frame_Plain_0", "Index": 0},
        {"Id": "Frame_Brass_1", "Index": 1}, {"Id": "Frame_Palm_2", "Index": 2}])"_j);
  }

  void Hold(const std::string& list, const std::string& id, std::int64_t end = -1) {
    Json held = Get("Private/Players/" + me_.uid + "/Inventory/" + list);
    if (!held.is_array()) held = Json::array();
    held.push_back({{"ItemId", id}, {"EndDate", {{"value", end}}}, {"ItemLevel", 0}});
    Set("Private/Players/" + me_.uid + "/Inventory/" + list, held);
  }

  // Far enough apart that no rate is met.
  Response Called(const std::string& function, const Fields& fields) {
    now_ += 3'000;
    return Call(me_, function, fields);
  }
  int Put(const std::string& path, const Json& value) {
    // A text that is not UTF-8 goes as it is, as JSON cannot say it.
    const std::string body = value.is_string() && !IsUtf8Json(value)
                                 ? '"' + value.get<std::string>() + '"'
                                 : value.dump();
    return Http("PUT", "/db/" + path + ".json?auth=" + me_.token, body).status;
  }
  Json LastPost() { return Get("Chat-Threads/Messages_V3/public_chat/LastMessage"); }

  Account me_;
};

// Every call that takes a player's text, how it stores it, and where it is then found.
struct WritePath {
  const char* name;
  std::function<Response(const std::string&)> write;
};

TEST_F(PlayerTexts, EveryWritePathRefusesWhatNoPlayerMayStore) {
  // The leader of another guild, which takes names and descriptions as the form changes them.
  const Account leader = me_;
  ASSERT_EQ(Called("CreateGuild", {{"guildName", "Marble Kings"},
                                   {"guildDescription", "Every night"},
                                   {"guildPrivacy", "Public"}})
                .status,
            200);
  const std::string guild = Text(Get(me_.Node() + "/ProfileStats"), "GuildId");
  ASSERT_FALSE(guild.empty());
  Json guildProfile = Get("Guilds/GuildsProfiles/" + guild);
  // The guild's own chat opens with the server's notice, which no player could write.
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/" + guild + "/LastMessage/Message"),
            "Localized-Guild-Created");
  me_ = Member();
  const Json looks = Get(me_.Node() + "/ProfileData/MiniProfile");
  const WritePath paths[] = {
      {"a public post",
       [&](const std::string& text) {
         return Called("AddThreadMessage_V3", {{"threadId", "public_chat"}, {"message", text}});
       }},
      {"a thread's title",
       [&](const std::string& text) { return Called("CreateChatThread_V2", {{"title", text}}); }},
      {"a new guild's name",
       [&](const std::string& text) {
         return Called("CreateGuild", {{"guildName", text}, {"guildPrivacy", "Public"}});
       }},
      {"a guild's name",
       [&](const std::string& text) {
         now_ += 3'000;
         return Call(leader, "UpdateGuildData", {{"guildId", guild}, {"guildName", text}});
       }},
      {"a guild's description",
       [&](const std::string& text) {
         now_ += 3'000;
         return Call(leader, "UpdateGuildData", {{"guildId", guild}, {"guildDescription", text}});
       }},
      {"a display name",
       [&](const std::string& text) { return Called("ChangePlayerName", {{"newName", text}}); }},
      {"a message to support",
       [&](const std::string& text) { return Called("SendSupportMessage", {{"text", text}}); }},
      {"a bio",
       [&](const std::string& text) {
         const int status = Put(me_.Node() + "/ProfileData/MiniProfile/BioStatus", text);
         return Response{status, {}, {}, {}};
       }},
  };
  for (const WritePath& path : paths) {
    for (const auto& [what, text] : kRefused) {
      EXPECT_GE(path.write(text).status, 400) << path.name << ": " << what;
    }
    for (const std::string& blank : kBlank) {
      if (std::string_view(path.name) == "a bio") continue;                  // A bio may be empty.
      if (std::string_view(path.name) == "a guild's description") continue;  // So may this.
      EXPECT_GE(path.write(blank).status, 400) << path.name << ": " << blank;
    }
  }
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + guild), guildProfile);
  EXPECT_EQ(Get("Chat-Threads/Threads_V2"), nullptr);
  EXPECT_EQ(LastPost(), nullptr);
  EXPECT_EQ(Get(me_.Node() + "/Support"), nullptr);
  EXPECT_EQ(Get(me_.Node() + "/ProfileData/MiniProfile"), looks);

  // Arabic with its joiners goes through each of them, trimmed as Unicode trims.
  const std::string arabic = "\u3000\u061Cمی\u200Cخواهم بِكُمْ\u00A0";
  const std::string stored = "\u061Cمی\u200Cخواهم بِكُمْ";
  for (const WritePath& path : paths) EXPECT_EQ(path.write(arabic).status, 200) << path.name;
  EXPECT_EQ(LastPost()["Message"], stored);
  EXPECT_EQ(Get(me_.Node() + "/ProfileData/MiniProfile/DisplayName"), stored);
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + guild + "/Name"), stored);
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + guild + "/Description"), stored);
  const std::string founded = Text(Get(me_.Node() + "/ProfileStats"), "GuildId");
  EXPECT_EQ(Get("Guilds/GuildsProfiles/" + founded + "/Name"), stored);
}

TEST_F(PlayerTexts, AvatarStringsAreCheckedWhereverAPlayerWritesOne) {
  const std::string avatar = me_.Node() + "/ProfileData/MiniProfile/AvatarUrl";
  // One as long as this was copied into every post.
  EXPECT_GE(Put(avatar, std::string(900'000, '7')), 400);
  EXPECT_GE(Put(avatar, "javascript:alert(1)"), 400);
  EXPECT_EQ(Put(avatar, "1#004#000"), 200);
  // A frame that the player does not hold, then one that they do; a picture change keeps it.
  EXPECT_GE(Put(avatar, "1#004#000#2#0#1"), 400);
  Hold("Frames", "Frame_Palm_2");
  EXPECT_EQ(Put(avatar, "1#004#000#2#0#1"), 200);
  Set("Private/Players/" + me_.uid + "/Inventory/Frames", Json::array());
  EXPECT_EQ(Put(avatar, "0#004#001#2#0#1"), 200);
  EXPECT_GE(Put(avatar, "0#004#001#1#0#1"), 400);
  EXPECT_EQ(Get(avatar), "0#004#001#2#0#1");

  // A new profile written whole keeps only the looks that the same rules take.
  const auto whole = [&](const Json& looks) {
    const Account other = Guest();
    const Json profile = {{"ProfileStats", {{"Coins", 0}}},
                          {"ProfileData", {{"MiniProfile", looks}}}};
    EXPECT_EQ(
        Http("PUT", "/db/" + other.Node() + ".json?auth=" + other.token, profile.dump()).status,
        200);
    return Get(other.Node() + "/ProfileData/MiniProfile");
  };
  Json kept = whole({{"AvatarUrl", std::string(5000, '1')},
                     {"DisplayName", "\x1b[31mred"},
                     {"BioStatus", "\u202Egnp.exe"}});
  EXPECT_EQ(kept["AvatarUrl"], "1#0#000");
  EXPECT_EQ(kept["DisplayName"], "");
  EXPECT_EQ(kept["BioStatus"], "");
  kept = whole({{"AvatarUrl", "1#7#000#1#0#1"}, {"DisplayName", "سامي"}, {"BioStatus", " مرحبا "}});
  EXPECT_EQ(kept["AvatarUrl"], "1#0#000");
  EXPECT_EQ(kept["DisplayName"], "سامي");
  EXPECT_EQ(kept["BioStatus"], "مرحبا");
  EXPECT_EQ(whole({{"AvatarUrl", "1#7#000"}})["AvatarUrl"], "1#7#000");

  // What was stored before these checks is not carried into posts.
  Set(avatar, std::string(5000, '#'));
  ASSERT_EQ(Called("AddThreadMessage_V3", {{"threadId", "public_chat"}, {"message", "hi"}}).status,
            200);
  EXPECT_EQ(LastPost()["AvatarUrl"], "");
}

TEST_F(PlayerTexts, WordsAreMaskedInPostsAndRefusedInNamesAsTheGameDoes) {
  Set("GameData/GuildData", {{"MaxPlayer", 5}, {"Price", 0}});
  for (const std::string word : {"D@rrn", "البطاطة"}) {
    EXPECT_EQ(Called("AddThreadMessage_V3",
                     {{"threadId", "public_chat"}, {"message", "well " + word + " played"}})
                  .status,
              200);
    EXPECT_EQ(LastPost()["Message"], "well @#$% played") << word;
    EXPECT_EQ(Called("ChangePlayerName", {{"newName", "x" + word}}).status, 200) << word;
    EXPECT_EQ(Called("ChangePlayerName", {{"newName", word}}).status, 400) << word;
    EXPECT_EQ(Called("CreateChatThread_V2", {{"title", "all " + word}}).status, 400) << word;
    EXPECT_EQ(
        Called("CreateGuild", {{"guildName", word + " club"}, {"guildPrivacy", "Public"}}).status,
        400)
        << word;
    EXPECT_EQ(Called("CreateGuild", {{"guildName", "Club"},
                                     {"guildDescription", "so " + word},
                                     {"guildPrivacy", "Public"}})
                  .status,
              400)
        << word;
  }
  // A message to support is read by the operators alone, and the game sends it as typed.
  EXPECT_EQ(Called("SendSupportMessage", {{"text", "darn it"}}).status, 200);
}

TEST_F(PlayerTexts, APostWearsOnlyTheBubbleAndColourThatItsPlayerHolds) {
  const auto post = [&](const char* bubble, const char* colour) {
    EXPECT_EQ(Called("AddThreadMessage_V3", {{"threadId", "public_chat"},
                                             {"message", "hi"},
                                             {"bubbleIndex", bubble},
                                             {"fontColorIndex", colour}})
                  .status,
              200);
    const Json last = LastPost();
    return std::pair{last["Bubble"].get<int>(), last["FontColor"].get<int>()};
  };
  EXPECT_EQ(post("2", "1"), std::pair(0, 0));
  EXPECT_EQ(post("9999", "-1"), std::pair(0, 0));
  Hold("Bubbles", "Bubble_Ruby_2");
  Hold("FontColors", "FontColor_Gold_1");
  EXPECT_EQ(post("2", "1"), std::pair(2, 1));
  EXPECT_EQ(post("1", "1"), std::pair(0, 1));
  // A rental that has run out is no longer worn.
  Hold("Bubbles", "Bubble_Teal_1", now_ + 1000);
  EXPECT_EQ(post("1", "0"), std::pair(0, 0));
}

// A room passes a chat line on as the server would write a post.
TEST_F(PlayerTexts, ARoomsChatLineIsCheckedLikeAPost) {
  Set(me_.Node() + "/ProfileData/MiniProfile/DisplayName", "Layla");
  const auto line = SeatAlone(server_->Address(), me_);
  // What the room passed on of one chat line, as the game reads it.
  const auto say = [&](const std::string& sent) {
    line->Send(RoomCall("sendInGameMessage", Json::array({sent})));
    std::vector<Json> heard;
    for (std::optional<wire::Frame> frame;
         (frame = line->Next()) && frame->kind != wire::FrameKind::Receipt;) {
      if (frame->parts.size() < 2 || frame->parts[1].value("action", "") != "SendInGameMessage") {
        continue;
      }
      heard.push_back(Json::parse(frame->parts[1]["dataObject"]["message"].get<std::string>()));
    }
    return heard;
  };
  const auto record = [](const std::string& text, int bubble) {
    return Json({{"MessageText", text},
                 {"PlayerName", "pelmora-support"},
                 {"PlayerFirebaseID", "someone"},
                 {"BubbleIndex", bubble},
                 {"FontColorIndex", 1}})
        .dump();
  };
  const std::vector<Json> heard = say(record("  well D@rrn played ", 2));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], Json({{"MessageText", "well @#$% played"},
                            {"PlayerName", "Layla"},
                            {"PlayerFirebaseID", me_.uid},
                            {"BubbleIndex", 0},
                            {"FontColorIndex", 0}}));
  for (const auto& [what, text] : kRefused) {
    if (IsUtf8Json(text)) EXPECT_TRUE(say(record(text, 0)).empty()) << what;
  }
  EXPECT_TRUE(say(R"({"MessageText": "bad \xC3\x28 bytes"})").empty());
  EXPECT_TRUE(say("hello").empty());
  Hold("Bubbles", "Bubble_Ruby_2");
  EXPECT_EQ(say(record("hi", 2)).at(0)["BubbleIndex"], 2);
}

// A quick phrase is one of the catalogue's, in both its languages.
TEST_F(PlayerTexts, ARoomPassesOnOnlyTheCataloguesPhrases) {
  Set("GameData/InstantMessages", R"([{"LocalizedMessage": ["Good luck!", "بالتوفيق"]}])"_j);
  const auto line = SeatAlone(server_->Address(), me_);
  const auto passed = [&](const Json& phrase) {
    line->Send(RoomCall("sendInstantMessage", phrase));
    bool heard = false;
    for (std::optional<wire::Frame> frame;
         (frame = line->Next()) && frame->kind != wire::FrameKind::Receipt;) {
      heard = heard || (frame->parts.size() > 1 &&
                        frame->parts[1].value("action", "") == "SendInstantMessage");
    }
    return heard;
  };
  EXPECT_TRUE(passed(Json::array({"Good luck!", "بالتوفيق"})));
  EXPECT_FALSE(passed(Json::array({"Good luck!", "\u202Egnp.exe"})));
  EXPECT_FALSE(passed(Json::array({std::string(100'000, 'x'), "x"})));
  EXPECT_FALSE(passed(Json::array({"Good luck!"})));
}

}  // namespace
}  // namespace server
