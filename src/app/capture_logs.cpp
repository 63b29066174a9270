/*
 * Keeps the log handler alive as long as the component, and uploads the logs of this run and the
 * one before. The key combination and the finger gesture both lead to SendAsked, which calls
 * TryUploadLogs and tells the player of a success. An upload needs an instance and a signed-in
 * user, and otherwise reports false at once.
 */
#include "app/capture_logs.h"

#include "backend/firebase_manager.h"
#include "backend/firebase_storage_client.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/main_queue.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "kits/cloud/auth_kit.h"

namespace {

constexpr QKeyCombination kGesture(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_L);

}  // namespace

void CaptureLogs::OnCreate() {
  // Comes before the handler is made, so that its first lines are not stamped with the zero that
  // the log's clock starts from.
  FileLogHandler::SetTime(Clock::UnixMs());
  // Lines logged within one frame share the time at which the frame before it ended.
  Engine::FrameEnded.Subscribe(this, [] { FileLogHandler::SetTime(Clock::UnixMs()); });
  handler_.emplace();
  // Queued behind the read of the version file, which holds the build number.
  VL_GameVersion::Initialize();
  MainQueue::Post(this, [] {
    qCInfo(GameLog).noquote() << VL_GameVersion::Version().GetFormattedPackageVersion();
  });
  Device::KeyPressed.Subscribe(this, [this](QKeyCombination key) { OnKey(key); });
  Device::FingersChanged.Subscribe(this, [this](const std::vector<TouchPoint>& fingers) {
    fingerTapGesture_.Update(fingers, Clock::Time(), [this] { SendAsked(); });
  });
}

void CaptureLogs::OnKey(QKeyCombination key) {
  // Drops presses that follow the last accepted one too closely, as when the keys are held. A
  // dropped press does not restart the wait.
  if (key != kGesture ||
      Clock::Time() - lastGestureTime_ <= fingerTapGesture_.gestureDetectionTimeout)
    return;
  lastGestureTime_ = Clock::Time();
  qCInfo(GameLog) << "[MultiFingerTapGesture] 4-finger tap detected.";
  SendAsked();
}

void CaptureLogs::SendAsked() {
  TryUploadLogs(
      "player", Bind([](bool sent) {
        // A failed upload shows the player nothing.
        if (sent) FeedbackManager::Instance()->ShowSimpleInfoMessage(Translation::Get("Logs-Sent"));
      }));
}

void CaptureLogs::TryUploadLogs(const QString& name, BooleanCallback onComplete) {
  CaptureLogs* capture = Instance();
  if (!capture) return onComplete(false);
  // The storage keeps logs only in a signed-in player's own folder, within its quota.
  const auto user = FirebaseManager::CurrentUser();
  if (!user) return onComplete(false);
  const QString location = "PlayersLogs/" + user->uid + '/' + name;
  // Its outcome is not reported, since a first run has no previous file to send.
  FirebaseStorageClient::PutFileAtLocation(location + ".prev.log",
                                           FileLogHandler::GetPrevLogFilePath(), {}, {}, true);
  FirebaseStorageClient::PutFileAtLocation(
      location + ".log", FileLogHandler::GetLogFilePath(),
      capture->Bind([onComplete](const QString&) { onComplete(true); }),
      capture->Bind([onComplete] { onComplete(false); }), true);
}
