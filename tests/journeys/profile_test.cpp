/*
 * Exercises the player's own profile page: sharing the id, changing the name, bio and avatar, and
 * the offer of the season pass. The fixture signs a guest in and opens the page, and its tests act
 * through the screen, then compare what is shown with what the server stored. Since edits reach
 * the server later than the tap, results are polled for before they are checked. The season pass
 * test stands apart: it runs its own pilot on prepared catalogues and sets the player's statistics
 * directly.
 */
#include <QDir>

#include "account/player/pelmora_player.h"
#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/widgets/phone/android_photo_picker_manager.h"
#include "framework/widgets/phone/photo_dialog.h"
#include "kits/share/share_sheet.h"
#include "kits/store/desktop_store.h"
#include "social/profile/profile_panel.h"
#include "tests/journeys/account_fixture.h"
#include "tools/gallery/sample_menu.h"

namespace {

// A new guest named Sami, on the own profile, against the local server.
class ProfileJourney : public AccountJourney {
 protected:
  // The setting goes to the server before the launch, so that the app starts with it. The panel is
  // fetched last, once the page has been opened.
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->WaitAndTap("ProfileButton");
    pilot->Advance(1);
    panel = LevelTwoParent::Get<ProfilePanel>();
  }

  // Both scripts are static and would carry over into the next test, so they are cleared even when
  // a test never set them.
  void TearDown() override {
    DesktopStore::script = {};
    ShareSheet::scripted.reset();
    AccountJourney::TearDown();
  }

  // A value that is missing or not text gives an empty string, so a poll can go on while the field
  // is absent.
  std::string Stored(const char* field) {
    const Json value = Own(QString("ProfileData/MiniProfile/") + field);
    return value.is_string() ? value.get<std::string>() : std::string();
  }
  // A missing count gives -1, which keeps it apart from a true 0 when a test expects that no
  // change is left.
  qint64 NameChangesLeft() {
    const Json value = Own("ProfileStats/DisplayNameChanges");
    return value.is_number() ? value.get<qint64>() : -1;
  }
  void AwaitVeilLifted() {
    pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  }
  void SubmitName(const QString& name) {
    Fill("SingleLineInput", name);
    pilot->WaitAndTap("AcceptButton");
  }

  ProfilePanel* panel = nullptr;
};

TEST_F(ProfileJourney, ShowsTheServersIdAndSharesItGrouped) {
  ASSERT_TRUE(panel->IsShowing());
  const std::string id = Stored("PlayerId");
  // The grouping below cuts the id at 0, 3 and 6, so 123456789 becomes 123-456-789; a shorter id
  // must stop the test first.
  ASSERT_EQ(id.size(), 9u);
  const QString grouped =
      QString::fromStdString(id.substr(0, 3) + "-" + id.substr(3, 3) + "-" + id.substr(6, 3));
  EXPECT_EQ(pilot->Text("PlayerId"), "Player ID: " + grouped);
  EXPECT_EQ(pilot->Text("PlayerName"), "Sami");

  pilot->Tap("SharePlayerId");
  pilot->Advance(0.2);
  EXPECT_EQ(ShareSheet::last_mime_type, "text/plain");
  EXPECT_TRUE(ShareSheet::last_text.contains("\"" + grouped + "\"."));
}

TEST_F(ProfileJourney, ANameIsCheckedThenSpendsAFreeChangeOnTheServer) {
  const qint64 before = NameChangesLeft();
  pilot->Tap("ChangeNameButton");
  SubmitName("ab");
  // The popup stays open after this refusal, which is why the next name is submitted without
  // tapping the change button again.
  ExpectToast("FaliurePopUp", "Short-or-Empty");
  EXPECT_EQ(Stored("DisplayName"), "Sami");
  // A reserved name is explained, and the player is back at the name as typed.
  SubmitName("Admin");
  pilot->WaitAndTap("SingleButton");
  pilot->Until([] { return GenericPopUpUi::Instance()->singleLineInput()->text() == "Admin"; },
               "the name popup again");
  EXPECT_EQ(Stored("DisplayName"), "Sami");

  SubmitName("Sami Rose");
  AwaitVeilLifted();
  pilot->Until([&] { return Stored("DisplayName") == "Sami Rose"; }, "the new name");
  pilot->Gone("SingleLineInput");
  EXPECT_EQ(pilot->Text("PlayerName"), "Sami Rose");
  // Three names were submitted but only the accepted one costs a change; the two refusals are
  // free.
  EXPECT_EQ(NameChangesLeft(), before - 1);
}

TEST_F(ProfileJourney, WithNoFreeChangeTheNameIsBoughtAndTheCreditSpent) {
  server.Admin({"set", Node("ProfileStats/DisplayNameChanges"), "0"});
  // The client must have heard of the 0 before the tap, or it would still offer a free change.
  pilot->Until([] { return PelmoraPlayer::Stats().DisplayNameChanges == 0; }, "no change left");
  DesktopStore::script.answer = StoreScript::Answer::Pay;
  pilot->Tap("ChangeNameButton");
  pilot->WaitAndTap("SingleButton");
  pilot->Advance(0.5);
  SubmitName("Sami Paid");
  pilot->Until([&] { return Stored("DisplayName") == "Sami Paid"; }, "the bought name");
  AwaitVeilLifted();
  // The purchase adds a credit and the new name uses it up, so the count is back at 0, not at 1.
  EXPECT_EQ(NameChangesLeft(), 0);
}

TEST_F(ProfileJourney, TheBioAndABuiltInAvatarAreWrittenToTheProfile) {
  pilot->Tap("ChangeCaptionButton");
  // The outer spaces are trimmed, while the tags are kept and shown as plain characters instead of
  // being applied as formatting.
  Fill("MultiLineInput", "  <b>hello</b>  ");
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([&] { return Stored("BioStatus") == "<b>hello</b>"; }, "the bio");
  AwaitVeilLifted();
  pilot->Gone("MultiLineInput");
  EXPECT_EQ(pilot->Text("PlayerStatus"), "<b>hello</b>");

  const std::string avatar = Stored("AvatarUrl");
  // The closing popup can still cover the page for a moment, and a tap then would miss the button.
  pilot->Until([&] { return pilot->WhyNotTappable("ChangeAvatarButton").isEmpty(); }, "the page");
  pilot->Tap("ChangeAvatarButton");
  pilot->WaitAndTap("Avatar3");
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([&] { return Stored("AvatarUrl") != avatar; }, "the new avatar");
  // A built-in picture is stored with a leading 1 and its number in three digits, so Avatar3 gives
  // 003; an uploaded one starts with 0.
  EXPECT_TRUE(Stored("AvatarUrl").starts_with("1#003#"));
  pilot->Gone("ProfileAvatars");
  EXPECT_FALSE(GenericPopUp::IsLoading());
}

// A failed upload leaves the popup up and writes nothing; the retry takes the picture.
TEST_F(ProfileJourney, AnUploadedPictureIsWrittenOnlyOnceItIsStored) {
  QImage photo(300, 200, QImage::Format_RGB32);
  photo.fill(Qt::darkCyan);
  ASSERT_TRUE(QDir().mkpath(DataFolder::Path("album")));
  photo.save(DataFolder::Path("album/me.png"));
  const std::string before = Stored("AvatarUrl");
  // Does not open the avatar popup itself, so the second call works only if the failed upload left
  // it open.
  const auto upload = [&] {
    pilot->WaitAndTap("SelectImageButton");
    AndroidPhotoPickerManager::Instance()->dialog().ShowFolder(DataFolder::Path("album"));
    pilot->WaitAndTap("Photo0");
    pilot->WaitAndTap("AcceptButton");
  };
  pilot->Tap("ChangeAvatarButton");
  // Only the storage upload is cut. The profile can still be written, so an address saved too
  // early would show up in the check of AvatarUrl below.
  network.cut = "PUT /storage/";
  upload();
  ExpectToast("FaliurePopUp", "Operation-Failed");
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_TRUE(pilot->Sees("ProfileAvatars"));
  EXPECT_EQ(Stored("AvatarUrl"), before);

  network.cut.clear();
  upload();
  pilot->Until([&] { return Stored("AvatarUrl").starts_with("0#"); }, "the uploaded picture");
  pilot->Gone("ProfileAvatars");
  EXPECT_FALSE(GenericPopUp::IsLoading());
}

// The pass is offered only while a season runs and the player lacks it, also once the home screen
// has refreshed the profile.
TEST(ProfileSeasonPass, IsOfferedOnlyWhileASeasonRunsThatThePlayerLacks) {
  Pilot pilot{TestOptions()};
  struct Case {
    bool season;
    bool holds;
    bool offered;
  };
  for (const Case c :
       {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    GameData& catalogue = c.season ? UseSeededMenu(7) : UseSampleMenu(7);
    // The statistics are static and outlive each round, so a pass from an earlier case must be
    // cleared before the menu loads.
    PelmoraPlayer::Stats().PurchasedSeasonPasses.clear();
    // The first pass is read only where a season exists: no case has the player holding one
    // without it.
    if (c.holds) PelmoraPlayer::Stats().PurchasedSeasonPasses = {catalogue.SeasonPasses[0].Id};
    LoadMenu(pilot);
    ProfilePanel::Open();
    pilot.Advance(1);
    // Repeats by hand the refresh that the home screen makes, since the offer must come out the
    // same after it.
    ProfilePanel::ProfilePanelOnEnable();
    pilot.Advance(3);
    auto* panel = LevelTwoParent::Get<ProfilePanel>();
    EXPECT_EQ(panel->seasonPassOffered(), c.offered) << c.season << c.holds;
    EXPECT_EQ(pilot.Sees("SeasonPassBuyButton"), c.offered) << c.season << c.holds;
    EXPECT_EQ(panel->premium(), c.holds);
  }
}

}  // namespace
