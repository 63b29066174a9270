#pragma once

#include <functional>
#include <string>

namespace tools {

struct RoomsLoad {
  int rooms = 25;
  double movesPerSecond = 4;  // In each room.
  double seconds = 20;        // Measured, after the matches have begun.
  // Whether the rooms move at different moments within the pace, as rooms that players open do,
  // rather than all at once.
  bool spread = false;
  // Drives the server that listens here, such as "http://127.0.0.1:40123"; empty starts one in
  // the process.
  std::string address;
  // With a server in the process, whether its players play here too rather than in a process of
  // their own (pelmora-rooms-load beside this program).
  bool playersHere = false;
  // Told as the measuring begins, and as it ends.
  std::function<void(bool)> measuring;
};

struct RoomsLoadFigures {
  double movesPerSecond = 0;  // Played in all rooms together.
  double relayMs50 = 0, relayMs99 = 0, relayMsMax = 0;
  // Of one core, by the server; only for a server in the process.
  double serverCpuShare = 0;
  int resyncs = 0;  // Moves that the server refused.
  int relays = 0;
  // How late the load's own threads were to a timer, at the 99th percentile: what a frame may
  // have waited in the load before it was read, which the relays' latency includes. Over a few
  // milliseconds the load, not the server, set the figures.
  double loadLagMs99 = 0;
};

// Seats four players in each room over loopback, each a socket without a window, and plays the
// first legal move of the seat on turn at the given pace. A relay's latency runs from the move's
// sending to its arrival at each of the three other players. The players are spread over threads
// of their own, one for each hundred rooms and six at least, and with the server in this process,
// they play in a process of their own.
RoomsLoadFigures RunRoomsLoad(const RoomsLoad& load);

// As a line that a server in another process reads (see `RoomsLoad::playersHere`).
void PrintFigures(const RoomsLoadFigures& figures);

}  // namespace tools
