#pragma once

#include <QString>
#include <vector>

#include "framework/library/j_date_time.h"

// One message of the public chat or of a guild's.
struct NewThreadMessage {
  QString MessageId;
  QString Message;
  QString UserId;
  QString AvatarUrl;
  QString DisplayName;
  JDateTime DateCreated;
  int Bubble = 0;  // These two index the sender's cosmetics.
  int FontColor = 0;
  RECORD(NewThreadMessage, MessageId, Message, UserId, AvatarUrl, DisplayName, DateCreated, Bubble,
         FontColor)
};

// One page of a chat's history, oldest message first.
struct NewFetchThreadMessagesResponse {
  std::vector<NewThreadMessage> Messages;
  QString NextPageKey;
  RECORD(NewFetchThreadMessagesResponse, Messages, NextPageKey)
};
