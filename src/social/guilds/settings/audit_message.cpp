/*
 * Builds the line of an audit entry in both languages. A table gives each type its phrase and
 * tells whether the name of the one who acted closes the line; AuditMessage shapes and escapes the
 * names, then joins them to the phrase and the size markup.
 */
#include "social/guilds/settings/audit_message.h"

#include <map>

#include "base/social/guild_records.h"
#include "engine/text.h"
#include "framework/text/string_extension.h"

namespace {

// The English is a fragment, not whole markup: it starts by closing the size tag that AuditMessage
// opens before the player's name. With hasActor set it also ends by opening one for the actor,
// which AuditMessage closes. A new phrase must keep to this, or the tags no longer pair.
struct Phrase {
  QString english;
  QString arabic;
  bool hasActor;
};

const std::map<QString, Phrase>& Phrases() {
  static const std::map<QString, Phrase> phrases = {
      {"Create", {"</size> created the guild", "قام بإنشاء الديوانية", false}},
      {"Update", {"</size> updated the guild settings ", "تم تحديث تفاصيل الديوانية", false}},
      {"Leave", {"</size> has left the guild", "غادر الديوانية", false}},
      {"Join", {"</size> has joined the guild", "انضمّ إلى الديوانية", false}},
      {"Kick", {"</size> has been kicked by <size=17>", "طرد من الديوانية من قبل", true}},
      {"Promote", {"</size> has been promoted by <size=17>", "تمت ترقيته من قبل", true}},
      {"Demote", {"</size> has been demoted by <size=17>", "تم خفض رتبتة من قبل", true}},
      {"Mute", {"</size> has been muted by <size=17>", "تم كتمه من قبل", true}},
      {"Unmute", {"</size> has been unmuted by <size=17>", "تم الغاء الكتم عنه من قبل", true}},
  };
  return phrases;
}

QString Big(const QString& name) { return "<size=17>" + name + "</size>"; }

}  // namespace

LocalizedString AuditMessage(const QString& auditType, const QString& playerName,
                             const QString& auditerName) {
  const QString player = EscapeMarkup(FixRtlLetters(playerName));
  const QString actor = EscapeMarkup(FixRtlLetters(auditerName));
  const auto found = Phrases().find(auditType);
  if (found == Phrases().end()) {
    // The Arabic comes first here and below, the reverse of the table's order.
    return {FixRtlLetters("قام بشيئ"), "has do something"};
  }
  const Phrase& phrase = found->second;
  if (!phrase.hasActor) {
    return {Big(player) + " " + FixRtlLetters(phrase.arabic),
            "<size=17>" + player + phrase.english};
  }
  return {Big(player) + " " + FixRtlLetters(phrase.arabic) + " " + Big(actor),
          "<size=17>" + player + phrase.english + actor + "</size>"};
}
