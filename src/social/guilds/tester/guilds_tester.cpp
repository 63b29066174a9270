/*
 * Calls the guild cloud functions with whatever the input fields hold. Each test raises the
 * loading veil, sends one request and returns, and a reply callback later lowers the veil and logs
 * the outcome. Creating and updating go further: their answer leads into `UploadPicture` and
 * `StorePicture`, which send a second update for the avatar, and the veil stays up until that
 * chain ends or fails. The guild id field is the state the tests share, since an answer that
 * carries a guild writes its id there for the next test.
 */
#include "social/guilds/tester/guilds_tester.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_storage_client.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/popups/generic_pop_up.h"
#include "social/guilds/create/guild_creation_popup.h"

namespace {

constexpr double kVeil = 0.85;

}  // namespace

// The guild id, player name and avatar are left empty here because `OnEnable` fills them. Nothing
// in this class fills the player id, so it has to be typed before an invite, a kick or an answer
// to a request.
GuildsTester::GuildsTester()
    : guildIdInput_(new InputField(this)),
      guildNameInput_(new InputField(this)),
      descriptionInput_(new InputField(this)),
      privacyInput_(new InputField(this)),
      playerNameInput_(new InputField(this)),
      playerIdInput_(new InputField(this)),
      playerAvatarInput_(new InputField(this)),
      avatarIndexInput_(new InputField(this)) {
  guildNameInput_->set_text(kTestGuildName);
  descriptionInput_->set_text(kTestDescription);
  privacyInput_->set_text(NameOf(GuildPrivacy::Public));
  avatarIndexInput_->set_text(kTestGuildAvatarIndex);
}

// Each opening starts from the player's own guild and name.
void GuildsTester::OnEnable() {
  LevelThreePanel::OnEnable();
  // Replaced on every opening, so an id typed earlier is lost, while a typed name or avatar below
  // is kept.
  guildIdInput_->set_text(PelmoraPlayer::Stats().GuildId);
  if (playerNameInput_->text().isEmpty())
    playerNameInput_->set_text(PelmoraPlayer::MiniProfile().DisplayName);
  if (playerAvatarInput_->text().isEmpty())
    playerAvatarInput_->set_text(PelmoraPlayer::MiniProfile().AvatarUrl);
}

void GuildsTester::Log(const QString& entry) { set_logText(logText() + entry + "\n"); }

// The call's name is captured by value because the reply comes after the test method has returned.
VoidCallback GuildsTester::Done(const QString& call) {
  return Bind([this, call] {
    GenericPopUp::HideLoading();
    Log(call + ": done");
  });
}

VoidCallback GuildsTester::Failed(const QString& call) {
  return Bind([this, call] {
    GenericPopUp::HideLoading();
    Log(call + ": failed");
  });
}

Callback<const GuildProfileData&> GuildsTester::Answered(const QString& call, bool withPicture) {
  return Bind([this, call, withPicture](const GuildProfileData& guild) {
    Log(call + ": " + guild.Id + " " + guild.Name);
    guildIdInput_->set_text(guild.Id);
    // With a picture to follow, the veil stays up: the upload or the second update lowers it.
    if (!withPicture) return GenericPopUp::HideLoading();
    UploadPicture(guild);
  });
}

void GuildsTester::TestCreate() {
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::CreateGuild(guildNameInput_->text(), descriptionInput_->text(),
                                   privacyInput_->text(), Answered("CreateGuild", true),
                                   Failed("CreateGuild"));
}

void GuildsTester::TestUpdateGuildData() {
  GenericPopUp::ShowLoading(kVeil);
  // The avatar argument stays empty here, as the picture goes in its own update once this one is
  // answered.
  PelmoraCloudMethods::UpdateGuildData(
      guildIdInput_->text(), guildNameInput_->text(), false, descriptionInput_->text(),
      privacyInput_->text(), {}, Answered("UpdateGuildData", true), Failed("UpdateGuildData"));
}

void GuildsTester::TestGuildInvite() {
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::GuildInvite(guildIdInput_->text(), playerNameInput_->text(),
                                   playerAvatarInput_->text(), playerIdInput_->text(),
                                   Done("GuildInvite"), Failed("GuildInvite"));
}

void GuildsTester::TestJoinGuild() {
  GenericPopUp::ShowLoading(kVeil);
  // The failure reply carries a status number, so it needs its own callback instead of `Failed`.
  PelmoraCloudMethods::JoinGuild(guildIdInput_->text(), playerNameInput_->text(),
                                 playerAvatarInput_->text(), Answered("JoinGuild", false),
                                 Bind([this](const GuildProfileData*, int status) {
                                   GenericPopUp::HideLoading();
                                   Log(QString("JoinGuild: failed %1").arg(status));
                                 }));
}

void GuildsTester::TestLeaveGuild() {
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::LeaveGuild(guildIdInput_->text(), playerNameInput_->text(),
                                  playerAvatarInput_->text(), Done("LeaveGuild"),
                                  Failed("LeaveGuild"), false);
}

void GuildsTester::TestKickFromGuild() {
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::KickFromGuild(guildIdInput_->text(), playerNameInput_->text(),
                                     playerAvatarInput_->text(), playerIdInput_->text(),
                                     Done("KickFromGuild"), Failed("KickFromGuild"));
}

void GuildsTester::TestAccept_RejectGuildRequest() {
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::Accept_RejectGuildRequest(guildIdInput_->text(), playerNameInput_->text(),
                                                 playerAvatarInput_->text(), playerIdInput_->text(),
                                                 accepted(), Done("Accept_RejectGuildRequest"),
                                                 Failed("Accept_RejectGuildRequest"));
}

// As the creation form stores a picture: a photo goes to file storage first, an emblem at once,
// and then the guild's avatar string counts the new picture.
void GuildsTester::UploadPicture(const GuildProfileData& guild) {
  if (testGuildImage.isNull()) return StorePicture(guild, true);
  // The file is named by the guild id, so guild `abc` uploads to `abc.jpg` each time. If the
  // upload fails, the avatar string is not touched.
  FirebaseStorageClient::UploadGuildImage(
      guild.Id + ".jpg", testGuildImage,
      Bind([this, guild](const QString&) { StorePicture(guild, false); }),
      Failed("UploadGuildImage"));
}

void GuildsTester::StorePicture(const GuildProfileData& guild, bool builtIn) {
  // Text that is not a whole number becomes index 0; the preset "3" gives 3.
  const QString avatar = GuildCreationPopup::NextAvatarString(guild.AvatarUrl, builtIn,
                                                              avatarIndexInput_->text().toInt());
  // Must pass false for the picture: with true, the answer would start another upload and another
  // update, without end.
  PelmoraCloudMethods::UpdateGuildData(guild.Id, {}, false, {}, {}, avatar,
                                       Answered("Picture " + avatar, false), Failed("Picture"));
}
