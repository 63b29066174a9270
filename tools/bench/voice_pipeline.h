#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/voice/voice_audio.h"
#include "engine/voice/voice_probe.h"

class Mixer;

// One speaker and some listeners, each a device of its own as in the game, in real time: the
// speaker's microphone hands over 10 ms at a time from a thread of its own, each listener's device
// plays 10 ms at a time from another, and the main thread runs the engine's frames. The speaker
// says a short tone every 300 ms; what it measures is how long after a tone's start is given to
// the microphone's seam that start leaves each listener's mixer. Runs within a running engine.
class VoicePipeline {
 public:
  static constexpr const char* kSpeaker = "speaker";

  // The speaker's and the listeners' sound all in this process, the frames carried by `Run`'s
  // `carry`.
  explicit VoicePipeline(int listeners);
  // Around the sound of voice chats made elsewhere: the seam of the speaker's microphone and each
  // listener's mixer, which must outlive this.
  VoicePipeline(voice::probe::FedCapture& microphone, std::vector<Mixer*> listeners);
  ~VoicePipeline();

  // A frame that reached listener `index`; on the main thread.
  void Arrive(int index, const voice::EncodedFrame& frame);

  // `carry` takes each frame that the speaker sends, on the main thread, and hands it to
  // `Arrive` now or later; `each_frame` runs after each of the main thread's frames, 60 a second.
  // Each tone's latency in milliseconds, for each listener that heard it.
  std::vector<double> Run(double seconds,
                          const std::function<void(const voice::EncodedFrame&)>& carry,
                          const std::function<void()>& each_frame = {});
  // The same while `main_thread` runs this thread for `seconds`, as the game's loop would.
  std::vector<double> Measure(double seconds,
                              const std::function<void(double seconds)>& main_thread);

 private:
  struct Listener;
  struct Speaker;

  std::unique_ptr<Speaker> speaker_;
  std::vector<std::unique_ptr<Listener>> listeners_;
};
