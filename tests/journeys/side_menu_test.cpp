/*
 * Drives the running game through its side menu: settings, account deletion, sign-out, the contact
 * form, the news and the notices left by a match. A test enters as a guest, taps widgets by name
 * through the pilot, then checks the screen, the stored settings, the log files or the server's
 * records. Test and game share one process, so singletons and player statistics can be read and
 * changed directly. Where another launch matters, a PilotProcess plays it in the same folder,
 * before the pilot starts or after it is gone.
 */
#include "account/player/player_store.h"
#include "app/game_statics.h"
#include "backend/cloud_messaging.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "game/match_statics.h"
#include "menu/nav/nav_bar.h"
#include "menu/news/remote_messages.h"
#include "menu/side/notification_manager.h"
#include "menu/side/sidebar_menu.h"
#include "tests/journeys/account_fixture.h"

namespace {

class SideMenu : public AccountJourney {
 protected:
  // Runs before the test body, so the switch is already on the server when the game launches.
  void SetUp() override { server.Admin({"config", "EnableOnboardingV2", "false"}); }

  // Subscribes only after the sign-in, so `opened` holds nothing but links opened from the menu
  // onwards. A test that skips Enter has an empty list whatever the game opens.
  void Enter() {
    SignInAsGuest(Launch(), "Sami");
    Device::UrlOpened.Subscribe(&listener, [this](const QUrl& url) { opened << url.toString(); });
  }

  void Taps(const QStringList& names) {
    for (const QString& name : names) pilot->WaitAndTap(name);
  }

  // Waits for the message to go after closing it, so that the next tap meets the screen beneath. A
  // wrong text is reported but does not stop the test, and the message still gets closed.
  void ExpectMessage(const QString& part) {
    pilot->Wait("MessageText");
    EXPECT_TRUE(pilot->Text("MessageText").contains(part))
        << qPrintable(pilot->Text("MessageText"));
    Taps({"SingleButton"});
    pilot->Gone("MessageText");
  }

  // The code to type is whatever the input shows as its placeholder. It is read before Fill
  // begins, so the confirmation popup must already be open.
  void ConfirmDeletion() {
    Fill("SingleLineInput", GenericPopUpUi::Instance()->singleLineInput()->placeholder());
    Taps({"AcceptButton"});
  }

  void Reload(SceneId scene) {
    Scenes::Load(scene);
    pilot->Advance(0.2);
  }

  QObject listener;
  QStringList opened;
};

TEST_F(SideMenu, ChangedSettingsAreKeptAcrossALaunch) {
  {
    // The inner scope ends this process before Launch, so the second run can know the changes only
    // from what the first one stored.
    PilotProcess earlier(".", {"--server", server.Address().c_str()});
    SignInAsGuest(earlier, "Sami");
    earlier.Play({"press MenuButton", "press SettingsButton", "press Sfx", "press Vibrations",
                  "press CardStyleOff", "press MusicPrev", "press MusicNext", "press MusicNext",
                  "press MusicNext", "press MusicNext", "advance 1"});
  }
  AwaitMenu(Launch());
  Taps({"MenuButton", "SettingsButton"});
  pilot->Wait("Track");
  EXPECT_TRUE(pilot->Text("Track").contains("Caravan"));
  // The fallback is 1, so a key that was never written fails here just like one that was left on.
  for (const char* key : {"Sfx-Enabled", "Vibrations-Enabled", "UseNewCards"}) {
    EXPECT_EQ(StoredSettings::GetInt(key, 1), 0) << key;
  }
  EXPECT_EQ(StoredSettings::GetInt("Music-Enabled", 1), 1);
}

TEST_F(SideMenu, TheLanguageFlipsEveryScreenAndBackClosesOneAtATime) {
  Enter();
  // Compares the widget's centre with the middle of the canvas, which shows whether the layout was
  // mirrored without fixing exact positions.
  const auto on_right = [&](const char* name) {
    return pilot->Box(name).center().x() > Device::Get().canvas().width() / 2;
  };
  Taps({"MenuButton", "SettingsButton", "Arabic"});
  pilot->Advance(0.1);
  EXPECT_TRUE(pilot->Text("PanelTitle").contains("الإعدادات"));
  EXPECT_TRUE(on_right("BackButton"));
  EXPECT_FALSE(on_right("Sfx"));
  EXPECT_TRUE(FileText("analytics.jsonl").contains("Language_Selected"));

  pilot->Back();
  pilot->Gone("SettingsList");
  EXPECT_TRUE(on_right("MenuButton"));
  Taps({"MenuButton"});
  pilot->Advance(1);
  EXPECT_TRUE(pilot->Text("EmailAddress").contains("ضيف"));
  pilot->Back();
  pilot->Gone("SideBarButtonsList");
  // Both panels have closed by now, so neither may leave a back handler behind.
  EXPECT_EQ(BackManager::HandlerCount(), 0);
  EXPECT_FALSE(NavBar::Instance()->useBack());
}

TEST_F(SideMenu, DeletingTheAccountNeedsTheCodeAndSaysWhenItFails) {
  Enter();
  // The path is taken while the player is signed in, because it is needed after the account has
  // gone.
  const QString node = PelmoraPlayer::LocalPlayerDataPath();
  server.Admin({"fail", "DeleteProfile", "500"});
  // Tapping Sfx writes Sfx-Enabled, which later tells whether the local settings were kept or
  // wiped.
  Taps({"MenuButton", "SettingsButton", "Sfx", "DeleteAccountButton", "RedAcceptButton"});
  Fill("SingleLineInput", "0000");
  Taps({"AcceptButton"});
  ExpectToast("FaliurePopUp", "Delete-Code-Wrong");
  // A wrong code is turned down on the device, before a request is made.
  EXPECT_FALSE(FileText("host/requests.log").contains("DeleteProfile"));

  ConfirmDeletion();
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_FALSE(GenericPopUp::IsLoading());
  // A refused deletion must leave the player as before: still online, with the settings untouched.
  EXPECT_EQ(Own("ProfileData/OnlineStatus/State"), int(SocialNetwork::PlayerState::Online));
  EXPECT_TRUE(StoredSettings::HasKey("Sfx-Enabled"));

  server.Admin({"fail", "DeleteProfile", "0"});
  Taps({"DeleteAccountButton", "RedAcceptButton"});
  ConfirmDeletion();
  pilot->Until([] { return Device::Get().IsQuitting(); }, "the app to quit");
  EXPECT_EQ(Stored(node), nullptr);
  EXPECT_FALSE(StoredSettings::HasKey("Sfx-Enabled"));
  EXPECT_FALSE(PelmoraPlayer::FirebaseUser());
}

TEST_F(SideMenu, SigningOutForgetsThePlayerAndQuitsAfterTwoSeconds) {
  Enter();
  const std::string presence = Node("ProfileData/OnlineStatus/State");
  Taps({"MenuButton", "SettingsButton", "Sfx", "LogoutButton", "RejectButton"});
  pilot->Gone("MessageText");
  EXPECT_TRUE(PelmoraPlayer::FirebaseUser());

  Taps({"LogoutButton", "AcceptButton"});
  EXPECT_TRUE(GenericPopUp::IsLoading());
  // Together with the 0.2 allowed below, this brackets the delay: no quit at 1.9, a quit by 2.1.
  // The player and the settings are forgotten well before that.
  pilot->Advance(1.9);
  EXPECT_FALSE(Device::Get().IsQuitting());
  EXPECT_FALSE(PelmoraPlayer::FirebaseUser());
  EXPECT_FALSE(StoredSettings::HasKey("Sfx-Enabled"));
  pilot->Until([] { return Device::Get().IsQuitting(); }, "the app to quit", 0.2);
  Hear([&] { return Stored(presence.c_str()) == int(SocialNetwork::PlayerState::Offline); },
       "the player offline");
  EXPECT_FALSE(QFile::exists(DataFolder::Path("sign_in.json")));
  // The pilot and the settings are let go before another process starts in the same folder. That
  // process must stop at the login buttons instead of signing in by itself.
  pilot.reset();
  StoredSettings::Close();
  PilotProcess(".", {"--server", server.Address().c_str()}).Do("wait GuestLogin");
}

TEST_F(SideMenu, TheContactFormKeepsAMessageThatDidNotArrive) {
  Enter();
  Taps({"MenuButton", "AboutButton"});
  Fill("Message", "More boards please");
  // Sent with the message alone; the empty list below shows that a form without name and email
  // goes nowhere.
  Taps({"SendButton"});
  Fill("Name", "Sami");
  Fill("Email", "sami@example.com");
  EXPECT_EQ(server.Admin({"contact-list"}), "{}");

  network.cut = "POST /macros/";
  Taps({"SendButton"});
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  network.cut.clear();
  Taps({"SendButton"});
  ExpectToast("SuccessPopUp", "Message-Sent");
  // The text was not typed again, so a count of 1 proves both that the form kept it and that the
  // failed attempt left no copy.
  EXPECT_EQ(QString::fromStdString(server.Admin({"contact-list"})).count("More boards please"), 1);
  EXPECT_FALSE(pilot->Text("Message").contains("boards"));
}

TEST_F(SideMenu, TheNewsGiftIsGivenOnce) {
  Enter();
  const auto coins = PelmoraPlayer::Stats().Coins;
  const QStringList claim = {"MenuButton", "NewsButton", "News0/NewsLink"};
  Taps(claim);
  ExpectMessage("1000 coins");
  // The message follows the claim's answer; the coins come with the profile's next change.
  pilot->Until([&] { return PelmoraPlayer::Stats().Coins != coins; }, "the gift's coins");
  EXPECT_EQ(PelmoraPlayer::Stats().Coins, coins + 1000);
  // Removes the device's own mark of the gift, so the second refusal cannot rest on it.
  StoredSettings::DeleteKey("One_Time_Gift_Welcome");
  Taps(claim);
  ExpectMessage("claimed");

  Taps({"MenuButton", "NewsButton", "NextButton"});
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("News1/Loading"));
  pilot->Drag(QPointF(380, 400), QPointF(-260, 0));
  Taps({"News2/NewsLink", "CloseButton"});
  pilot->Gone("News2");
  // Exactly one link: claiming the gift twice opened no address.
  EXPECT_EQ(opened, QStringList{"https://pelmora.example/tips"});
  EXPECT_EQ(BackManager::HandlerCount(), 0);
  EXPECT_FALSE(QueuingManager::Instance()->IsShowing());
}

TEST_F(SideMenu, OnlyCurrentNewsShowsAndOpensByItselfOnce) {
  // The changes overwrite the defaults, so each message below states only what sets it apart.
  const auto message = [](const char* id, Json changes) {
    Json record = {{"ID", id}, {"IsActive", true}, {"MinVersion", "1.0"}, {"MaxVersion", "99.0"}};
    record.update(changes);
    return record;
  };
  const Json news = {
      {"messages",
       {message("off", {{"IsActive", false}}), message("old", {{"MaxVersion", "1.0"}}),
        message("over", {{"Timed", true}}), message("odd", {{"MinVersion", "x"}}),
        message("mail", {{"ExternalLink", "mailto:a@example.com"}})}}};
  server.Admin({"config", "News", news.dump()});
  Enter();
  const auto shown_after_reload = [&] {
    PelmoraPlayer::Stats().Experience = 100'000;
    // Level() is read after the new experience is set, so no level reward is left to claim and its
    // popup cannot get in the way of the news.
    PelmoraPlayer::Stats().LastClaimedLevelReward = PelmoraPlayer::Stats().Level();
    Reload(SceneId::Main);
    pilot->Advance(4);
    return pilot->Sees("News0");
  };
  // Of the five messages only the last passes the filters; its id is stored behind a comma.
  EXPECT_EQ(StoredSettings::GetString("NewsIDs"), ",mail");
  EXPECT_FALSE(shown_after_reload());
  StoredSettings::DeleteKey("NewsIDs");
  ASSERT_TRUE(shown_after_reload());
  EXPECT_FALSE(pilot->Sees("NextButton"));
  // Its picture is missing.
  pilot->Wait("News0/FailedText");
  EXPECT_FALSE(pilot->Sees("News0/Loading"));
  Taps({"NewsLink"});
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SideMenu, NoticesFromAMatchWaitForTheMenu) {
  Enter();
  const auto push = [](const char* body, CloudMessaging::Data data) {
    CloudMessaging::OnMessageRecieved.Raise("Title", body, data);
  };
  // Asked afresh at each call, so no pointer is held across the scene changes.
  const auto rows = [] { return SidebarMenu::Instance()->notificationElements(); };
  const auto await_toast_end = [&](double seconds) {
    pilot->Until([] { return !SidebarMenu::Instance()->notificationPopUp()->shown(); },
                 "the toast to go", seconds);
  };
  push("Ignored in the menu", {{"Type", "New-Like"}, {"otherUserId", "a"}});
  Taps({"MenuButton", "TrainingButton", "RejectButton"});
  pilot->Until([] { return Scenes::Current() == SceneId::Match; }, "the match");
  EXPECT_TRUE(MatchStatics::ComplexMode());
  push("<b>Huda</b> likes you", {{"Type", "New-Like"}, {"otherUserId", "a"}});
  push("No profile", {{"Type", "New-Friend"}});
  push("Lina is online", {{"Type", "OnlineFriend"}, {"otherUserId", "b"}});
  push("Omar accepted", {{"Type", "New-Friend"}, {"FriendProfile", "{"}});
  GameStatics::ResetValues();
  Reload(SceneId::Main);
  // Five pushes, three rows: the texts mark the two that drop out, one raised in the menu and one
  // New-Friend without a FriendProfile.
  EXPECT_EQ(rows()->count(), 3);
  // The menu's views come over its first frames.
  pilot->Wait("notificationPopUp", 2);
  EXPECT_TRUE(pilot->Text("notificationPopUp").contains("<b>Huda</b>"));
  EXPECT_EQ(NavBar::Instance()->notificationCount(), 0);
  await_toast_end(3);
  // The badge stays at 0 while the toast is up and takes the count once it has gone.
  EXPECT_EQ(NavBar::Instance()->notificationCount(), 3);
  AwaitMenu(*pilot);

  rows()->At<NotificationElement>(0)->Tap();
  // The second tap on the same row must not add the friend again.
  rows()->At<NotificationElement>(0)->Tap();
  EXPECT_EQ(PelmoraPlayer::Stats().Friends, 1);
  for (int toast = 0; toast < 2; ++toast) {
    NotificationManager::Instance()->AddNotification("A gift", NotificationManager::Type::Gift);
    Taps({"notificationPopUp"});
    // A tapped toast has 0.5 to go, against 3 for one left alone.
    await_toast_end(0.5);
  }

  constexpr int kSegmentHue = 200;
  PlayerStore::Get().HoldSegment({.Colors = {.PrimaryColor = kSegmentHue}});
  Taps({"MenuButton", "notificationHolder", "notificationHolder"});
  pilot->Advance(0.5);
  EXPECT_EQ(NavBar::Instance()->notificationCount(), 0);
  const auto* read = rows()->At<NotificationElement>(0);
  EXPECT_TRUE(read->read());
  EXPECT_EQ(read->readPrimary().hsvHue(), kSegmentHue);
  // Only PrimaryColor is given, yet the accent must take its hue as well.
  EXPECT_EQ(read->readAccent().hsvHue(), kSegmentHue);
  Taps({"notificationHolder"});
  rows()->At<NotificationElement>(1)->Delete();
  Taps({"ClearAllButton"});
  pilot->Wait("noNotificationLabel");
  EXPECT_EQ(NotificationManager::Instance()->NotificationCounter(), 0);
}

}  // namespace
