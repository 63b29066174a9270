/*
 * Turns an avatar string, a user id and a given image into the picture, frame, gems and crown that
 * the view shows. A change of an input runs ShowPicture, ShowFrame or both, and either can end in
 * a request that is answered later. Each path numbers its requests, so an answer overtaken by a
 * newer request is dropped. Season pass lookups go through a map that all instances share, where
 * callers asking about one player wait for a single read.
 */
#include "account/avatar/profile_picture_manager.h"

#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/social/avatar_string.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"
#include "game/match_statics.h"

using Self = ProfilePictureManager;

void ProfilePictureManager::componentComplete() {
  // Connecting only now keeps the first assignment of each input from starting a fetch of its own;
  // the two direct calls below cover the initial values.
  for (const auto changed : {&Self::avatarUrlChanged, &Self::userIdChanged, &Self::imageChanged}) {
    connect(this, changed, this, &Self::ShowPicture);
  }
  for (const auto changed : {&Self::avatarUrlChanged, &Self::userIdChanged, &Self::showingChanged,
                             &Self::hasSeasonPassChanged, &Self::looksUpSeasonPassChanged}) {
    connect(this, changed, this, &Self::ShowFrame);
  }
  ShowPicture();
  ShowFrame();
}

void ProfilePictureManager::ShowPicture() {
  const AvatarString avatar(avatarUrl());
  // Raised before the early return, so that a switch to a built-in avatar also discards a photo
  // still on its way.
  const int request = ++picture_request_;
  set_builtInPicture(avatar.BuiltInAvatar());
  // The given image, null or not, replaces the former photo at once; one that is not null sets
  // hasPhoto and so prevents the fetch below.
  SetPicture(image());
  if (hasPhoto() || !avatar.IsUploaded() || userId().isEmpty()) return;
  // A row of a list, a leaderboard's among them, keeps a picture only while it shows its player.
  const auto arrived = [this, request](const QImage& photo, const QString& user) {
    if (request == picture_request_ && user == userId()) SetPicture(photo);
  };
  PelmoraCloudMethods::GetUserAvatarWithUser(
      avatarUrl(), userId(), {this, arrived},
      {this, [this, request] {
         if (request != picture_request_ || !reportsFailure()) return;
         FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                  Translation::Get("General-Error-Occurred-Title"));
       }});
}

void ProfilePictureManager::SetPicture(const QImage& picture) {
  set_profilePicture(picture);
  set_hasPhoto(!picture.isNull());
}

void ProfilePictureManager::ShowFrame() {
  // The empty user also spares a hidden widget the season pass read during a match; showingChanged
  // runs this again once it appears.
  if (!showing() && MatchStatics::InGame()) return SetBorder(0, 0, {}, false);
  const AvatarString avatar(avatarUrl());
  SetBorder(avatar.FrameIndex(), avatar.FrameLevel(), looksUpSeasonPass() ? userId() : QString(),
            hasSeasonPass());
}

void ProfilePictureManager::SetBorder(int frameIndex, int frameLevel, const QString& user,
                                      bool seasonPass) {
  const auto& frames = Unlockables::Shipped().Frames;
  // Frame 0 stands in for an index out of range, so the shipped list must hold at least one frame.
  if (frameIndex < 0 || frameIndex >= std::ssize(frames)) frameIndex = 0;
  const Frame& frame = frames[frameIndex];
  // With a MaxLevel of 3, a level of 5 shows 3 gems and a level of -1 none. The holder needs at
  // least MaxLevel entries for the range below.
  const int shownGems = frame.HasLevels() ? std::clamp(frameLevel, 0, frame.MaxLevel()) : 0;
  set_border(frame.frame);
  set_plain(frameIndex == 0);
  set_gems({frame.frameGemsHolder.begin(), frame.frameGemsHolder.begin() + shownGems});
  set_crowned(seasonPass);

  // Counted even without a user, or a read for the earlier player could still change this crown.
  const int request = ++crown_request_;
  if (user.isEmpty()) return;
  GetSeasonPassState(user, {this, [this, request](bool holds) {
                              if (request == crown_request_) set_crowned(holds);
                            }});
}

void ProfilePictureManager::GetSeasonPassState(const QString& user, BooleanCallback callback) {
  const auto* season = Catalogue::Current ? Catalogue::Current->ActiveSeasonPass() : nullptr;
  if (!season) return callback(false);
  auto& waiting = getSeasonPassState[user];
  waiting.push_back(callback);
  // Only the first caller starts a read: if three ask before the answer, the second and third just
  // join the list.
  if (waiting.size() > 1) return;

  // The season's id is copied now, so the answer does not depend on the catalogue still being the
  // same when it arrives.
  const auto onRead = [user, seasonId = season->Id](const std::optional<QStringList>& passes) {
    InvokeSeasonPassStateCallbacks(user, passes && passes->contains(seasonId));
  };
  const auto onFailed = [user](const QString& error) {
    qCWarning(GameLog).noquote() << Format(
        "[ProfilePictureManager]::GetSeasonPassState : Error on userId: {0}, error = {1}", user,
        error);
    InvokeSeasonPassStateCallbacks(user, false);
  };
  // Bound to AppOwner() and not to the widget that asked first, since other widgets may be waiting
  // for the same read.
  FirebaseDatabaseClient::GetDataFromLocation<QStringList>(
      {"Users-V2/" + user + "/ProfileStats/PurchasedSeasonPasses"}, {AppOwner(), onRead},
      {AppOwner(), onFailed});
}

void ProfilePictureManager::InvokeSeasonPassStateCallbacks(const QString& user, bool result) {
  // The list leaves the map before the callbacks run, so one that asks again starts a new read
  // instead of growing the list being walked.
  const auto waiting = getSeasonPassState.extract(user);
  if (!waiting) return;
  for (const BooleanCallback& callback : waiting.mapped()) callback(result);
}
