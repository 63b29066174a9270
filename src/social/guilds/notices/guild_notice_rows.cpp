/*
 * Fills the side menu's guild rows and sends the player's answers to the cloud. A message or an
 * invitation shows at once with its text, while the guild's name and emblem follow with the
 * profile reply through ShowGuild. Deleting or answering raises the loading veil, which both
 * outcomes lower again. A row that is done with goes through Hide, which reports it by onGone.
 */
#include "social/guilds/notices/guild_notice_rows.h"

#include "account/player/pelmora_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "social/guilds/guild_manager.h"
#include "social/guilds/invites/guild_refusals.h"
#include "social/guilds/settings/guild_settings.h"

namespace {

constexpr double kVeil = 0.85;
// The answer that tells the invitation is no longer there: none to answer, or no guild.
constexpr int kNoInvitation = 213;
constexpr int kNoGuild = 214;

}  // namespace

// A null guild changes only the name; the emblem and level keep what they had.
void GuildNoticeRow::ShowGuild(const GuildProfileData* guild, const QString& deletedEnglish) {
  if (!guild) {
    set_name(Language::IsArabic() ? FixRtlLetters("ديوانية محذوفة") : deletedEnglish);
    return;
  }
  set_avatarUrl(guild->AvatarUrl);
  set_level(guild->Level());
  set_name(FixRtlLetters(guild->Name));
}

void GuildNoticeRow::Hide() {
  // A second call ends here, so onGone runs once for each time the row is shown. The row is
  // already inactive when onGone runs, so a listener that counts active rows gets the new number.
  if (!activeSelf()) return;
  SetActive(false);
  if (onGone) onGone();
}

// The type must match a key exactly, case included. The table is built on the first call; the
// Arabic is shaped on each call, and the English stays as written.
std::optional<QStringList> GuildMessageElement::MessageTexts(const QString& message) {
  static const std::map<QString, QStringList> texts = {
      {"Kick", {"You have been kicked from the guild", "تم طردك من الديوانية"}},
      {"Promote", {"You have been promoted", "تمت ترقيتك "}},
      {"Demote", {"You have been demoted", "تم خفض رتبتك"}},
      {"Mute", {"You have been muted", "تم كتمك"}},
      {"Unmute", {"You have been unmute", "تم الغاء كتمك"}},
      {"RequestAccepted", {"Your join request approved", "تم قبول طلبك للانضمام"}},
  };
  const auto found = texts.find(message);
  if (found == texts.end()) return std::nullopt;
  return QStringList{found->second[0], FixRtlLetters(found->second[1])};
}

void GuildMessageElement::Init(const PlayerGuildMessageData& data) {
  messageId_ = data.MessageId;
  set_guildId(data.GuildId);
  // A type outside the table still gives a row, with a general text in place of a particular one.
  set_texts(MessageTexts(data.Message)
                .value_or(QStringList{"A notice from your guild", "إشعار من ديوانيتك"}));
  PelmoraCloudMethods::GetGuildProfileData(
      data.GuildId, {this, [this](const GuildProfileData& guild) { ShowGuild(&guild, {}); }},
      {this, [this] { ShowGuild(nullptr, "Deleted Guild"); }});
  SetActive(true);
}

void GuildMessageElement::Delete() {
  GenericPopUp::ShowLoading(kVeil);
  // The row goes only once the server has confirmed; after a failure it stays and can be deleted
  // again.
  PelmoraCloudMethods::DeleteGuildMessage(messageId_,
                                          {this,
                                           [this] {
                                             GenericPopUp::HideLoading();
                                             Hide();
                                           }},
                                          {this, [] { GenericPopUp::HideLoading(); }});
}

void GuildInviteElement::Init(const QString& guildId) {
  set_guildId(guildId);
  set_texts({"Invited you to join the guild", "دعوة للانضمام إلى الديوانية"});
  // Accepting stays off until the profile is here, because the check for a full guild reads it. If
  // the profile can't be read, the invitation can still be rejected.
  set_canAccept(false);
  PelmoraCloudMethods::GetGuildProfileData(guildId,
                                           {this,
                                            [this](const GuildProfileData& guild) {
                                              // Kept for Accept, which may run long after this
                                              // reply.
                                              guild_ = guild;
                                              ShowGuild(&guild, {});
                                              set_canAccept(true);
                                            }},
                                           {this, [this] { ShowGuild(nullptr, "DeletedGuild"); }});
  SetActive(true);
}

void GuildInviteElement::Accept() {
  // The test of guild_ must come first, as the last check dereferences it.
  if (!guild_ || GuildRefusals::AlreadyInGuild() || GuildRefusals::GuildIsFull(&*guild_)) return;
  Answer(true);
}

void GuildInviteElement::Reject() { Answer(false); }

// A refusal that did not reach the server leaves the invitation standing, and so its row: only
// an invitation that is no longer there, or for a refusal a guild that is gone, takes it away.
void GuildInviteElement::Answer(bool accepted) {
  GenericPopUp::ShowLoading(kVeil);
  const auto& me = PelmoraPlayer::MiniProfile();
  PelmoraCloudMethods::PlayerAccept_RejectGuildInvite(
      guildId(), me.DisplayName, me.AvatarUrl, accepted,
      {this,
       [this] {
         GenericPopUp::HideLoading();
         Hide();
       }},
      {this, [this, accepted](int status) {
         GenericPopUp::HideLoading();
         // Status 213 hides the row after either answer. Status 214 hides it after a rejection but
         // not after a failed acceptance; other failures leave the row for another try.
         if (status == kNoInvitation || (!accepted && status == kNoGuild)) Hide();
       }});
}

// The leader's own guild is already held by the manager, so this row needs no cloud request and is
// complete when it appears.
void GuildLeaderRequestsMessageElement::Init() {
  set_texts({"Players are waiting to join your guild", "لاعبون ينتظرون الانضمام إلى ديوانيتك"});
  ShowGuild(GuildManager::Instance()->MyGuildData().get(), {});
  SetActive(true);
}

// The callback runs before the settings open, and may be unset. The row itself stays until it is
// hidden elsewhere.
void GuildLeaderRequestsMessageElement::GoToRequests() {
  if (beforeRequests) beforeRequests();
  GuildSettings::Open();
}
