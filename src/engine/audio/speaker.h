#pragma once

#include <QThread>

class Mixer;

// Plays a mixer on the machine's default output, from a thread of its own, so that neither
// opening the device nor a slow frame holds up the other. It lets go of the device, and costs
// nothing, while the mixer is silent. On a machine without a device it does nothing.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();

  // Call whenever the mixer may have become audible.
  void Wake();

 private:
  class Output;

  QThread thread_;
  Output* output_;
};
