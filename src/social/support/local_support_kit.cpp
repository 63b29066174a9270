/*
 * Answers the support calls inside the game itself: the two Show calls open panels, and the unread
 * count is a cached number refreshed by a cloud call. Install, ShowFAQs and ShowConversation
 * overwrite one stored configuration, so the last call wins.
 */
#include "social/support/local_support_kit.h"

#include "cloud/calls/cloud_call.h"
#include "engine/json.h"
#include "framework/panels/level_parents.h"
#include "social/support/help_centre_panel.h"
#include "social/support/support_conversation_panel.h"

void LocalSupportKit::Install(const QString&, const QString&, const QVariantMap& configuration) {
  lastConfiguration = configuration;
}

bool LocalSupportKit::Login(const QVariantMap& player) {
  user = player;
  // The player is stored either way; a missing or empty userId only makes the answer false.
  return !player.value("userId").toString().isEmpty();
}

void LocalSupportKit::RequestUnreadMessageCount(bool fromServer) {
  // The cached count answers at once, without a cloud call; it starts at 0.
  if (!fromServer) return Raise("receivedUnreadMessageCount", {{"count", lastCount_}});
  CloudCall::FunctionCallSetup("GetUnreadSupportCount")
      .OnReply(200, "",
               [this](const CloudCall::Reply& reply) {
                 const std::optional<Json> json = ParseJson(reply.body);
                 if (!json || !json->is_object() || !(*json)["count"].is_number_integer()) return;
                 lastCount_ = (*json)["count"].get<qint64>();
                 Raise("receivedUnreadMessageCount", {{"count", lastCount_}});
               })
      .Fail({})
      .Send();
}

void LocalSupportKit::ShowFAQs(const QVariantMap& configuration) {
  lastConfiguration = configuration;
  LevelThreeParent::Get<HelpCentrePanel>()->Show();
}

void LocalSupportKit::ShowConversation(const QVariantMap& configuration) {
  lastConfiguration = configuration;
  // The panel marks the answers read when it opens, so the cached count is cleared without asking
  // the server.
  lastCount_ = 0;
  LevelThreeParent::Get<SupportConversationPanel>()->Show();
}
