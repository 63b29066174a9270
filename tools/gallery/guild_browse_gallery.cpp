/*
 * Registers pictures of the pages for browsing, filtering, founding and changing guilds, and of
 * the guild missions, filled with made-up data. An entry seeds the menu, puts its page or popup on
 * the scene and then hands it sample data or a state directly, so no server has to answer. The
 * browse entries start from OpenBrowser and the form entries from OpenForm, and both helpers leave
 * the page open for the entry to change further.
 */
#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/language.h"
#include "social/guilds/browse/guild_browser.h"
#include "social/guilds/browse/guild_filter_popup.h"
#include "social/guilds/create/guild_creation_popup.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/missions/guild_missions.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

QString LongName() {
  // Three repeats give 66 characters in Arabic and 84 in English, so the cut leaves 60 in either
  // language.
  return Language::IsArabic() ? QString("فرسان الصحراء الذهبية ").repeated(3).left(60)
                              : QString("Golden Falcons of the Dunes ").repeated(3).left(60);
}

GuildProfileData Guild(int i, const QString& privacy, const QString& name) {
  GuildProfileData guild;
  // Padded to three digits: 4 gives GUILD004XY, the form in which GuildBrowse and
  // GuildBrowseSearch refer to these guilds.
  guild.Id = QString("GUILD%1XY").arg(i, 3, 10, QChar('0'));
  guild.Name = name;
  guild.PlayerCount = (i * 7) % 31;
  guild.Exp = i * 2500;
  guild.AvatarUrl = QString("1#%1#000").arg(i % 12);
  guild.GuildPrivacy = privacy;
  return guild;
}

std::vector<GuildProfileData> SomeGuilds() {
  return {Guild(0, "Public", "Falcons"),
          Guild(1, "Closed", "نخبة الديوانية"),
          Guild(2, "Private", LongName()),
          Guild(3, "Public", "<b>Pearl</b> & <color=#ff0000>Divers"),
          Guild(4, "Closed", "Dallah Club"),
          Guild(5, "Private", "أهل الكوت"),
          Guild(6, "Public", "Night Riders"),
          Guild(7, "Public", "الواحة")};
}

void UseGuildMenu(Pilot& pilot) {
  UseSeededMenu(7);
  LoadMenu(pilot);
}

// The browse page, once its first request has been answered (without a server, it fails).
GuildBrowser* OpenBrowser(Pilot& pilot) {
  UseSeededMenu(7);
  auto* browser = World::Scene()->Add<GuildBrowser>();
  Gallery::ShowSheet(pilot, "GuildPagesSheet",
                     {{"page", QVariant::fromValue(static_cast<Screen*>(browser))}});
  // Lets that failure come in before the caller sets its own state, which a later answer could
  // otherwise replace.
  pilot.Advance(1.5);
  return browser;
}

GuildCreationPopup* OpenForm(Pilot& pilot, bool create) {
  UseGuildMenu(pilot);
  auto* form = LevelThreeParent::Get<GuildCreationPopup>();
  // For an update, the manager is given guild 9 before Show, so that a guild to edit is there when
  // the form opens.
  if (!create) GuildManager::Instance()->Take(Guild(9, "Closed", LongName().left(24)), {});
  form->Show(create);
  return form;
}

}  // namespace

GALLERY(GuildBrowse) {
  GuildBrowser* browser = OpenBrowser(pilot);
  // The ids match guilds 4 and 5 of SomeGuilds: the player has asked to join the first and is
  // invited to the second. They are set before the rows are added.
  browser->SetPlayerGuildRequests({{{.IsRequest = true, .GuildId = "GUILD004XY"},
                                    {.IsRequest = false, .GuildId = "GUILD005XY"}}});
  browser->AddGuildDatatoList(SomeGuilds(), GuildPrivacy::All, false);
}

GALLERY(GuildBrowseEmpty) {
  const FetchGuildProfileData none;
  OpenBrowser(pilot)->AddGuildData(GuildPrivacy::All, &none);
}

GALLERY(GuildBrowseLoading) {
  GuildBrowser* browser = OpenBrowser(pilot);
  browser->set_noGuildFound(true);
  browser->set_scrollLoading(true);
}

GALLERY(GuildBrowseFailed) {
  GuildBrowser* browser = OpenBrowser(pilot);
  browser->set_failed(true);
}

GALLERY(GuildBrowseSearch) {
  GuildBrowser* browser = OpenBrowser(pilot);
  // Guild 5 has the id GUILD005XY; its first eight characters are typed here with a dash after the
  // fourth.
  browser->searchInputField()->set_text("GUIL-D005");
  browser->CurrentFilteredPrivacy = GuildPrivacy::Search;
  browser->AddGuildDatatoList({Guild(5, "Private", "أهل الكوت")}, GuildPrivacy::Search, true);
}

GALLERY(GuildFilter) {
  UseGuildMenu(pilot);
  auto* browser = World::Scene()->Add<GuildBrowser>();
  LevelThreeParent::Get<GuildFilterPopup>()->Show(browser);
  LevelThreeParent::Get<GuildFilterPopup>()->Pick(int(GuildPrivacy::Closed));
}

GALLERY(GuildCreate) { OpenForm(pilot, true); }

// The emblems that the form offers.
GALLERY(GuildEmblemPicker) {
  OpenForm(pilot, true)->SelectImage();
  pilot.Advance(0.5);
}

GALLERY(GuildCreateFilled) {
  GuildCreationPopup* form = OpenForm(pilot, true);
  form->nameInputField()->Edit(LongName());
  form->descriptionInputField()->Edit(
      Language::IsArabic() ? QString("نلعب كل مساء ونرحب بالجميع. ").repeated(5)
                           : QString("We play every evening and welcome everyone. ").repeated(3));
  // The choice is made in the picker first, because SetImage gets empty arguments and so is not
  // told of an emblem here.
  GenericPopUpUi::Instance()->defaultAvatarPicker()->SelectedGuildAvatar = 5;
  form->SetImage({}, {});
  form->PickPrivacy(int(GuildPrivacy::Closed));
}

GALLERY(GuildUpdate) { OpenForm(pilot, false); }

GALLERY(GuildMissionsTab) {
  GameData& catalogue = UseSeededMenu(7);
  const qint64 now = JDateTime::NowTimestamp().value;
  catalogue.GuildData.StartTime = JDateTime(now - 3 * 86400000LL);
  // Brings the list to exactly kSets sets, filling up with copies of the first, so at least one
  // must have been seeded.
  catalogue.GuildData.WeeklyMissions.resize(GuildMissions::kSets,
                                            catalogue.GuildData.WeeklyMissions.front());
  auto* missions = World::Scene()->Add<GuildMissions>();
  // Taken only after the resize, which may move the sets and leave an earlier reference dangling.
  const auto& set = catalogue.GuildData.WeeklyMissions.front().Missions;
  GuildMissionsProgress progress{{}, 0};
  for (size_t i = 0; i < set.size(); ++i) {
    // The second mission is complete and the others a third done: with a target of 30, they stand
    // at 30 and 10.
    progress.WeeklyMissions.push_back(
        {.Id = set[i].Id, .Progress = i == 1 ? set[i].Target : set[i].Target / 3});
  }
  missions->InitMissions(&progress);
  Gallery::ShowSheet(pilot, "GuildPagesSheet",
                     {{"page", QVariant::fromValue(static_cast<Screen*>(missions))}});
}

GALLERY(GuildMissionsLoading) {
  UseSeededMenu(7);
  // InitMissions is not called here, unlike in GuildMissionsTab, so the page is shown still
  // without its progress.
  auto* missions = World::Scene()->Add<GuildMissions>();
  Gallery::ShowSheet(pilot, "GuildPagesSheet",
                     {{"page", QVariant::fromValue(static_cast<Screen*>(missions))}});
}
