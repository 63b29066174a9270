#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "base/social/player_mini_profile.h"
#include "engine/json.h"
#include "framework/library/j_date_time.h"

// One discussion thread of the threads chat, as the thread list stores it: an array of eleven
// places, each a text, a number or a flag.
struct ChatThread {
  QString Id;  // Its key in the list.
  // What a new list is matched against the rows by.
  int NumericId = -1;
  QString Title;
  JDateTime DateCreated;
  // Listed first, in a row style of their own.
  bool Pinned = false;
  bool InputEnabled = true;
  bool LimitedUsersOnly = false;
  QString CreatorId;
  // Grows with each post: a value above the one shown means the row's last message is old.
  int MessageCounter = -1;
  QString LastMessage;
  QString LastSenderId;
  QString LastSenderAvatar;

  // None for a record that lacks a place or whose place does not convert.
  static std::optional<ChatThread> FromRecord(const QString& id, const Json& record);
};

// One post of a thread, stored as [text, [UserId, DisplayName, AvatarUrl, Bubble, FontColor],
// time]; the sender may also be a text that holds that array.
struct ThreadMessage {
  QString MessageId;
  QString Message;
  UserInfo SenderInfo;
  JDateTime DateCreated;
  int Bubble = 0;
  int FontColor = 0;
  RECORD(ThreadMessage, MessageId, Message, SenderInfo, DateCreated, Bubble, FontColor)

  static std::optional<ThreadMessage> FromRecord(const QString& id, const Json& record);
};

// A batch of messages read together, in the order of their ids.
struct FetchThreadMessagesResponse {
  std::vector<ThreadMessage> Messages;
};

// How the server says a request went, beside the reply's status.
namespace RequestStatus {
inline constexpr int Successful = 0, Failed = 1, Unauthorized = 2;
// "Failed", "Unauthorized", or the number itself.
QString Name(int status);
}  // namespace RequestStatus

struct CreateNewThreadResponse {
  QString ThreadId;
  JDateTime DateCreated;
  int Status = RequestStatus::Successful;
  RECORD(CreateNewThreadResponse, ThreadId, DateCreated, Status)
};

struct AddNewMessageResponse {
  ThreadMessage Message;
  int Status = RequestStatus::Successful;
  RECORD(AddNewMessageResponse, Message, Status)
};

// The messages of one thread that the player reported, which this device no longer shows. An
// entry lasts a day from its creation.
struct ThreadReportingInfo {
  QString ThreadId;
  JDateTime TimeCreated;
  std::vector<QString> HiddenMessagesIds;
  RECORD(ThreadReportingInfo, ThreadId, TimeCreated, HiddenMessagesIds)
};

struct ThreadReporting {
  static constexpr auto kSetting = "ReportedThreads";
  static constexpr qint64 kLastsMs = 86'400'000;

  std::vector<ThreadReportingInfo> ReportedThreads;
  RECORD(ThreadReporting, ReportedThreads)

  // A stored list that cannot be read counts as empty. Load writes nothing back.
  void Load();
  void Save() const;
  // Drops, in memory, the entries a day old or older.
  void CleanUp();
  const ThreadReportingInfo* Find(const QString& threadId) const;
  // Into the thread's entry, which is made with `timeCreated` if there is none.
  void Add(const QString& threadId, JDateTime timeCreated, const QString& messageId);
};
