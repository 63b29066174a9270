#include <QPainter>

#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/profile/local_player.h"
#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/default_avatar_picker.h"
#include "social/profile/full_profile_picture.h"
#include "social/profile/profile_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// Sami's own profile, opened from the home screen's card, while a season runs.
ProfilePanel* OpenProfile(Pilot& pilot, const std::function<void()>& prepare = {}) {
  UseSeededMenu(7);
  PelmoraPlayer::Stats().ItemsCount = 23;
  PelmoraPlayer::Stats().Friends = 4;
  PelmoraPlayer::Stats().MaxCoinsCollected = 184'250;
  PelmoraPlayer::Stats().AllTimeCoinsCollected = 2'315'900;
  PelmoraPlayer::Stats().AllTimeSpent = 1'904'000;
  if (prepare) prepare();
  LoadMenu(pilot);
  pilot.WaitAndTap("ProfileButton");
  auto* profile = LevelTwoParent::Get<ProfilePanel>();
  pilot.Until([profile] { return profile->IsShowing() && profile->loaded(); }, "the profile");
  return profile;
}

}  // namespace

GALLERY(Profile) { OpenProfile(pilot); }

// A 60-letter name, a bio of the full 120 letters in Arabic, and the season pass with its crown.
GALLERY(ProfileLongNamePremium) {
  OpenProfile(pilot, [] {
    PelmoraPlayer::MiniProfile().DisplayName = QString("Abdulrahman ").repeated(5).left(60);
    PelmoraPlayer::MiniProfile().BioStatus =
        QString("أحب اللعب مع أصدقائي في المساء، ").repeated(4).left(120);
    PelmoraPlayer::Stats().PurchasedSeasonPasses = {Catalogue::Current->SeasonPasses[0].Id};
  });
}

// No bio and no match played yet.
GALLERY(ProfileEmpty) {
  OpenProfile(pilot, [] {
    PelmoraPlayer::MiniProfile().BioStatus = "   ";
    PelmoraPlayer::Stats().Games = 0;
    PelmoraPlayer::Stats().Wins = 0;
    PelmoraPlayer::Stats().Kills = 0;
  });
}

// A name and bio that look like markup are shown as typed.
GALLERY(ProfileMarkupName) {
  OpenProfile(pilot, [] {
    PelmoraPlayer::MiniProfile().DisplayName = "<b>Sami</b> <color=#ff0000>";
    PelmoraPlayer::MiniProfile().BioStatus = "<size=60>big</size> & <br> small";
  });
}

GALLERY(ProfileLoading) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  LocalPlayer::Install(nullptr);
  ProfilePanel::Open();
  pilot.Advance(1);
}

GALLERY(ProfileNameLimit) {
  OpenProfile(pilot, [] { PelmoraPlayer::Stats().DisplayNameChanges = 0; });
  pilot.WaitAndTap("ChangeNameButton");
  pilot.Advance(1);
}

GALLERY(ProfileNamePopup) {
  OpenProfile(pilot);
  pilot.WaitAndTap("ChangeNameButton");
  pilot.Advance(1);
}

GALLERY(ProfileBioPopup) {
  OpenProfile(pilot);
  pilot.WaitAndTap("ChangeCaptionButton");
  pilot.Advance(1);
}

GALLERY(ProfileAvatarPopup) {
  OpenProfile(pilot);
  pilot.WaitAndTap("ChangeAvatarButton");
  pilot.Advance(1);
}

GALLERY(ProfileIdShared) {
  OpenProfile(pilot);
  pilot.WaitAndTap("SharePlayerId");
  pilot.Advance(0.3);
  Gallery::ShootAtOnce();
}

// The viewer of another player's picture, as the player's popup opens it.
GALLERY(ProfileFullPicture) {
  OpenProfile(pilot);
  auto* viewer = World::Scene()->Add<FullProfilePicture>();
  viewer->SetBuiltInPicture(DefaultAvatarPicker::DefaultAvatars().value(5));
  viewer->Show();
  pilot.Advance(0.5);
}

GALLERY(ProfileFullPicturePhoto) {
  OpenProfile(pilot);
  // A photo wider than it is tall, as a camera takes one: the player against an evening sky.
  QImage photo(640, 480, QImage::Format_RGB32);
  QPainter painter(&photo);
  QLinearGradient sky(0, 0, 0, 480);
  sky.setColorAt(0, QColor("#f2a72b"));
  sky.setColorAt(0.55, QColor("#e0456a"));
  sky.setColorAt(1, QColor("#4a1640"));
  painter.fillRect(photo.rect(), sky);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(150, 60, 420, 420), QImage(Content::Path("art/avatars/3.png")));
  painter.end();
  auto* viewer = World::Scene()->Add<FullProfilePicture>();
  viewer->SetPicture(photo);
  viewer->Show();
  pilot.Advance(0.5);
}
