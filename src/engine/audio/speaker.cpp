/*
 * Feeds the default output device from the mixer, on a separate thread. `Wake` posts `Open` to
 * that thread, which opens the device and starts a timer; each tick renders as much as the device
 * has room for. `Close` follows a long silence or a stopped device, and the next `Wake` may open
 * it again. After the move to the thread, the state of `Output` is used only there and needs no
 * lock; what is shared is the mixer, which locks itself.
 */
#include "engine/audio/speaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBasicTimer>
#include <QMediaDevices>

#include "engine/audio/mixer.h"

namespace {

constexpr int kPreferredRate = 44100;
constexpr int kBufferMicroseconds = 60'000;
// The device keeps its own time, so this is the one timer that the engine's clock does not drive.
constexpr int kFeedMilliseconds = 10;
// Long enough that a run of taps does not reopen the device for each.
constexpr int kSilentFeedsBeforeClosing = 3000 / kFeedMilliseconds;

}  // namespace

// The part that lives on the speaker's thread.
class Speaker::Output : public QObject {
 public:
  explicit Output(Mixer& mixer) : mixer_(mixer) {}

  void Open() {
    // Reset even when the device is open, so a new sound restarts the wait before closing.
    silent_feeds_ = 0;
    if (sink_) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // `Close` also drops the one-shots, which would otherwise wait in the mixer with nothing to
    // render them.
    if (device.isNull()) return Close();
    format_ = FormatFor(device);
    sink_ = std::make_unique<QAudioSink>(device, format_);
    // Room for several feeds, so a late tick does not empty the buffer.
    sink_->setBufferSize(format_.bytesForDuration(kBufferMicroseconds));
    stream_ = sink_->start();
    if (!stream_) return Close();
    timer_.start(kFeedMilliseconds, Qt::PreciseTimer, this);
    Feed();
  }

 private:
  static QAudioFormat FormatFor(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(2);
    format.setSampleRate(kPreferredRate);
    // Only the channel count and rate give way; samples stay 16 bits wide, as `Feed` writes them.
    if (!device.isFormatSupported(format)) {
      format.setChannelCount(device.preferredFormat().channelCount());
      format.setSampleRate(device.preferredFormat().sampleRate());
    }
    return format;
  }

  void timerEvent(QTimerEvent*) override {
    silent_feeds_ = mixer_.IsAudible() ? 0 : silent_feeds_ + 1;
    const bool unplugged = sink_->state() == QAudio::StoppedState;
    // Must return before `Feed`, since closing frees the sink that it uses.
    if (unplugged || silent_feeds_ > kSilentFeedsBeforeClosing) return Close();
    Feed();
  }

  void Feed() {
    // The mix is mono, so it holds one float per frame whatever the channel count.
    mix_.resize(format_.framesForBytes(static_cast<qint32>(sink_->bytesFree())));
    if (mix_.empty()) return;
    mixer_.Render(mix_, format_.sampleRate());
    frames_.clear();
    for (const float sample : mix_) {
      // Repeats the sample for each channel. The mixer's limit of -1 to 1 keeps the product within
      // 16 bits.
      frames_.insert(frames_.end(), format_.channelCount(), static_cast<qint16>(sample * 32767));
    }
    stream_->write(reinterpret_cast<const char*>(frames_.data()),
                   std::ssize(frames_) * format_.bytesPerSample());
  }

  void Close() {
    timer_.stop();
    // The sink owns the device behind `stream_`, so that pointer is dead from here until `Open`
    // sets it again.
    sink_.reset();
    mixer_.KeepOnlyLoops();
  }

  Mixer& mixer_;
  QAudioFormat format_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* stream_ = nullptr;
  QBasicTimer timer_;
  int silent_feeds_ = 0;
  std::vector<float> mix_;
  std::vector<qint16> frames_;
};

Speaker::Speaker(Mixer& mixer) : output_(new Output(mixer)) {
  output_->moveToThread(&thread_);
  // `Output` has to be deleted on its own thread, where its timer lives. The destructor's wait
  // lets that finish.
  QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
  thread_.setObjectName("sound");
  thread_.start();
}

Speaker::~Speaker() {
  thread_.quit();
  thread_.wait();
}

void Speaker::Wake() {
  QMetaObject::invokeMethod(output_, [output = output_] { output->Open(); });
}
