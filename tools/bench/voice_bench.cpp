#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <random>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/main_queue.h"
#include "engine/voice/opus_codec.h"
#include "engine/voice/voice_probe.h"
#include "kits/rooms/room_client.h"
#include "kits/voice/desktop_voice_kit.h"
#include "server/base/json.h"
#include "server/net/fetch.h"
#include "server/server.h"
#include "shell/live_loop.h"
#include "tools/bench/bench.h"
#include "tools/bench/voice_pipeline.h"

namespace {

using voice::EncodedFrame;
using voice::kFrameSamples;
using voice::kSampleRate;

constexpr double kSpokenSeconds = 20;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A speaker heard by a listener in steps of 20 ms, frames carried, or not, by `carry`.
std::vector<float> Heard(const std::vector<float>& said,
                         const std::function<bool(const EncodedFrame&)>& carry) {
  auto capture = std::make_unique<voice::probe::FedCapture>();
  voice::probe::FedCapture& microphone = *capture;
  Mixer own;
  Mixer mixer;
  voice::VoiceAudio speaker(own, std::move(capture));
  voice::VoiceAudio listener(mixer, nullptr);
  speaker.onFrame = [&](const EncodedFrame& frame) {
    if (carry(frame)) listener.Receive("speaker", frame);
  };
  speaker.SetSending(true);
  std::vector<float> heard(said.size() + kSampleRate / 5);
  for (size_t at = 0; at + kFrameSamples <= heard.size(); at += kFrameSamples) {
    std::vector<float> block(kFrameSamples);
    if (at < said.size())
      std::copy_n(said.begin() + std::ptrdiff_t(at), kFrameSamples, block.begin());
    microphone.Feed(block);
    Engine::Step(0.02);
    mixer.Render(std::span(heard).subspan(at, kFrameSamples), kSampleRate);
  }
  return heard;
}

// Runs the game's loop, its engine frames and the sockets' events, until `done` or `seconds`.
bool RunUntil(const std::function<bool()>& done, double seconds) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    if (waited.elapsed() > seconds * 1000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Engine::Step();
    QThread::msleep(2);
  }
  return true;
}

// One player of the table: a guest with a profile, in the room over its own socket, logged in to
// the voice service with the token pair that the server issued for them.
struct TablePlayer {
  std::string uid, token;
  std::shared_ptr<Room> room;
  Mixer mixer;
  std::unique_ptr<DesktopVoiceKit> voice;
};

// Whether `request` gave an answer within the patience, and it completed.
template <class T>
bool Answered(const std::function<void(KitCallback<T>)>& request) {
  std::optional<KitResult<T>> got;
  QObject owner;
  request({&owner, [&](const KitResult<T>& result) { got = result; }});
  return RunUntil([&] { return got.has_value(); }, 10) && got->Completed();
}

}  // namespace

BENCH(VoiceLoss) {
  const Engine engine;
  const std::vector<float> said = voice::probe::SpokenVoice(kSpokenSeconds);
  constexpr int kLongestDelay = kSampleRate / 5;
  const std::vector<float> clean = Heard(said, [](const EncodedFrame&) { return true; });
  std::mt19937 random(40);
  std::set<uint32_t> lost;
  const std::vector<float> lossy = Heard(said, [&](const EncodedFrame& frame) {
    if (std::uniform_int_distribution(0, 9)(random) != 0) return true;
    lost.insert(frame.sequence);
    return false;
  });
  // What the same losses would leave if each were a gap of silence.
  std::vector<float> gaps = clean;
  const int delay = voice::probe::BestDelay(said, clean, kSampleRate / 2, kLongestDelay);
  for (const uint32_t sequence : lost) {
    const size_t from = size_t(sequence) * kFrameSamples + size_t(delay);
    if (from + kFrameSamples <= gaps.size())
      std::fill_n(gaps.begin() + std::ptrdiff_t(from), kFrameSamples, 0.0f);
  }
  const double clean_likeness = voice::probe::Likeness(said, clean, kLongestDelay);
  const double lossy_likeness = voice::probe::Likeness(said, lossy, kLongestDelay);
  const double gaps_likeness = voice::probe::Likeness(said, gaps, kLongestDelay);
  Bench::AtLeast("voice: heard like said, no frame lost", clean_likeness, 0.85, "");
  Bench::AtLeast("voice: the same with 1 in 10 lost", lossy_likeness, 0.85, "");
  // Rebuilt and guessed frames must win back most of what gaps would lose.
  Bench::AtMost("voice: what the losses cost, as a share of what gaps cost",
                100 * (clean_likeness - lossy_likeness) / (clean_likeness - gaps_likeness), 50,
                "%");
}

BENCH(VoiceProcessorTime) {
  const Engine engine;
  // Three others' speech, encoded beforehand: their devices do that, not this one.
  constexpr int kOthers = 3;
  std::vector<std::vector<EncodedFrame>> others(kOthers);
  for (int other = 0; other < kOthers; ++other) {
    voice::Encoder encoder;
    const std::vector<float> voice = voice::probe::SpokenVoice(kSpokenSeconds, 120 + 40 * other);
    for (size_t at = 0; at + kFrameSamples <= voice.size(); at += kFrameSamples) {
      others[size_t(other)].push_back(
          {uint32_t(at / kFrameSamples),
           encoder.Encode(std::span(voice).subspan(at, kFrameSamples))});
    }
  }
  auto capture = std::make_unique<voice::probe::FedCapture>();
  voice::probe::FedCapture& microphone = *capture;
  Mixer mixer;
  voice::VoiceAudio client(mixer, std::move(capture));
  size_t sent = 0;
  client.onFrame = [&](const EncodedFrame&) { ++sent; };
  client.SetSending(true);
  const std::vector<float> own = voice::probe::SpokenVoice(kSpokenSeconds, 170);
  // As a device asks: 10 ms at a time, at its own rate.
  constexpr int kDeviceRate = 44100;
  std::vector<float> played(kDeviceRate / 100);
  const size_t frames = others[0].size();
  // All on this thread, the engine's frames that hand the sent frames over included.
  const double before = ThreadSeconds();
  for (size_t frame = 0; frame < frames; ++frame) {
    for (const size_t half : {0, 1}) {
      microphone.Feed(
          std::span(own).subspan((2 * frame + half) * kFrameSamples / 2, kFrameSamples / 2));
    }
    for (int other = 0; other < kOthers; ++other) {
      client.Receive("other " + std::to_string(other), others[size_t(other)][frame]);
    }
    mixer.Render(played, kDeviceRate);
    mixer.Render(played, kDeviceRate);
    Engine::Step(0.02);
  }
  const double busy = ThreadSeconds() - before;
  const double seconds = double(frames) * kFrameSamples / kSampleRate;
  Bench::AtMost("voice: a client's work, speaking and hearing three", 100 * busy / seconds, 3,
                "% core");
  if (sent + 2 < frames) Bench::AtLeast("voice: frames sent", double(sent), double(frames), "");
}

BENCH(VoiceLatency) {
  const Engine engine;
  constexpr int kListeners = 3;
  VoicePipeline pipeline(kListeners);
  const std::vector<double> latencies = pipeline.Run(20, [&](const EncodedFrame& frame) {
    for (int listener = 0; listener < kListeners; ++listener) pipeline.Arrive(listener, frame);
  });
  Bench::AtMost("voice: given to the microphone to out of the mixer, in process, 99th percentile",
                latencies.empty() ? 1e9 : Bench::Percentile(latencies, 0.99), 60, "ms");
  // Each listener hears nearly every one of the 66 tones, or the figure above says little.
  Bench::AtLeast("voice: tones heard by three listeners in 20 s", double(latencies.size()),
                 0.9 * 3 * 20 / 0.3, "");
}

// Four players of a friendly room with voice on, one speaking, each with a voice kit of the game
// over its own socket to a server that runs as the local one does, on loopback: a tone given to
// the speaker's microphone seam goes through the speaker's engine frames, the server and each
// listener's socket and jitter buffer, and is timed as it leaves that listener's mixer.
BENCH(VoiceLatencyThroughTheServer) {
  const Engine engine;
  const QTemporaryDir data;
  server::Server running({.dataFolder = data.path().toStdString(), .ownsProcess = true});
  const std::string address = running.Address();
  RoomClient::DefaultServer = QUrl(QString::fromStdString(address));

  voice::probe::FedCapture* microphone = nullptr;
  std::vector<std::unique_ptr<TablePlayer>> table;
  for (int seat = 0; seat < 4; ++seat) {
    auto& player = *table.emplace_back(std::make_unique<TablePlayer>());
    const server::Json session =
        server::Json::parse(server::Fetch(address, "POST", "/auth/guest", "{}").body);
    player.uid = session["user"]["uid"];
    player.token = session["idToken"];
    server::Fetch(address, "PUT", "/db/Users-V2/" + player.uid + ".json?auth=" + player.token,
                  R"({"ProfileStats": {"Coins": 0}, "PlayerInfo": {"PlayerName": "Sami"}})");
  }
  // The host opens the room; the others come in by its id.
  const QString roomId = "voice-bench";
  for (auto& player : table) {
    RoomClient client;
    client.SetAuthToken(QString::fromStdString(player->token));
    std::optional<JoinResult> joined;
    QObject owner;
    const Callback<const JoinResult&> done(&owner,
                                           [&](const JoinResult& result) { joined = result; });
    if (player == table.front()) {
      client.Create("PelmoraRoom",
                    Json{{"OnlineVersion", "3.28.6"},
                         {"LobbyType", 0},
                         {"IsPublic", true},
                         {"IsVoiceActive", true},
                         {"roomId", roomId.toStdString()}},
                    done);
    } else {
      client.JoinById(roomId, Json::object(), done);
    }
    if (!RunUntil([&] { return joined.has_value(); }, 10) || !joined->room) {
      Bench::AtMost("voice through the server: players in the room", 0, 4, "");
      return;
    }
    player->room = joined->room;
    player->room->BeginDelivery();
  }

  // Each logs in with the pair of "GetVivoxToken", under a name that begins with their id.
  for (size_t seat = 0; seat < table.size(); ++seat) {
    TablePlayer& player = *table[seat];
    const server::Response pair =
        server::Fetch(address, "POST", "/functions/GetVivoxToken/",
                      server::Fields{{"token", player.token}}.ToForm(),
                      {{"Content-Type", "application/x-www-form-urlencoded"}});
    const server::Json tokens = server::Json::parse(pair.body, nullptr, false);
    DesktopVoiceKit::CaptureMaker capture = [] { return std::unique_ptr<voice::CaptureSource>(); };
    if (seat == 0) {
      capture = [&microphone] {
        auto fed = std::make_unique<voice::probe::FedCapture>();
        microphone = fed.get();
        return std::unique_ptr<voice::CaptureSource>(std::move(fed));
      };
    }
    player.voice = std::make_unique<DesktopVoiceKit>(
        QUrl(QString::fromStdString(address)),
        [token = QString::fromStdString(player.token)](KitCallback<QString> done) {
          MainQueue::Answer(done, KitResult<QString>{token});
        },
        capture, &player.mixer);
    DesktopVoiceKit& kit = *player.voice;
    kit.AcceptTokens(QString::fromStdString(tokens.value("idToken", "")),
                     QString::fromStdString(tokens.value("sessionToken", "")));
    const QString uid = QString::fromStdString(player.uid);
    const bool in = Answered<std::monostate>([&](KitCallback<> done) { kit.Initialize(done); }) &&
                    Answered<std::monostate>(
                        [&](KitCallback<> done) { kit.Login({uid, uid + "|Sami", {}}, done); }) &&
                    Answered<std::monostate>([&](KitCallback<> done) {
                      kit.JoinChannel(roomId, VoiceKit::Capability::TextAndAudio, false, done);
                    });
    if (!in || !kit.IsLoggedIn()) {
      Bench::AtMost("voice through the server: players in the channel", double(seat), 4, "");
      return;
    }
  }
  DesktopVoiceKit& speaker = *table.front()->voice;
  speaker.SetInputMuted(false);
  if (!Answered<std::monostate>(
          [&](KitCallback<> done) { speaker.SetTransmittingChannel(roomId, done); }) ||
      !microphone || !microphone->Running()) {
    Bench::AtMost("voice through the server: the speaker transmits", 0, 1, "");
    return;
  }
  // Every listener knows the speaker, whose frames it would otherwise drop.
  const QString speaker_uid = QString::fromStdString(table.front()->uid);
  RunUntil(
      [&] {
        for (size_t seat = 1; seat < table.size(); ++seat) {
          const auto& channels = table[seat]->voice->ActiveChannels();
          if (!channels.contains(roomId)) return false;
          bool knows = false;
          for (const VoiceParticipantPtr& member : channels[roomId])
            knows |= member->Uid() == speaker_uid;
          if (!knows) return false;
        }
        return true;
      },
      5);

  std::vector<Mixer*> listeners;
  for (size_t seat = 1; seat < table.size(); ++seat) listeners.push_back(&table[seat]->mixer);
  VoicePipeline pipeline(*microphone, listeners);
  const std::vector<double> latencies = pipeline.Measure(20, [&](double seconds) {
    // The game's own loop: the engine's frames on the wall clock, the sockets as they speak.
    const LiveLoop loop;
    QTimer pings;
    pings.callOnTimeout([&] {
      for (auto& player : table) player->room->Send("ping");
    });
    pings.start(1000);
    QTimer::singleShot(int(seconds * 1000), QCoreApplication::instance(),
                       [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
  });
  Bench::AtMost(
      "voice: given to the speaker's microphone to out of each of three listeners' mixers, through "
      "the local server, 99th percentile",
      latencies.empty() ? 1e9 : Bench::Percentile(latencies, 0.99), 100, "ms");
  Bench::AtLeast("voice through the server: tones heard by three listeners in 20 s",
                 double(latencies.size()), 0.9 * 3 * 20 / 0.3, "");
  for (auto& player : table) player->voice->Logout({});
}
