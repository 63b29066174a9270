/*
 * Tests voice chat on top of a scripted voice kit: how a display name carries the player id, how
 * direct messages are packed and read, and how login, recovery and channels behave. Name and
 * message tests use plain values. The login tests install the kit, start a session with a token
 * and await each pending result while engine time runs. The manager keeps its state between calls,
 * so it is reset before the kit goes in and again before it is taken out.
 */
#include "engine/routine.h"
#include "engine/stored_settings.h"
#include "kits/voice/scripted_voice_kit.h"
#include "social/voice/vivox_direct_message.h"
#include "social/voice/vivox_manager.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

using Pelmora::Voice::SocialRoomInvitation;
using Pelmora::Voice::VivoxDirectMessage;
using Pelmora::Voice::VivoxManager;
using Type = VivoxDirectMessage::MessageType;

TEST(VoiceDisplayNames, OnlyTheFirstBarSplitsTheIdFromTheName) {
  struct Case {
    QString text, id, name;
  };
  // A text without a bar serves as both id and name. With a bar in front the id is empty, and
  // later bars stay part of the name, so "u1|Sa|mi" gives "Sa|mi".
  for (const Case& test :
       {Case{"u1|Sami", "u1", "Sami"}, Case{"u1|Sa|mi", "u1", "Sa|mi"},
        Case{"Sami", "Sami", "Sami"}, Case{"", "", ""}, Case{"|Sami", "", "Sami"}}) {
    EXPECT_EQ(VivoxManager::ExtractFirebaseIdFromVoiceDisplayName(test.text), test.id)
        << test.text.toStdString();
    EXPECT_EQ(VivoxManager::ExtractDisplayNameFromVoiceDisplayName(test.text), test.name)
        << test.text.toStdString();
  }
  EXPECT_EQ(VivoxManager::EncodeVoiceDisplayName("u1", "Sa|mi"), "u1|Sa|mi");
}

TEST(VoiceDirectMessages, AReaderTakesWhatTheDataHoldsAndNothingThatIsNotSuchAMessage) {
  VoiceMessage kit{.id = "m1", .senderDisplayName = "u7|Badr|the second"};
  // Just two of the four places are filled. The missing type reads as Unknown and the missing
  // message as empty, which keeps a short message readable.
  kit.text = R"({"data": ["1#2#0", ""]})";
  const auto short_ = VivoxDirectMessage::FromVivoxMessage(kit);
  ASSERT_TRUE(short_);
  EXPECT_EQ(short_->messageId, "m1");
  EXPECT_EQ(short_->senderInfo.UserId, "u7");
  EXPECT_EQ(short_->senderInfo.DisplayName, "Badr|the second");
  EXPECT_EQ(short_->senderInfo.AvatarUrl, "1#2#0");
  EXPECT_EQ(short_->messageType, Type::Unknown);
  EXPECT_EQ(short_->message, "");
  // A type that is there but is no number refuses the whole message, unlike a missing one. The
  // others are not JSON, hold data that is no list, or are a list where an object is needed.
  for (const char* bad :
       {R"({"data": ["a", "", "two", "x"]})", "not json", R"({"data": 5})", R"([1, 2])"}) {
    kit.text = bad;
    EXPECT_FALSE(VivoxDirectMessage::FromVivoxMessage(kit)) << bad;
  }

  // Building from an invitation sets the type at place 2 and puts the invitation itself, as JSON
  // text, at place 3. Reading it back hands that text over as the message, to be parsed a second
  // time.
  const VivoxDirectMessage invite(SocialRoomInvitation{"Amal's table", "r1", "4321"});
  EXPECT_EQ(invite.data[2], "2");
  EXPECT_EQ(Json::parse(invite.data[3].toStdString()),
            (Json{{"room_name", "Amal's table"}, {"room_id", "r1"}, {"pin", "4321"}}));
  kit.text = invite.ToJson();
  const auto read = VivoxDirectMessage::FromVivoxMessage(kit);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->messageType, Type::SocialRoomInvite);
  EXPECT_EQ(FromJsonText<SocialRoomInvitation>(read->message)->pin, "4321");
}

class VoiceLogin : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    // Without the stored key the manager sees a fresh install, whatever an earlier test chose.
    StoredSettings::DeleteKey(VivoxManager::MIC_ENABLED);
    VivoxManager::ResetForTests();
    VoiceKit::Install(&kit);
  }
  void TearDown() override {
    // The manager lets go first and the kit is uninstalled after it. The kit is a member of the
    // fixture, so its address must not stay installed once the test is over.
    VivoxManager::ResetForTests();
    VoiceKit::Install(nullptr);
    CloudTest::TearDown();
  }

  // Turns a pending result into a plain one: a routine awaits it and stores the answer, while the
  // engine runs for up to 20 seconds. With no answer the test fails and the caller gets a fault.
  // The routine takes its values as parameters, not captures, because the lambda object is gone
  // before the coroutine has finished.
  template <class T>
  static KitResult<T> Await(const Pending<T>& pending) {
    std::optional<KitResult<T>> got;
    Scheduler::Start(AppOwner(),
                     [](Pending<T> pending, std::optional<KitResult<T>>* got) -> Routine {
                       *got = co_await pending;
                     }(pending, &got));
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }, 20));
    return got.value_or(KitResult<T>::Fault("no answer"));
  }
  static QString Token() { return R"({"idToken": "id", "sessionToken": "session"})"; }
  // Taking the requests empties the log, so each call counts those made since the last taking.
  int TokenRequests() {
    int count = 0;
    for (const Json& request : TakeRequests()) {
      count += request.dump().find("GetVivoxToken") != std::string::npos;
    }
    return count;
  }

  ScriptedVoiceKit kit;
};

TEST_F(VoiceLogin, AFreshInstallLogsInMutedAndTheNextLoginKeepsTheChoice) {
  int in = 0, out = 0;
  VivoxManager::OnLoginStateChanged.Subscribe(&kit,
                                              [&](bool loggedIn) { ++(loggedIn ? in : out); });
  const auto token = Pelmora::Voice::VoiceAccessToken::FromJson(Token());
  ASSERT_TRUE(Await(VivoxManager::StartSession(token)).value);
  EXPECT_TRUE(VivoxManager::IsLoggedIn());
  // With no choice stored, the microphone starts muted.
  EXPECT_TRUE(kit.InputMuted());
  EXPECT_EQ(kit.login.uid, uid_);
  EXPECT_TRUE(kit.login.displayName.startsWith(uid_ + "|"));
  EXPECT_EQ(kit.transmitting, "");

  VivoxManager::ToggleLocalMute(false);
  // Stored as 1 for a microphone that is on. The second login has to read it back and leave the
  // input unmuted.
  EXPECT_EQ(StoredSettings::GetInt(VivoxManager::MIC_ENABLED), 1);
  ASSERT_TRUE(Await(VivoxManager::Relogin()).Completed());
  EXPECT_EQ(kit.logins, 2);
  EXPECT_FALSE(kit.InputMuted());
  // A microphone that cannot be reached leaves the stored choice as it was.
  kit.muteFails = true;
  VivoxManager::ToggleLocalMute(true);
  EXPECT_EQ(StoredSettings::GetInt(VivoxManager::MIC_ENABLED), 1);
  kit.muteFails = false;

  // Registered twice, the handlers tell of a drop once.
  RunFor(0.2);
  // One notice for each login, the first and the repeated one. The single logout counted below is
  // the drop, so logging in again did not report one of its own.
  EXPECT_EQ(in, 2);
  kit.DropLogin();
  RunFor(0.2);
  EXPECT_EQ(out, 1);
}

TEST_F(VoiceLogin, CallersDuringOneRecoveryShareOneNewTokenAndItsOutcome) {
  ASSERT_TRUE(
      Await(VivoxManager::StartSession(Pelmora::Voice::VoiceAccessToken::FromJson(Token()))).value);
  kit.DropLogin();
  // Clears the log of the first login, so the count below covers the recovery alone.
  TakeRequests();
  // Both calls are made before any engine time runs, so the second finds the first recovery under
  // way and joins it.
  const Pending<bool> first = VivoxManager::EnsureLoggedIn(),
                      second = VivoxManager::EnsureLoggedIn();
  EXPECT_TRUE(Await(first).value);
  EXPECT_TRUE(Await(second).value);
  EXPECT_EQ(TokenRequests(), 1);
  EXPECT_TRUE(VivoxManager::IsLoggedIn());

  kit.DropLogin();
  // The token request fails this time, so the recovery ends with false instead of waiting, and the
  // manager stays logged out.
  Script("GetVivoxToken", 500);
  EXPECT_FALSE(Await(VivoxManager::EnsureLoggedIn()).value);
  EXPECT_EQ(TokenRequests(), 1) << "a new recovery for the next drop";
  EXPECT_FALSE(VivoxManager::IsLoggedIn());
}

TEST_F(VoiceLogin, TextsGoThroughTheKitAndADirectMessageIsReadEvenUnheard) {
  ASSERT_TRUE(
      Await(VivoxManager::StartSession(Pelmora::Voice::VoiceAccessToken::FromJson(Token()))).value);
  ASSERT_TRUE(Await(VivoxManager::JoinChannel("room", VivoxManager::ChannelType::Voice, 0, false))
                  .Completed());
  EXPECT_EQ(kit.lastHistoryCount, -1) << "no history asked for";
  EXPECT_TRUE(Await(VivoxManager::SendMessageToChannel("room", "hi")).value);
  // Sending to a channel that was never joined gives false.
  EXPECT_FALSE(Await(VivoxManager::SendMessageToChannel("elsewhere", "hi")).value);
  // No test code listens for this message, yet its id must still reach the kit as read.
  kit.Receive({.id = "d1", .text = "psst", .senderUid = "u9"}, /*direct=*/true);
  RunFor(0.2);
  EXPECT_EQ(kit.readIds, QStringList{"d1"});

  // Of the four entries, the channel and the one without a name are left out, which leaves u9 and
  // u3 in their order. The cursor, 2, is handed to the kit as given.
  kit.conversations = {{"u9", VoiceConversation::Kind::Direct},
                       {"room", VoiceConversation::Kind::Channel},
                       {"", VoiceConversation::Kind::Direct},
                       {"u3", VoiceConversation::Kind::Direct}};
  const KitResult<VoiceConversations> page = Await(VivoxManager::GetDirectConversationsAsync(2));
  ASSERT_EQ(page.value.size(), 2);
  EXPECT_EQ(page.value[0].name, "u9");
  EXPECT_EQ(page.value[1].name, "u3");
  EXPECT_EQ(kit.lastPageSize, VivoxManager::CONVERSATIONS_PAGE_SIZE);
  EXPECT_EQ(kit.lastCursor, 2);
  Await(VivoxManager::GetDirectMessagesHistory("u9"));
  EXPECT_EQ(kit.lastHistoryCount, VivoxManager::MAX_HISTORY_LENGTH);
}

}  // namespace
