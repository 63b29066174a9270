#include "social/chat/chat_threads.h"

#include "account/player/pelmora_player.h"
#include "app/item_selection.h"
#include "cloud/calls/cloud_call.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "game/looks/unlockables.h"

namespace NewThreadReporting {

namespace {

NewThreadReportingInfo Stored() {
  if (!StoredSettings::HasKey(kSetting)) return {};
  return FromJsonText<NewThreadReportingInfo>(StoredSettings::GetString(kSetting))
      .value_or(NewThreadReportingInfo{});
}

}  // namespace

void Add(const QString& messageId) {
  NewThreadReportingInfo reported = Stored();
  reported.ThreadIds.push_back(messageId);
  StoredSettings::SetString(kSetting, ToJsonText(reported));
}

bool IsReported(const QString& messageId) {
  const NewThreadReportingInfo reported = Stored();
  return std::ranges::find(reported.ThreadIds, messageId) != reported.ThreadIds.end();
}

}  // namespace NewThreadReporting

namespace NewChatThreadsMan {

namespace {

const CloudCall::Wording kWording = {
    .prefix = "",
    .otherStatus =
        "[AddMessageToThread]: An error occurred while adding a new message to thread, error: {0}",
    .error = "An error occurred while sending a 'Add Chat Message' request, error: {0}"};

}  // namespace

void AddMessageToThread(const QString& threadId, const QString& message, VoidCallback onComplete,
                        IntegerCallback onFailed) {
  const UserMiniProfile& me = PelmoraPlayer::MiniProfile();
  CloudCall("AddThreadMessage_V3")
      .Worded(kWording)
      .Timeout(60)
      .Field("threadId", threadId)
      .Field("message", message)
      .Field("AvatarUrl", me.AvatarUrl)
      .Field("DisplayName", me.DisplayName)
      .Field("bubbleIndex", ChatLooks::EquippedBubble())
      .Field("fontColorIndex", ChatLooks::EquippedFontColor())
      .GameVersion()
      .On(200, "[AddMessageToThread]: A new message added to thread successfully",
          [onComplete] { onComplete(); })
      .FailWithStatus(onFailed, 0)
      .Send();
}

}  // namespace NewChatThreadsMan

namespace ChatLooks {

int Checked(int index, int count) { return index >= 0 && index < count ? index : 0; }

namespace {

template <class Kind>
int EquippedIndex() {
  const Kind* look =
      Unlockables::Shipped().Find<Kind>(ItemSelection::Current().Equipped(Kind::kKind));
  return look ? look->index : 0;
}

}  // namespace

int EquippedBubble() { return EquippedIndex<BubbleStats>(); }
int EquippedFontColor() { return EquippedIndex<FontColorStats>(); }

}  // namespace ChatLooks

void ThreadReporting::Load() {
  const QString text = StoredSettings::GetString(kSetting, "");
  ReportedThreads.clear();
  if (text.isEmpty()) return;
  if (auto read = FromJsonText<ThreadReporting>(text)) ReportedThreads = read->ReportedThreads;
  CleanUp(JDateTime::NowTimestamp().value);
}

void ThreadReporting::Save() const { StoredSettings::SetString(kSetting, ToJsonText(*this)); }

void ThreadReporting::CleanUp(qint64 nowMs) {
  std::erase_if(ReportedThreads, [nowMs](const ThreadReportingInfo& entry) {
    return nowMs >= entry.TimeCreated.value + kKeptFor;
  });
}
