/*
 * Runs one guild form in two modes, founding and updating. `Fill` resets it on every showing,
 * `SetImage` records the picture choice, and a submit checks the input before it calls the server.
 * The record goes first and the picture second: `Created` or `Updated` takes the reply into
 * `guild_`, from which `UploadImage` builds the next avatar string, and `StoreAvatar` saves that
 * through `GuildManager`. `imageSelected_` says that a picture was chosen, and `pictureOwed_` that
 * a founded guild still lacks its stored one, so a retry skips founding.
 */
#include "social/guilds/create/guild_creation_popup.h"

#include "account/player/pelmora_player.h"
#include "backend/firebase_storage_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/guild_records.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/profanity/profanity_filter.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "social/guilds/guild_manager.h"
#include "store/out_of_gold/out_of_gold_panel.h"

namespace {

const VlDebugLogger DebugLogger("[GuildCreationPopup]:");

// The wait before a built-in emblem is stored, so that the preview has shown it.
constexpr double kBuiltInPause = 0.2;

void Tell(const char* key) {
  FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get(key));
}

void Refuse(const char* key, InputField* field, bool asFailure) {
  if (asFailure) {
    FeedbackManager::Instance()->ShowFaliure(Feedback::Warning, Translation::Get(key));
  } else {
    Tell(key);
  }
  if (field) FeedbackManager::InputFieldWarning(field);
}

// "" and "---" both stand for a guild without a picture.
bool HasNoPicture(const QString& avatar) { return avatar.isEmpty() || avatar == "---"; }

}  // namespace

GuildCreationPopup::GuildCreationPopup()
    : nameInputField_(new InputField(this)), descriptionInputField_(new InputField(this)) {}

void GuildCreationPopup::OnCreate() {
  nameInputField()->set_characterLimit(kLongestName);
  descriptionInputField()->set_characterLimit(kLongestDescription);
  nameInputField()->set_placeholder(Translation::Get("Guild-Name-Placeholder"));
  descriptionInputField()->set_placeholder(Translation::Get("Guild-Description-Placeholder"));
}

// An index into the picker's emblem list, read live, so each call gives the picker's choice at
// that moment. Without the popup it is 0, the first emblem.
int GuildCreationPopup::SelectedGuildAvatar() {
  auto* popups = GenericPopUpUi::Instance();
  return popups ? popups->defaultAvatarPicker()->SelectedGuildAvatar : 0;
}

void GuildCreationPopup::Show(bool isShowForCreate) {
  Fill(isShowForCreate);
  LevelThreePanel::Show();
}

void GuildCreationPopup::Open(bool isShowForCreate) {
  Fill(isShowForCreate);
  LevelThreePanel::Open();
}

void GuildCreationPopup::Fill(bool isShowForCreate) {
  if (Catalogue::Current) set_price(Catalogue::Current->GuildData.Price);
  set_isShowForCreate(isShowForCreate);
  // Left up from an earlier showing, these flags would let a submit pass without a new choice, or
  // upload a picture for a guild founded before.
  imageSelected_ = false;
  pictureOwed_ = false;
  if (isShowForCreate) {
    set_title(Language::IsArabic() ? FixRtlLetters("انشاء ديوانيتك") : "Create your guild");
    set_currentAvatarUrl({});
    nameInputField()->set_text({});
    descriptionInputField()->set_text({});
    set_selectedEmblem({});
    set_selectedImage({});
    set_hasPicture(false);
    set_guildPrivacy(int(GuildPrivacy::Public));
  } else {
    if (const auto mine = GuildManager::Instance()->MyGuildData()) guild_ = *mine;
    set_title(Language::IsArabic() ? FixRtlLetters("حدث ديوانيتك") : "Update your guild");
    nameInputField()->set_text(guild_.Name);
    descriptionInputField()->set_text(guild_.Description);
    set_guildPrivacy(int(ParseGuildPrivacy(guild_.GuildPrivacy)));
    set_guildId(guild_.Id);
    set_level(guild_.Level());
    set_currentAvatarUrl(guild_.AvatarUrl);
    set_selectedEmblem({});
    set_selectedImage({});
    set_hasPicture(true);
  }
}

void GuildCreationPopup::PickPrivacy(int privacy) {
  if (privacy < int(GuildPrivacy::Public) || privacy > int(GuildPrivacy::Closed)) return;
  set_guildPrivacy(privacy);
}

void GuildCreationPopup::CloseButton() { BackManager::Back(); }

void GuildCreationPopup::SelectImage() {
  // The picker names what is chosen; most choices are the built-in emblems, which upload nothing.
  GenericPopUp::SelectImagePopUp()
      .SetTitle(Translation::Get("Guild-Emblem-Title"))
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Guild-Emblem-Choose"),
                Bind([this](const QImage& image, const QString& path) { SetImage(image, path); }))
      .Show(/*isGuild=*/true);
}

void GuildCreationPopup::SetImage(const QImage& image, const QString& path) {
  imageSelected_ = true;
  set_currentAvatarUrl({});
  image_ = image;
  path_ = path;
  // A null image is the sign for a built-in emblem, and `UploadImage` tells the two apart the same
  // way. Setting one picture clears the other, so that only one is shown. An index outside the
  // list gives the default emblem.
  if (image.isNull()) {
    const QStringList& emblems = DefaultAvatarPicker::DefaultGuildAvatars();
    set_selectedEmblem(emblems.value(SelectedGuildAvatar(), FeedbackManager::DefaultGuilfAvatar));
    set_selectedImage({});
  } else {
    set_selectedEmblem({});
    set_selectedImage(image);
  }
  set_hasPicture(true);
}

bool GuildCreationPopup::NamesPass(bool asFailure) {
  const QString name = nameInputField()->text().trimmed();
  // Spaces around the name don't count: "  ab " has two characters left and is refused, while
  // "abc" passes. The description has no least length.
  if (name.size() < kShortestName) {
    Refuse("Short-or-Empty", nameInputField(), asFailure);
    return false;
  }
  if (ProfanityFilter::ContainsProfanity(name)) {
    Refuse("Profanity-Found", nameInputField(), asFailure);
    return false;
  }
  if (ProfanityFilter::ContainsProfanity(descriptionInputField()->text().trimmed())) {
    Refuse("Profanity-Found", descriptionInputField(), asFailure);
    return false;
  }
  return true;
}

void GuildCreationPopup::CreateButton() {
  if (pictureOwed_) {
    // The guild stands, paid for; asking to found it again would only be refused.
    GenericPopUp::ShowLoading(0.85);
    UploadImage(image_, path_);
    return;
  }
  if (!NamesPass(false)) return;
  if (!imageSelected_) {
    Tell("Select-Image-Message");
    return;
  }
  // Gems equal to the price suffice: at a price of 500, 500 gems pass and 499 open the panel. With
  // no catalogue the price is unknown, and founding stops here too.
  if (!Catalogue::Current || PelmoraPlayer::Stats().Gems < Catalogue::Current->GuildData.Price) {
    OutOfGoldPanel::Show(Item::CurrencyTypes::Gem);
    return;
  }
  // Must be up before the statistics name the new guild. By then `SetMyGuildData` may have filled
  // the profile, and this flag is what still makes `GuildManager` subscribe while the members are
  // missing. A refused call takes it down again.
  GuildManager::IsCreateGuildButtonClick = true;
  GenericPopUp::ShowLoading(0.85);
  PelmoraCloudMethods::CreateGuild(
      nameInputField()->text().trimmed(), descriptionInputField()->text(),
      NameOf(GuildPrivacy(guildPrivacy())),
      Bind([this](const GuildProfileData& guild) { Created(guild); }), Bind([] {
        GenericPopUp::HideLoading();
        GuildManager::IsCreateGuildButtonClick = false;
      }));
}

void GuildCreationPopup::Created(const GuildProfileData& guild) {
  guild_ = guild;
  // The order matters: `UpdateGuildAvatar` fails at once while the manager has no guild, and
  // `UploadImage` needs the new id and avatar from `guild_`. The picture is owed from here on, so
  // after a failure `CreateButton` retries the upload alone.
  GuildManager::Instance()->SetMyGuildData(guild);
  GuildChanged.Raise(guild);
  pictureOwed_ = true;
  UploadImage(image_, path_);
}

void GuildCreationPopup::UpdateButton() {
  if (!NamesPass(true)) return;
  const QString name = nameInputField()->text();
  const QString description = descriptionInputField()->text();
  const QString privacy = NameOf(GuildPrivacy(guildPrivacy()));
  // A chosen picture counts as a change by itself. It also stays chosen after a failed upload, so
  // pressing again with the same texts still leads to another try.
  if (!imageSelected_ && name == guild_.Name && description == guild_.Description &&
      privacy == guild_.GuildPrivacy) {
    Tell("Nothing-Change");
    return;
  }
  GenericPopUp::ShowLoading(0.85);
  // The flag says that the description is empty on purpose, as an empty text by itself leaves a
  // field unchanged. The empty avatar keeps the picture until `StoreAvatar`.
  PelmoraCloudMethods::UpdateGuildData(
      PelmoraPlayer::Stats().GuildId, name, description.isEmpty(), description, privacy, {},
      Bind([this](const GuildProfileData& guild) { Updated(guild); }),
      Bind([] { GenericPopUp::HideLoading(); }));
}

void GuildCreationPopup::Updated(const GuildProfileData& guild) {
  guild_ = guild;
  GuildChanged.Raise(guild);
  if (imageSelected_) {
    UploadImage(image_, path_);
    return;
  }
  GenericPopUp::HideLoading();
  BackManager::Back();
}

// The parts are kind, picture and revision: 1 for a built-in emblem or 0 for a photo, then the
// emblem's number, then a count that rises with each change. No picture and emblem 12 give
// "1#12#000"; "1#012#004" and emblem 7 give "1#007#005"; a photo after that gives "0#007#006", as
// it keeps the middle part.
QString GuildCreationPopup::NextAvatarString(const QString& current, bool builtIn, int index) {
  if (HasNoPicture(current)) {
    return QString("%1#%2#000").arg(builtIn ? 1 : 0).arg(index);
  }
  const QStringList parts = current.split('#');
  bool readable = false;
  const int revision = parts.last().toInt(&readable);
  // A string that counts no revision starts its count again.
  const int next = readable ? revision + 1 : 1;
  const QString picture = builtIn ? QString::number(index).rightJustified(3, '0')
                                  : parts.value(1, QString::number(index));
  return QString("%1#%2#%3").arg(builtIn ? 1 : 0).arg(picture).arg(next, 3, 10, QChar('0'));
}

void GuildCreationPopup::UploadImage(const QImage& image, const QString& path) {
  DebugLogger.Log("Submit, path= " + path);
  const bool builtIn = image.isNull();
  const int index = SelectedGuildAvatar();
  // Worked out before the upload but stored only after it succeeds, so a failed upload leaves the
  // guild's avatar string as it was.
  const QString avatar = NextAvatarString(guild_.AvatarUrl, builtIn, index);
  if (builtIn) {
    const QStringList& emblems = DefaultAvatarPicker::DefaultGuildAvatars();
    set_selectedEmblem(emblems.value(index, FeedbackManager::DefaultGuilfAvatar));
    After(kBuiltInPause, [this, avatar] { StoreAvatar(avatar); });
    return;
  }
  FirebaseStorageClient::UploadGuildImage(
      guild_.Id + ".jpg", image, Bind([this, avatar](const QString& stored) {
        DebugLogger.Log("PickImage:upload success url =" + stored);
        StoreAvatar(avatar);
      }),
      Bind([this] {
        DebugLogger.Log("PickImage: Failed upload");
        PictureFailed();
      }));
}

void GuildCreationPopup::StoreAvatar(const QString& avatarString) {
  // When the success callback runs, the manager has already lowered the veil and stepped back.
  // Taking over its record gives the next change the new revision to count from.
  GuildManager::Instance()->UpdateGuildAvatar(
      avatarString, Bind([this] {
        if (const auto mine = GuildManager::Instance()->MyGuildData()) guild_ = *mine;
        pictureOwed_ = false;
        GuildChanged.Raise(guild_);
      }),
      Bind([this] { PictureFailed(); }));
}

// A failed upload comes here without passing through `UpdateGuildAvatar`, so the veil has to be
// lowered here. The form stays open for another try.
void GuildCreationPopup::PictureFailed() {
  GenericPopUp::HideLoading();
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}
