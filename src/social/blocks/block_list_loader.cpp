/*
 * Turns the database text of the player's block list into a map and puts it into the loaded
 * profile. FetchBlockList checks the sign-in, asks for the node and hands the answer to Read; a
 * parsed map is stored, then announced, then reported to the caller. Failures go through one
 * lambda that logs the reason and reports false, leaving the profile as it was.
 */
#include "social/blocks/block_list_loader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "framework/library/vl_debug_logger.h"
#include "social/friends/friend_list_manager.h"
#include "social/social_post.h"

std::optional<BlockListLoader::BlockMap> BlockListLoader::Read(const QString& text,
                                                               QString* error) {
  const QString trimmed = text.trimmed();
  // An absent list is a success with zero pairs, so the loaded list is then emptied rather than
  // kept.
  if (trimmed.isEmpty() || trimmed == "null") return BlockMap{};
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &parse);
  if (parse.error != QJsonParseError::NoError || !document.isObject()) {
    if (error) *error = "the block list is not an object";
    return std::nullopt;
  }
  BlockMap pairs;
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (!it.value().isString()) {
      if (error) *error = "the name blocked under " + it.key() + " is not a text";
      // One bad entry rejects the whole list, since a partial map would replace the loaded one and
      // drop blocked players from it.
      return std::nullopt;
    }
    pairs.emplace(it.key(), it.value().toString());
  }
  return pairs;
}

void BlockListLoader::FetchBlockList(BooleanCallback onDone) {
  const auto failed = [onDone](const QString& why) {
    VlDebugLogger::General().LogError("[FetchBlockList]: Request is faulted." + why);
    onDone(false);
  };
  if (!SocialPost::IsSignedIn()) return failed(" Not signed in.");
  FirebaseDatabaseClient::GetRawDataFromLocation(
      {PelmoraPlayer::LocalPlayerDataPath() + "ProfileData/BlockList"},
      {AppOwner(),
       [onDone, failed](const QString& text) {
         QString error;
         const std::optional<BlockMap> pairs = Read(text, &error);
         if (!pairs) return failed(" " + error);
         VlDebugLogger::General().Log(
             QString("[FetchBlockList]: Data loaded successfully, child count = %1")
                 .arg(pairs->size()));
         // The map goes in before the event, so that whoever hears it reads the new list.
         PelmoraPlayer::LocalPlayer().ProfileData.BlockList = *pairs;
         FriendListManager::NotifyBlockListChanged();
         onDone(true);
       }},
      {AppOwner(), [failed] { failed(""); }});
}
