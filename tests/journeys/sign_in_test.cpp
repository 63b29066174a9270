/*
 * Plays the ways into an account and out of it: guest, email, identity providers, linking, a
 * conflict between two devices, the publisher's connection and sign-out. The pilot works the
 * screens while the test steers the server, making calls fail through Admin or cutting requests
 * whose text matches network.cut; a cut or a failure stays until it is lifted. Results are read
 * from the player's own record, the logs and the analytics file. Other devices and later launches
 * are separate processes on the same server: a folder of their own makes a new device, the same
 * folder a relaunch.
 */
#include <QDir>

#include "account/publisher/sorvane_connect_plugin.h"
#include "account/publisher/sorvane_plus_wrapper.h"
#include "account/publisher/sorvane_records.h"
#include "account/screens/linked_accounts_popup.h"
#include "account/sign_in/authentication.h"
#include "engine/device.h"
#include "engine/stored_settings.h"
#include "framework/library/extensions.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/widgets/phone/android_photo_picker_manager.h"
#include "framework/widgets/phone/photo_dialog.h"
#include "kits/sign_in/local_identity.h"
#include "kits/sign_in/system_browser.h"
#include "tests/journeys/account_fixture.h"

namespace {

using testing::StartsWith;
using SignIn = AccountJourney;

TEST_F(SignIn, AGuestChoosesPicturesAndANameAndReachesTheMenu) {
  QImage photo(300, 200, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  ASSERT_TRUE(QDir().mkpath(DataFolder::Path("album")));
  photo.save(DataFolder::Path("album/me.png"));
  int ready = 0;
  Launch();
  // Subscribed before the guest signs in, so the count of 1 at the end covers the whole sign-in
  // and would show a second raise.
  PelmoraPlayer::PlayerReady.Subscribe(World::Persistent(), [&] { ++ready; });
  pilot->WaitAndTap("GuestLogin");

  for (const char* tap : {"ChangePictureButton", "Avatar7", "AcceptButton"}) pilot->WaitAndTap(tap);
  pilot->Advance(1);
  // The middle part is the number of the chosen avatar, Avatar7.
  EXPECT_THAT(Own("ProfileData/MiniProfile/AvatarUrl"), StartsWith("1#007#001"));

  // The album holds a single picture, so Photo0 is the one made above.
  const auto uploadPhoto = [&] {
    pilot->WaitAndTap("ChangePictureButton");
    pilot->WaitAndTap("SelectImageButton");
    AndroidPhotoPickerManager::Instance()->dialog().ShowFolder(DataFolder::Path("album"));
    pilot->WaitAndTap("Photo0");
    pilot->WaitAndTap("AcceptButton");
  };
  network.cut = "PUT /storage/";
  uploadPhoto();
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_FALSE(GenericPopUp::IsLoading());
  // A failed upload changes neither the server's record nor the local copy.
  EXPECT_THAT(Own("ProfileData/MiniProfile/AvatarUrl"), StartsWith("1#007#001"));
  EXPECT_TRUE(PelmoraPlayer::MiniProfile().AvatarUrl.startsWith("1#007#001"));
  network.cut.clear();
  uploadPhoto();
  pilot->Advance(1);
  // The first part turns from 1 to 0 for a photo, 007 stays, and the last part goes from 001 to
  // 002. The failed upload used up no number, or this would read 003.
  EXPECT_THAT(Own("ProfileData/MiniProfile/AvatarUrl"), StartsWith("0#007#002"));

  // Four characters as typed, but one once the spaces are trimmed.
  Fill("NameInputField", "  a ");
  pilot->WaitAndTap("NextButton");
  ExpectToast("FaliurePopUp", "Short-or-Empty");
  Fill("NameInputField", "shit head");
  pilot->WaitAndTap("NextButton");
  ExpectToast("FaliurePopUp", "Profanity-Found");
  Fill("NameInputField", "Admin");
  pilot->WaitAndTap("NextButton");
  // This name is answered with a message to close, not with a toast like the two before it.
  pilot->WaitAndTap("SingleButton");

  // The spaces around the status and the name must be gone from the record, as checked below.
  Fill("StatusInputField", " Hello ");
  NameAccount(*pilot, " Sami ");
  EXPECT_EQ(Own("ProfileData/MiniProfile/DisplayName"), "Sami");
  EXPECT_EQ(Own("ProfileData/MiniProfile/BioStatus"), "Hello");
  EXPECT_EQ(Own("ProfileStats/FinishedCreatingAccount"), true);
  EXPECT_EQ(Own("PlayerInfo/FCM").size(), 1);
  EXPECT_EQ(PelmoraPlayer::MiniProfile().PlayerId.size(), 9);
  EXPECT_EQ(PelmoraPlayer::Stats().Coins, 5000);
  EXPECT_TRUE(PelmoraPlayer::Inventory().ContainsItem("Marble_Solid_0"));
  EXPECT_EQ(ready, 1);

  // What another screen would fetch is the picture that was uploaded.
  PelmoraPlayer::UpdatePlayerAvatar(PelmoraPlayer::MiniProfile().AvatarUrl,
                                    QImage(1, 1, photo.format()));
  PelmoraPlayer::LoadUserProfile();
  // The avatar was just replaced by a single pixel, so a greater width can only come from a fresh
  // fetch.
  pilot->Until([] { return PelmoraPlayer::LocalPlayerAvatar().width() > 1; }, "the thumbnail");
  // Pure blue would be 255; the margin allows for the picture having been scaled and encoded.
  EXPECT_GT(PelmoraPlayer::LocalPlayerAvatar().pixelColor(9, 9).blue(), 240);
}

TEST_F(SignIn, ARelaunchSignsInByItself) {
  PlayEarlier();
  AwaitMenu(Launch());
  EXPECT_EQ(PelmoraPlayer::GetDisplayName(), "Sami");
  // Under the version, the number that the player knows from the side menu, not the account key.
  const QString version = OverScenesElement::Instance()->versionText();
  EXPECT_FALSE(version.contains(PelmoraPlayer::GetUserId())) << version.toStdString();
  const QString number = PelmoraPlayer::MiniProfile().PlayerId;
  // The number appears in groups of three, so it is split the same way before searching.
  EXPECT_TRUE(version.contains(Extensions::SplitBy(number, "-", 3))) << version.toStdString();
  Language::Set(Language::Arabic);
  // The choice reaches the server by itself, with Arabic stored as 1.
  Hear([this] { return Own("ProfileData/MiniProfile/SelectedLanguage") == 1; }, "the language");
}

TEST_F(SignIn, ByEmailAfterAWrongPasswordAndAReset) {
  server.Admin({"account", "huda@example.com", "open sesame"});
  Launch().WaitAndTap("EmailLoginBttn");
  Fill("EmailInput", "huda@example.com");
  Fill("PasswordInput", "open barley");
  pilot->WaitAndTap("FormSubmit");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");

  // The failed sign-in has led back to the first screen, so the email form is opened anew.
  pilot->WaitAndTap("EmailLoginBttn");
  pilot->WaitAndTap("ForgetPasswordButton");
  Fill("EmailToReset", "huda@example.com");
  network.cut = "/auth/reset";
  pilot->WaitAndTap("ResetBttn");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  // The form stays open after the failure, and the second attempt below goes out without typing
  // the address again.
  EXPECT_TRUE(pilot->Sees("BackButton"));
  network.cut.clear();
  pilot->WaitAndTap("ResetBttn");
  ExpectToast("SuccessPopUp", "Reset-Password-Success");

  pilot->WaitAndTap("EmailLoginBttn");
  // Only the password is typed, so the form must still hold the address.
  Fill("PasswordInput", "open sesame");
  pilot->WaitAndTap("FormSubmit");
  NameAccount(*pilot, "Huda");
  EXPECT_TRUE(PelmoraPlayer::IsEmailLinked);
  // Each password has a word of its own, so neither the right nor the wrong one can slip into a
  // log unnoticed.
  for (const char* log : {"game.log", "host/requests.log"}) {
    EXPECT_FALSE(FileText(log).contains("sesame") || FileText(log).contains("barley")) << log;
  }
}

TEST_F(SignIn, TheEmailFormsSendNothingButAnAddressAndAPassword) {
  Launch().WaitAndTap("EmailLoginBttn");
  // Each entry spoils one half and leaves the other good, so a refusal can be traced to a single
  // cause.
  const struct {
    const char* email;
    const char* password;
  } refused[] = {{"", "open sesame"},
                 {"huda@example.com", ""},
                 {"huda", "open sesame"},
                 {"huda@", "open sesame"},
                 {"@example.com", "open sesame"},
                 {"huda@example..com", "open sesame"},
                 {"hu da@example.com", "open sesame"}};
  for (const auto& form : refused) {
    SCOPED_TRACE(form.email);
    Fill("EmailInput", form.email);
    Fill("PasswordInput", form.password);
    pilot->WaitAndTap("FormSubmit");
    pilot->Advance(0.5);
    // The form still being there is only half the proof; the check of network.sent at the end
    // shows that no request left.
    EXPECT_TRUE(pilot->Sees("FormSubmit"));
  }
  pilot->WaitAndTap("ForgetPasswordButton");
  for (const char* email : {"", "huda@", "huda@@example.com"}) {
    Fill("EmailToReset", email);
    pilot->WaitAndTap("ResetBttn");
    pilot->Advance(0.5);
    EXPECT_TRUE(pilot->Sees("ResetBttn")) << email;
  }
  EXPECT_FALSE(network.sent.contains("/auth/sign-in") || network.sent.contains("/auth/reset"));
}

TEST_F(SignIn, ASignInWhoseAnswerIsLostCanBeTriedAgain) {
  // A guest is only shown the buttons again.
  network.cut = "/auth/guest";
  Launch().WaitAndTap("GuestLogin");
  pilot->Advance(1);
  pilot->Wait("GuestLogin");
  // The waiting cover must be gone too, or the buttons could not be used again.
  EXPECT_FALSE(OverScenesElement::Instance()->shown() || pilot->Sees("FaliurePopUp"));
  EXPECT_FALSE(PelmoraPlayer::FirebaseUser());

  network.cut = "/auth/sign-in";
  pilot->WaitAndTap("MainLoginScreen/GoogleLoginBttn");
  AnswerProvider("Omar", "omar@example.com");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  pilot->Wait("GuestLogin");
  EXPECT_FALSE(OverScenesElement::Instance()->shown());
  EXPECT_FALSE(PelmoraPlayer::FirebaseUser());

  // Without its name the account is still signed in; the player names it on the next panel.
  network.cut = "/auth/profile";
  pilot->WaitAndTap("MainLoginScreen/GoogleLoginBttn");
  pilot->Wait("NameInputField");
  ASSERT_TRUE(PelmoraPlayer::FirebaseUser());
  network.cut.clear();
  NameAccount(*pilot, "Omar");
  EXPECT_EQ(Own("ProfileData/MiniProfile/DisplayName"), "Omar");
  // Three attempts, one login counted: the two that ended without an account must not report one.
  // The closing quote keeps longer event names out of the count.
  EXPECT_EQ(FileText("analytics.jsonl").count("PelmoraV2Events_Login\""), 1);
}

TEST_F(SignIn, AProvidersLongNameIsProposedCutToWhatAPlayerMayChoose) {
  // An emoji takes two UTF-16 units, so after 59 letters it fills places 60 and 61. A cut at 60
  // would leave half of it, so the name must stop at 59.
  const QString kept(59, 'A');
  Launch().WaitAndTap("MainLoginScreen/GoogleLoginBttn");
  // The cut falls inside the emoji, which must go whole.
  AnswerProvider(kept + QString::fromUtf8("\U0001F600") + QString(40, 'B'), "long@example.com");
  pilot->Wait("NameInputField");
  EXPECT_EQ(pilot->Text("NameInputField"), kept);
  for (const char* tap : {"NextButton", "AcceptButton"}) pilot->WaitAndTap(tap);
  AwaitMenu(*pilot);
  EXPECT_EQ(Own("ProfileData/MiniProfile/DisplayName"), kept.toStdString());
}

TEST_F(SignIn, ABanCheckThatFailsAfterSignInOffersARetryThatGoesOn) {
  // The sign-in itself succeeds and only the check after it fails, which is why the log line below
  // can already name the user's id.
  server.Admin({"fail", "CheckPlayerBanStatus", "500"});
  Launch().WaitAndTap("GuestLogin");
  pilot->Wait("OfflineRetryButton");
  EXPECT_FALSE(OverScenesElement::Instance()->shown());
  EXPECT_TRUE(FileText("game.log")
                  .contains("[LoginScreen]::OnAuthenticationSuccess : Error occured while checking "
                            "player bans. UserId=" +
                            PelmoraPlayer::GetUserId()));
  server.Admin({"fail", "CheckPlayerBanStatus", "0"});
  pilot->WaitAndTap("OfflineRetryButton");
  // The retry picks up after the sign-in: the naming panel comes without GuestLogin being tapped
  // again.
  NameAccount(*pilot, "Sami");
}

TEST_F(SignIn, ASecondDeviceRaisesTheConflictOnTheFirst) {
  Launch().WaitAndTap("MainLoginScreen/GoogleLoginBttn");
  pilot->WaitAndTap("ProviderCancel");
  // Cancelling at the provider is told to the player in the same way as a failure.
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  pilot->WaitAndTap("MainLoginScreen/GoogleLoginBttn");
  AnswerProvider("Omar", "omar@example.com");
  pilot->Wait("NameInputField");
  EXPECT_EQ(PelmoraPlayer::GetDisplayName(), "Omar");
  NameAccount(*pilot, "Omar");
  // The record names one device as the current one; this value is how the phone recognises its own
  // claim later.
  const Json first = Own("ProfileStats/CurrentDeviceId");

  // Its own folder makes the tablet a new device with nothing stored, while the shared server
  // gives it the same account.
  PilotProcess tablet("tablet", {"--server", server.Address().c_str()});
  tablet.Play({"press GoogleLoginBttn", "press ProviderEmail", "type omar@example.com",
               "press ProviderConfirm", "gone LoginLogo", "gone BackgroundHolder"});
  Hear([this] { return pilot->Sees("SessionConflictUseHere"); }, "the conflict");
  pilot->WaitAndTap("SessionConflictUseHere");
  Hear([&] { return Own("ProfileStats/CurrentDeviceId") == first; }, "this device's claim");
  // Gives the conflict time to come back, which it must not do after the phone has claimed the
  // account.
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("SessionConflictUseHere") || pilot->Sees("LoadingPanel"));

  // The tablet takes it back, and this time the phone gives it up.
  tablet.Play({"press SessionConflictUseHere", "gone SessionConflictUseHere"});
  Hear([this] { return pilot->Sees("SessionConflictSignoutButton"); }, "the second conflict");
  // The path depends on the signed-in user, so it is built before signing out.
  const QString device = QString::fromStdString(Node("ProfileStats/CurrentDeviceId"));
  pilot->WaitAndTap("SessionConflictSignoutButton");
  EXPECT_TRUE(Device::Get().IsQuitting());
  EXPECT_FALSE(PelmoraPlayer::FirebaseUser());
  EXPECT_FALSE(LocalIdentity("google").Kept());
  EXPECT_FALSE(StoredSettings::HasKey("Last-UID"));
  EXPECT_NE(Stored(device), first) << "the tablet keeps the account";
  // A missing value would also differ from the phone's id, so the check above needs this one:
  // signing out must not clear the tablet's claim.
  EXPECT_NE(Stored(device), nullptr);
}

TEST_F(SignIn, AGuestLinksAnIdentityThatIsNotTaken) {
  // Another device registers the address first, so that a later link meets an identity already in
  // use. It stops at the naming panel, which is enough for the account to exist.
  PilotProcess("other", {"--server", server.Address().c_str()})
      .Play({"press GoogleLoginBttn", "press ProviderEmail", "type taken@example.com",
             "press ProviderConfirm", "wait NextButton"});
  SignInAsGuest(Launch(), "Sami");
  const QString uid = PelmoraPlayer::GetUserId();
  LevelThreeParent::Get<LinkedAccountsPopup>()->Show();

  pilot->WaitAndTap("GoogleLinkButton");
  pilot->Wait("ProviderCancel");
  // Leaving the provider's page with Back must end the attempt, not leave the link waiting.
  pilot->Back();
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  pilot->WaitAndTap("GoogleLinkButton");
  AnswerProvider("Sami", "taken@example.com");
  ExpectToast("FaliurePopUp", "Account-Already-Linked");
  EXPECT_TRUE(Authentication::IsAnonymous());

  // A link that never reaches the server leaves the guest as they were, and asks again next time.
  network.cut = "/auth/link";
  pilot->WaitAndTap("GoogleLinkButton");
  AnswerProvider("Sami", "sami@example.com");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  EXPECT_TRUE(Authentication::IsAnonymous());
  EXPECT_EQ(pilot->Text("GoogleLinkButton/Status"), "Link Google");
  network.cut.clear();

  pilot->WaitAndTap("GoogleLinkButton");
  AnswerProvider("Sami", "sami@example.com");
  ExpectToast("SuccessPopUp", "Account-Link-Success");
  EXPECT_EQ(pilot->Text("GoogleLinkButton/Status"), "sami@example.com");
  EXPECT_FALSE(Authentication::IsAnonymous());
  // Linking adds an identity to the guest's account; the id, and with it the profile, stays the
  // same.
  EXPECT_EQ(PelmoraPlayer::GetUserId(), uid);
  EXPECT_EQ(Own("PlayerInfo/EmailAddresses/0/EmailAddress"), "sami@example.com");
  EXPECT_EQ(FileText("host/requests.log").count("GuestLinkAccountComplete"), 1);
  const QString analytics = FileText("analytics.jsonl");
  // Four starts: one backed out of, one with a taken address, one cut off and one that succeeds.
  // That makes three failures and one completion.
  for (const auto& [event, times] :
       std::initializer_list<std::pair<const char*, int>>{{"started_connect_account\"", 4},
                                                          {"connect_account_failed\"", 3},
                                                          {"Registry_popup_complete\"", 1},
                                                          {"connected_account\"", 1}}) {
    EXPECT_EQ(analytics.count(event), times) << event;
  }
  pilot->Back();
  pilot->Gone("GoogleLinkButton");

  // Signed out, the former guest comes back through Google to the same profile.
  PelmoraPlayer::SignOutAndQuit();
  // The first game is closed before another one starts in its folder.
  pilot.reset();
  const size_t profiles = Stored("Users-V2").size();
  PilotProcess(".", {"--server", server.Address().c_str()})
      .Play({"press GoogleLoginBttn", "press ProviderEmail", "type sami@example.com",
             "press ProviderConfirm", "gone LoginLogo", "gone BackgroundHolder",
             "wait MenuButton"});
  // An unchanged number of profiles shows that the sign-in found the old one instead of creating
  // another.
  EXPECT_EQ(Stored("Users-V2").size(), profiles);
  EXPECT_EQ(Stored("Users-V2/" + uid + "/ProfileData/MiniProfile/DisplayName"), "Sami");
}

TEST_F(SignIn, ClosingTheQueuedLinkPromptLetsTheNextPopupInAndTheSideMenusDoesNot) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  SignInAsGuest(Launch(), "Sami");
  // The queue must be idle first, so that the popup added below gets its turn at once.
  pilot->Until([] { return !QueuingManager::Instance()->IsShowing(); }, "the start-up popups");
  auto* popup = LevelThreeParent::Get<LinkedAccountsPopup>();
  int next = 0;
  QObject owner;
  QueuingManager::Instance()->Enqueue({&owner, [popup] {
                                         // Marks this one showing as the queue's. Closing the
                                         // popup then ends the turn and clears the flag, so a
                                         // later showing from elsewhere does not touch the queue.
                                         popup->ShouldDequeue = true;
                                         popup->Show();
                                       }});
  // This entry only counts and never calls Dequeue, so it keeps its turn once it has run.
  QueuingManager::Instance()->Enqueue({&owner, [&next] { ++next; }});
  pilot->WaitAndTap("CloseButton");
  pilot->Until([&] { return next == 1; }, "the next popup in the queue");
  EXPECT_FALSE(popup->ShouldDequeue);

  // The queue's turn is still the counter's: a popup from the side menu must not end it.
  pilot->WaitAndTap("MenuButton");
  pilot->WaitAndTap("LinkedAccountsButton");
  pilot->WaitAndTap("CloseButton");
  pilot->Gone("GoogleLinkButton");
  QueuingManager::Instance()->Enqueue({&owner, [&next] { ++next; }});
  pilot->Advance(1);
  // A value of 2 would mean that closing the side menu's popup had ended a turn that was not its
  // own.
  EXPECT_EQ(next, 1);
  const QString analytics = FileText("analytics.jsonl");
  // The queue's showing and the player's own opening are reported as different events, once each,
  // while both closings count under the same one.
  for (const char* event : {"viewed_connect_popup", "started_connect_manual"}) {
    EXPECT_EQ(analytics.count(event), 1) << event;
  }
  EXPECT_EQ(analytics.count("Registry_popup_closed"), 2);
  // Ends the counter's turn by hand, which shows that the third entry was waiting and had not been
  // lost.
  QueuingManager::Instance()->Dequeue();
  EXPECT_EQ(next, 2);
}

TEST_F(SignIn, WithFacebookSwitchedOffItIsOfferedNowhere) {
  server.Admin({"set", "GameData/IsFacebookEnabled", "false"});
  Launch().Wait("GuestLogin");
  // Leaves time for a button that would come late, since its absence is what is being checked.
  pilot->Advance(1);
  EXPECT_FALSE(pilot->Sees("FbLoginBttn"));
  pilot->WaitAndTap("EmailLoginBttn");
  pilot->Wait("FormSubmit");
  EXPECT_FALSE(pilot->Sees("FbLoginBttn"));
  pilot->Back();

  SignInAsGuest(*pilot, "Sami");
  LevelThreeParent::Get<LinkedAccountsPopup>()->Show();
  pilot->Wait("FacebookLinkButton");
  EXPECT_EQ(pilot->Text("FacebookLinkButton/Status"), "Facebook currently unavailable");
  // Uses Tap, which throws at once, because WaitAndTap is for widgets that are expected to become
  // tappable.
  EXPECT_ANY_THROW(pilot->Tap("FacebookLinkButton")) << "it cannot be tapped";
  EXPECT_ANY_THROW(pilot->Tap("AppleLinkButton"));
  pilot->Tap("GoogleLinkButton");
  // Google must still open its page, so the refusals above are not due to the whole popup being
  // blocked.
  pilot->Wait("ProviderName");
}

TEST_F(SignIn, SigningOutLeavesNothingForTheNextPerson) {
  PilotProcess(".", {"--server", server.Address().c_str()})
      .Play({"press FbLoginBttn", "press ProviderName", "type Lina", "press ProviderEmail",
             "type lina@example.com", "press ProviderConfirm", "press NextButton",
             "press AcceptButton", "gone LoginLogo"});
  // No button is pressed here: the account from the earlier process must be signed in from what it
  // stored.
  AwaitMenu(Launch());
  SorvanePlusWrapper::Instance()->Connect();
  AnswerProvider("Lina", "lina@example.com");
  pilot->Until([] { return SorvanePlusWrapper::Instance()->IsConnected; }, "the connection");
  // Without a kept identity the checks after the sign-out would pass while proving nothing.
  ASSERT_TRUE(LocalIdentity("facebook").Kept());

  PelmoraPlayer::SignOutAndQuit();
  EXPECT_TRUE(Device::Get().IsQuitting());
  EXPECT_FALSE(LocalIdentity("facebook").Kept());
  EXPECT_EQ(SorvaneConnectPlugin::AccessToken(), "");
  EXPECT_FALSE(StoredSettings::HasKey("Last-UID"));
  pilot.reset();
  // The next launch in the same folder has to ask who is playing.
  PilotProcess(".", {"--server", server.Address().c_str()}).Do("wait GuestLogin");
}

TEST_F(SignIn, SigningOutFromTheSettingsGoesOfflineForgetsTheProviderAndQuits) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  Launch().WaitAndTap("MainLoginScreen/GoogleLoginBttn");
  AnswerProvider("Omar", "omar@example.com");
  NameAccount(*pilot, "Omar");
  // An empty path gives the root of the player's record, kept here because the user is gone by the
  // time it is read.
  const std::string node = Node("");
  for (const char* tap : {"MenuButton", "SettingsButton", "LogoutButton", "RejectButton"}) {
    pilot->WaitAndTap(tap);
  }
  // Longer than a confirmed sign-out takes, so a quit wrongly started by the refused one would
  // have shown by now.
  pilot->Advance(3);
  EXPECT_FALSE(Device::Get().IsQuitting());
  EXPECT_TRUE(LocalIdentity("google").Kept());

  pilot->WaitAndTap("LogoutButton");
  pilot->Wait("MessageText");
  EXPECT_TRUE(pilot->Text("MessageText").contains(Translation::GetRaw("Signout-Message")));
  pilot->WaitAndTap("AcceptButton");
  pilot->Advance(1);
  EXPECT_FALSE(Device::Get().IsQuitting()) << "the offline state needs time to go out";
  pilot->Until([] { return Device::Get().IsQuitting(); }, "the app to quit");
  // Read after the quit, so the offline state must have reached the server while the game was
  // still running.
  EXPECT_EQ(Stored(QString::fromStdString(node + "ProfileData/OnlineStatus/State")),
            int(SocialNetwork::PlayerState::Offline));
  EXPECT_FALSE(PelmoraPlayer::FirebaseUser());
  EXPECT_FALSE(LocalIdentity("google").Kept());
  EXPECT_FALSE(StoredSettings::HasKey("Login_Google"));
  pilot.reset();
  PilotProcess(".", {"--server", server.Address().c_str()}).Do("wait GuestLogin");
}

TEST_F(SignIn, ThePublisherConnectsOnlyThroughItsOwnRedirect) {
  Launch().Wait("GuestLogin");
  SorvanePlusWrapper& wrapper = *SorvanePlusWrapper::Instance();
  int redirects = 0;
  // Counts the redirects that the plugin accepts, which tells a link that was ignored from one
  // that was acted on.
  SorvaneConnectPlugin::Instance()->OnRedirectedToApp.Subscribe(&wrapper, [&] { ++redirects; });
  // Carries a code, but comes before Connect, so there is no request that it could answer.
  SystemBrowser::DeepLinkActivated.Raise(QUrl("pelmora://sorvane/connect?code=unasked"));
  wrapper.Connect();
  // One link has the wrong host, one an empty code, and one a parameter whose name merely ends in
  // "code"; a loose text search would take the last.
  for (const char* link : {"pelmora://elsewhere/connect?code=1", "pelmora://sorvane/connect?code=",
                           "pelmora://sorvane/connect?barcode=1"}) {
    SystemBrowser::DeepLinkActivated.Raise(QUrl(link));
  }
  EXPECT_EQ(redirects, 0);

  AnswerProvider("", "noor+1@example.com");
  pilot->Until([&] { return wrapper.UserInfo != nullptr; }, "the publisher's profile");
  EXPECT_TRUE(wrapper.IsConnected);
  // No name was given, so the part before the @ stands in for it, and its plus sign must come
  // through unchanged.
  EXPECT_EQ(wrapper.UserInfo->first_name, "noor+1");
  EXPECT_EQ(wrapper.UserInfo->game_player_id, "1");
  const QString token = SorvaneConnectPlugin::AccessToken();
  // The token belongs in its own file alone, and that file must not be readable by the group or by
  // others.
  EXPECT_FALSE((FileText("settings.json") + FileText("game.log")).contains(token));
  EXPECT_FALSE(QFile::permissions(DataFolder::Path("protected/SorvaneAccessToken")) &
               (QFile::ReadGroup | QFile::ReadOther));

  // A token that the service has dropped shows on the return to the foreground.
  server.Admin({"remove", "Private/Publisher/Tokens"});
  // Returning from a pause makes the game check the connection, so the loss shows without the
  // player doing anything.
  Device::Get().SetPaused(true);
  Device::Get().SetPaused(false);
  pilot->Until([&] { return !wrapper.IsConnected; }, "the lost connection");
  // Logging out must clear the stored token even when the connection has already been lost.
  wrapper.Logout();
  pilot->Advance(1);
  EXPECT_EQ(SorvaneConnectPlugin::AccessToken(), "");
}

}  // namespace
