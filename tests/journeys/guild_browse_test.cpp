// A new player finds guilds on the guilds tab, joins or asks to join them, and founds one for
// gems, all against the local server and its seeded guilds.
#include <QDir>
#include <QImage>

#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/widgets/phone/android_photo_picker_manager.h"
#include "framework/widgets/phone/photo_dialog.h"
#include "social/guilds/browse/guild_browser.h"
#include "social/guilds/create/guild_creation_popup.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "tests/journeys/account_fixture.h"

namespace {

// Seeded: an open guild with room, a closed one.
constexpr auto kPublic = "989LVG84";
constexpr auto kClosed = "AH5UTH3M";

class GuildBrowseJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->WaitAndTap("GuildsTab");
    // The first visit without a guild welcomes the player to guilds.
    pilot->WaitAndTap("WelcomeToGuild/CloseButton");
    pilot->Wait("GuildList");
  }

  static GuildBrowser& browser() { return *LevelOneParent::Get<GuildBrowser>(); }
  static QString Row(const QString& id) { return "Guild-" + id; }

  void AwaitVeilLifted() {
    pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  }
  void Search(const QString& text, bool button) {
    Fill("SearchInputField", text);
    if (button) pilot->WaitAndTap("SearchButton");
  }
  void Filter(const QString& toggle) {
    pilot->WaitAndTap("FilterButton");
    pilot->WaitAndTap(toggle);
    pilot->WaitAndTap("ApplyButton");
    pilot->Gone("ApplyButton");
  }
  // The privacies of the rows that the list shows.
  QSet<QString> Shown() {
    QSet<QString> privacies;
    const ObjectList* rows = browser().rows();
    for (int i = 0; i < rows->count(); ++i) {
      privacies << rows->At<GuildElement>(i)->Data().GuildPrivacy;
    }
    return privacies;
  }
  void SetGems(int gems) {
    server.Admin({"set", Node("ProfileStats/Gems"), std::to_string(gems)});
    Hear([&] { return PelmoraPlayer::Stats().Gems == gems; }, "the gems");
  }
  // Opens the form, names the guild and chooses the emblem of `index`, or a photo.
  void FillForm(const QString& name, std::optional<int> emblem) {
    pilot->WaitAndTap("createButton");
    Fill("NameInputField", name);
    pilot->WaitAndTap("SelectButton");
    if (emblem) {
      pilot->WaitAndTap("Avatar" + QString::number(*emblem));
    } else {
      QImage photo(320, 240, QImage::Format_RGB32);
      photo.fill(Qt::darkMagenta);
      ASSERT_TRUE(QDir().mkpath(DataFolder::Path("album")));
      photo.save(DataFolder::Path("album/banner.png"));
      pilot->WaitAndTap("SelectImageButton");
      AndroidPhotoPickerManager::Instance()->dialog().ShowFolder(DataFolder::Path("album"));
      pilot->WaitAndTap("Photo0");
    }
    pilot->WaitAndTap("AcceptButton");
    pilot->Gone("GuildAvatars");
  }
  // The rows that the list has made, shown or not.
  int RowsMade() {
    auto* list = pilot->app().stage().contentItem()->findChild<QQuickItem*>("GuildList");
    int made = 0;
    for (const QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems()) {
      made += row->objectName().startsWith("Guild-");
    }
    return made;
  }
  // The guild that the player has founded, as the server holds it.
  Json Founded() {
    Hear([&] { return !PelmoraPlayer::Stats().GuildId.isEmpty(); }, "the new guild");
    return Stored("Guilds/GuildsProfiles/" + PelmoraPlayer::Stats().GuildId);
  }
};

TEST_F(GuildBrowseJourney, AGuildIsFoundByItsIdWithOrWithoutTheDashInAnyCase) {
  Search("989L-VG84", true);
  pilot->Wait(Row(kPublic));
  EXPECT_EQ(pilot->Text("ShownList"), Translation::Get("Guild-List-4"));
  EXPECT_EQ(browser().rows()->count(), 1);

  // Eight letters search at once, as typed.
  Search("989lvg84", false);
  pilot->Wait(Row(kPublic));
  Search("ZZZZZZZZ", false);
  pilot->Wait("NoGuildFound");
  pilot->Gone(Row(kPublic));

  // Emptied, the field gives back all guilds.
  Fill("SearchInputField", "");
  EXPECT_EQ(pilot->Text("ShownList"), Translation::Get("Guild-List-3"));
  EXPECT_GT(browser().rows()->count(), 1);
}

// A hidden list makes no more rows than it showed, and none again when it shows.
TEST_F(GuildBrowseJourney, LeavingTheTabMakesNoRows) {
  Hear([] { return browser().rows()->count() > 0; }, "all guilds");
  pilot->Advance(0.5);
  const int made = RowsMade();
  ASSERT_LT(made, browser().rows()->count()) << "the seeded guilds fill more than the list";
  pilot->WaitAndTap("StoreTab");
  pilot->Advance(0.5);
  EXPECT_EQ(RowsMade(), made);
}

TEST_F(GuildBrowseJourney, ListsByPrivacyJoinAnOpenGuildAndAskAClosedOne) {
  Hear([] { return browser().rows()->count() > 0; }, "all guilds");
  EXPECT_GT(Shown().size(), 1);
  Filter("ClosedToggle");
  Hear([] { return browser().rows()->count() > 0; }, "the closed guilds");
  EXPECT_EQ(Shown(), QSet<QString>{"Closed"});

  // The closed guild's seeded leader answers requests a few seconds on, in the wall's time; here
  // the request stays waiting however long the rest takes.
  server.Admin({"remove", "Private/Players/pelmora-seed-04/Answers"});
  pilot->WaitAndTap(Row(kClosed) + "/RequestJoinButton");
  AwaitVeilLifted();
  ExpectToast("SimpleInfoMessage", "Request-Sent");
  pilot->Wait(Row(kClosed) + "/RequestSentButton");
  EXPECT_TRUE(Stored(QString("Guilds/RequestsV2/") + kClosed)
                  .dump()
                  .find(PelmoraPlayer::GetUserId().toStdString()) != std::string::npos);

  Filter("PublicToggle");
  Hear([] { return browser().rows()->count() > 0; }, "the open guilds");
  EXPECT_EQ(Shown(), QSet<QString>{"Public"});
  pilot->WaitAndTap(Row(kPublic) + "/JoinButton");
  AwaitVeilLifted();
  pilot->Wait("myGuildHolder");
  EXPECT_EQ(PelmoraPlayer::Stats().GuildId, kPublic);
}

TEST_F(GuildBrowseJourney, AGuildIsFoundedForGemsWithAnEmblem) {
  SetGems(99);
  FillForm("Falcons", 7);
  pilot->WaitAndTap("CreateButton");
  pilot->Until([] { return LevelThreeParent::Get<OutOfGoldPanel>()->IsShowing(); }, "no gems");
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_TRUE(Stored("Guilds/GuildsProfiles").dump().find("Falcons") == std::string::npos);
  // Once it has slid in, the back key closes it.
  pilot->Advance(1);
  pilot->Back();
  pilot->Until([] { return !LevelThreeParent::Get<OutOfGoldPanel>()->IsShowing(); }, "closed");

  SetGems(150);
  pilot->WaitAndTap("CreateButton");
  const Json guild = Founded();
  AwaitVeilLifted();
  EXPECT_EQ(guild["Name"], "Falcons");
  Hear([&] { return Founded()["AvatarUrl"] == "1#7#000"; }, "the emblem");
  EXPECT_EQ(Own("ProfileStats/Gems"), 50);
  pilot->Wait("myGuildHolder");
  pilot->Gone("CreateButton");
}

TEST_F(GuildBrowseJourney, AGuildIsFoundedWithAnUploadedPictureItsLeaderStores) {
  SetGems(500);
  FillForm(QString("Dunes ").repeated(8), std::nullopt);
  // The name is cut where the server would refuse it.
  EXPECT_EQ(pilot->Text("NameInputField").size(), GuildCreationPopup::kLongestName);
  pilot->WaitAndTap("CreateButton");
  const Json guild = Founded();
  Hear([&] { return Founded()["AvatarUrl"] == "0#0#000"; }, "the picture");
  AwaitVeilLifted();
  EXPECT_EQ(guild["Name"].get<std::string>().size(), GuildCreationPopup::kLongestName - 1)
      << "sent trimmed";
  const QString picture =
      "host/storage/GuildThumbs/" + QString::fromStdString(guild["Id"].get<std::string>()) + ".jpg";
  EXPECT_TRUE(QFile::exists(DataFolder::Path(picture))) << picture.toStdString();
}

}  // namespace
