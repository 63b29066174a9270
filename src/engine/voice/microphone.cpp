#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <vector>

#include "engine/voice/voice_audio.h"

namespace voice {

namespace {

// Qt's own buffer, which rides out a slow frame of the main thread.
constexpr int kBufferMicroseconds = 200'000;

// The default input device, read on the main thread as Qt hands it over, brought to 48 kHz mono.
class Microphone : public CaptureSource {
 public:
  bool Start(std::function<void(std::span<const float>)> take) override {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) return false;
    format_.setSampleFormat(QAudioFormat::Float);
    format_.setChannelCount(1);
    format_.setSampleRate(kSampleRate);
    if (!device.isFormatSupported(format_)) format_ = device.preferredFormat();
    if (format_.sampleRate() <= 0 || format_.channelCount() <= 0) return false;
    source_ = std::make_unique<QAudioSource>(device, format_);
    source_->setBufferSize(format_.bytesForDuration(kBufferMicroseconds));
    input_ = source_->start();
    if (!input_ || source_->error() != QAudio::NoError) {
      Stop();
      return false;
    }
    take_ = std::move(take);
    step_ = static_cast<double>(format_.sampleRate()) / kSampleRate;
    position_ = 0;
    last_ = 0;
    QObject::connect(input_, &QIODevice::readyRead, source_.get(), [this] { Read(); });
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
  void Read() {
    const QByteArray bytes = input_->readAll();
    const int channels = format_.channelCount();
    const int frames = format_.framesForBytes(static_cast<qint32>(bytes.size()));
    const char* data = bytes.constData();
    mono_.resize(static_cast<size_t>(frames));
    for (int frame = 0; frame < frames; ++frame) {
      float sum = 0;
      for (int channel = 0; channel < channels; ++channel) {
        sum += format_.normalizedSampleValue(data);
        data += format_.bytesPerSample();
      }
      mono_[static_cast<size_t>(frame)] = sum / static_cast<float>(channels);
    }
    if (format_.sampleRate() == kSampleRate) return take_(mono_);
    // Between the device's samples, as 48 kHz asks; speech has nothing high enough to fold back.
    resampled_.clear();
    for (; position_ < static_cast<double>(mono_.size()); position_ += step_) {
      const auto at = static_cast<size_t>(position_);
      const auto t = static_cast<float>(position_ - static_cast<double>(at));
      const float before = at == 0 ? last_ : mono_[at - 1];
      resampled_.push_back(before + (mono_[at] - before) * t);
    }
    position_ -= static_cast<double>(mono_.size());
    if (!mono_.empty()) last_ = mono_.back();
    take_(resampled_);
  }

  QAudioFormat format_;
  std::unique_ptr<QAudioSource> source_;
  QIODevice* input_ = nullptr;
  std::function<void(std::span<const float>)> take_;
  std::vector<float> mono_;
  std::vector<float> resampled_;
  double step_ = 1;
  double position_ = 0;
  float last_ = 0;
};

}  // namespace

std::unique_ptr<CaptureSource> DeviceMicrophone() { return std::make_unique<Microphone>(); }

}  // namespace voice
