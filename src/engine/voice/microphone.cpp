/*
 * Captures the default input through Qt and hands it on as blocks of floats. Start opens the
 * device and keeps the listener's callback; each readyRead then runs the waiting bytes through a
 * converter into that callback. When the source stops with an error, the same callback is started
 * again on whatever device is now the default, and onLost is called if that fails.
 */
#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QTimer>
#include <optional>

#include "engine/voice/device_samples.h"
#include "engine/voice/voice_audio.h"

namespace voice {

namespace {

// Qt's own buffer, which rides out a slow frame of the main thread.
constexpr int kBufferMicroseconds = 200'000;

// The default input device, read on the main thread as Qt hands it over.
class Microphone : public CaptureSource {
 public:
  bool Start(std::function<void(std::span<const float>)> take) override {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    format_.setSampleFormat(QAudioFormat::Float);
    format_.setChannelCount(1);
    format_.setSampleRate(kSampleRate);
    // A device that cannot give 48 kHz mono floats is opened in the format it prefers, and
    // samples_ converts from there.
    if (!device.isFormatSupported(format_)) format_ = device.preferredFormat();
    const bool known = format_.sampleFormat() != QAudioFormat::Unknown;
    if (!known || format_.sampleRate() <= 0 || format_.channelCount() <= 0) return false;
    source_ = std::make_unique<QAudioSource>(device, format_);
    // For 48 kHz mono floats this asks for 48000 * 0.2 * 4 = 38400 bytes.
    source_->setBufferSize(format_.bytesForDuration(kBufferMicroseconds));
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
      Stop();
      return false;
    }
    take_ = std::move(take);
    samples_.emplace(FormatOf(format_.sampleFormat()), format_.channelCount(),
                     format_.sampleRate());
    QObject::connect(input_, &QIODevice::readyRead, source_.get(), [this] { Read(); });
    // A device that goes away stops the source with an error: the default one now, if there is
    // another, takes over; otherwise the loss is told.
    QObject::connect(source_.get(), &QAudioSource::stateChanged, source_.get(),
                     [this](QAudio::State state) {
                       if (state != QAudio::StoppedState || source_->error() == QAudio::NoError)
                         return;
                       // Starting again destroys the source, which must not happen inside its own
                       // signal, so it waits for the event loop. With owner_ as context, the call
                       // is dropped if this object goes first.
                       QTimer::singleShot(0, &owner_, [this] { Recover(); });
                     });
    return true;
  }

  void Stop() override {
    if (source_) source_->stop();
    source_.reset();
    input_ = nullptr;
    take_ = nullptr;
  }

  ~Microphone() override { Stop(); }

 private:
  static DeviceSamples::Format FormatOf(QAudioFormat::SampleFormat format) {
    switch (format) {
      case QAudioFormat::UInt8:
        return DeviceSamples::Format::UInt8;
      case QAudioFormat::Int16:
        return DeviceSamples::Format::Int16;
      case QAudioFormat::Int32:
        return DeviceSamples::Format::Int32;
      default:
        return DeviceSamples::Format::Float;
    }
  }

  void Recover() {
    // Stopped before the deferred call ran: there is nothing to take up again.
    if (!take_) return;
    // A copy, because Start begins with Stop, which empties take_.
    std::function<void(std::span<const float>)> take = take_;
    if (!Start(std::move(take)) && onLost) onLost();
  }

  void Read() {
    const QByteArray bytes = input_->readAll();
    take_(samples_->Convert(std::as_bytes(std::span(bytes.constData(), size_t(bytes.size())))));
  }

  QObject owner_;
  QAudioFormat format_;
  std::unique_ptr<QAudioSource> source_;
  QIODevice* input_ = nullptr;
  std::function<void(std::span<const float>)> take_;
  std::optional<DeviceSamples> samples_;
};

}  // namespace

std::unique_ptr<CaptureSource> DeviceMicrophone() { return std::make_unique<Microphone>(); }

}  // namespace voice
