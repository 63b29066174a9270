/*
 * Fills the mini profile card for a bot from the arguments and from numbers held in the id,
 * without asking for a profile record. OpenFake first settles which buttons and holders show, then
 * sets the portrait, name and figures, and last updates the friend and online parts, shows the
 * panel and registers the back handler.
 */
#include "base/social/avatar_string.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/default_avatar_picker.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "social/mini_profile/mini_profile.h"
#include "social/mini_profile/mini_profile_texts.h"

namespace {

constexpr int kArabic = 1;
constexpr int kItemsOverCardBack = 20;
constexpr int kLowestLevel = 3;
constexpr int kLevels = 25;

// A bot's seat id is three numbers that the seat drew from its name: what else the card shows
// of a bot comes from them, so that every device shows the same.
int Drawn(const QString& id, int which) {
  // For "412-057-833", which 0, 1 and 2 give 412, 57 and 833. A missing part or one that is not a
  // number counts as 0, so a short id still yields a card.
  const QStringList parts = id.split('-');
  return which < parts.size() ? std::abs(parts[which].toInt()) : 0;
}

}  // namespace

void MiniProfile::OpenFake(const QString& name, int avatarIndex, bool isLiked, int status,
                           int playerIndex, const QString& id, int cardIndex, int frameIndex) {
  fakeSeat_ = playerIndex;
  set_isBot(true);
  set_userId({});
  set_closeInteractable(true);
  set_GuildDataHolder(false);
  set_GiftSeasonPassParent(false);
  set_NudgeParent(false);
  set_JoinInRoomButton(false);
  set_MuteButton(false);
  set_UnMuteButton(false);
  set_LocalBlockHolder(false);
  set_OtherBlockHolder(false);
  set_UnblockButton(false);
  // A bot cannot be reported: nobody would read the report.
  set_ReportShown(false);
  set_ButtonsActionParent(true);

  const QStringList& avatars = DefaultAvatarPicker::DefaultAvatars();
  // An index outside the list falls back to the default avatar.
  const QString portrait = avatars.value(avatarIndex, FeedbackManager::DefaultProfileAvatar);
  set_builtInAvatar(portrait);
  picture().SetBuiltInPicture(portrait);
  const QString plain = AvatarString::First(avatarIndex);
  // When the frame cannot be joined to the avatar, the plain avatar string is used instead.
  set_avatarUrl(AvatarString(plain).WithFrame(frameIndex, 0).value_or(plain));
  set_avatarCrowned(true);

  set_LikeShown(true);
  set_liked(isLiked);
  set_likeInteractable(!isLiked);

  set_ProfileName(FixLetters(name));
  set_ProfileCaption({});
  set_premium(false);
  set_ItemsCount(cardIndex + kItemsOverCardBack);
  // The bot's id already carries its dashes, so grouping is turned off.
  set_ProfileId(MiniProfileTexts::IdLabel(id, Language::Current() == kArabic, false));
  // The remainder keeps the level between 3 and 27: 412 % 25 is 12, which shows level 15.
  set_ProfileLvl(Format(Translation::Get("Level-Chip"), kLowestLevel + Drawn(id, 0) % kLevels));
  // Dividing by a double keeps the fraction: 57 fills about 0.057 of the bar, 999 all of it.
  set_ProfileLvlFill(Drawn(id, 1) / 999.0);
  set_amountsShown(true);
  // With 833 and 57 this is 833057 before shortening; widening to 64 bits comes before the
  // multiplication, so the product does not overflow an int.
  set_CoinsAmount(Extensions::ToKFormat(qint64(Drawn(id, 2)) * 1000 + Drawn(id, 1)));
  set_GemsAmount(Extensions::ToKFormat(qint64(Drawn(id, 0) % 200)));

  FriendAction()->UpdateFakeProfile(status, playerIndex);
  OnlineBadgeUi()->UpdateStatus(SocialNetwork::PlayerState::InCompetitiveRoom);
  LevelThreePanel::Show(Bind([this] { set_closeInteractable(true); }));
  BackManager::RegisterBack(Bind([this] { Hide(); }));
}
