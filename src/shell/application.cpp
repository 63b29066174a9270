/*
 * Builds the app around one Stage and starts it in two steps. The constructor settles the server
 * address, which cloud, rooms and voice share, before it sets up voice, the scenes and the
 * persistent objects. Open shows the stage, and its first finished frame runs Launch and then
 * creates the live loop.
 */
#include "shell/application.h"

#include <atomic>
#include <thread>

#include "backend/firebase_manager.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/voice/voice_probe.h"
#include "engine/world.h"
#include "framework/library/game_version.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/profanity/profanity_filter.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/rooms/room_client.h"
#include "kits/voice/desktop_voice_kit.h"
#include "menu/start_up/deep_link_manager.h"
#include "shell/live_loop.h"
#include "shell/local_server.h"
#include "shell/scene_builders.h"
#include "social/voice/vivox_manager.h"
#include "store/churn/churn_panel.h"

namespace {

// A voice that speaks on a loop, 20 ms at a time, as a microphone hands them over.
class SpokenSampleCapture : public voice::CaptureSource {
 public:
  ~SpokenSampleCapture() override { Stop(); }
  bool Start(std::function<void(std::span<const float>)> take) override {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier capture is
    // stopped first.
    Stop();
    // Set before the thread exists, or its loop could read false and end at once.
    running_ = true;
    thread_ = std::thread([this, take = std::move(take)] {
      const std::vector<float> voice = voice::probe::SpokenVoice(6);
      auto next = std::chrono::steady_clock::now();
      for (size_t at = 0; running_; at = (at + voice::kFrameSamples) % voice.size()) {
        // Runs on the capture thread. The slice is cut at the end of the sample: with 2400 samples
        // and frames of 960, the third would have 480.
        take(std::span(voice).subspan(at,
                                      std::min<size_t>(voice::kFrameSamples, voice.size() - at)));
        // Counted from the previous deadline, not from now, so the time spent in take does not add
        // up to a drift.
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
      }
    });
    return true;
  }
  void Stop() override {
    running_ = false;
    // Waits for the frame in progress, so take must not call Stop: the thread would be joining
    // itself.
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::atomic<bool> running_ = false;
  std::thread thread_;
};

std::unique_ptr<voice::CaptureSource> SpokenSample() {
  return std::make_unique<SpokenSampleCapture>();
}

}  // namespace

Application::Application(const Options& options) : stage_(options.size.value_or(kPhoneSize)) {
  stage_.setTitle("Pelmora");
  if (options.server.isEmpty()) local_server_ = std::make_unique<LocalServer>();
  const QUrl address = local_server_ ? QUrl(local_server()->Address().c_str()) : options.server;
  CloudApp::Instance()->SetServer(address);
  RoomClient::DefaultServer = address;
  // The voice socket is opened with the player's own id token.
  voice_kit_ = std::make_unique<DesktopVoiceKit>(
      address,
      [](KitCallback<QString> done) {
        CloudApp::Instance()->auth->FetchToken(false, std::move(done));
      },
      options.voice_sample ? DesktopVoiceKit::CaptureMaker(&SpokenSample)
                           : DesktopVoiceKit::CaptureMaker(&voice::DeviceMicrophone));
  // Only a plain pointer is handed over; voice_kit_ remains the owner.
  VoiceKit::Install(voice_kit_.get());
  FirebaseManager::SetUpVoice = &Pelmora::Voice::VivoxManager::SetEvents;

  Scenes::Define(SceneId::SignIn, BuildSignInScene);
  Scenes::Define(SceneId::Main, BuildMenuScene);
  Scenes::Define(SceneId::Match, BuildMatchScene);
  BuildPersistentObjects(*World::Persistent());
  if (!options.link.isEmpty()) DeepLinkManager::Instance()->Handle(options.link);
}

// Members are destroyed after this body, so whatever quitting sets off still finds the local
// server and the voice kit.
Application::~Application() { Device::Get().Quit(); }

server::Server* Application::local_server() {
  return local_server_ ? &local_server_->server() : nullptr;
}

void Application::Open() {
  // Connected before show, so that the first frame is not missed. Queued and single-shot, Launch
  // runs once, from the event loop and not inside the signal.
  QObject::connect(
      &stage_, &Stage::frameSwapped, &stage_,
      [this] {
        Launch();
        live_loop_ = std::make_unique<LiveLoop>();
      },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  stage_.show();
}

void Application::Launch() {
  ProfanityFilter::Reload();
  VL_GameVersion::Initialize();
  NewGenericRewardsPanel::Instance();
  ChurnPanel::Instance();
  OverScenesElement::Instance()->PlayStartAnimation();
  Scenes::Load(SceneId::SignIn);
}
