#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/rooms_load/rooms_load.h"

namespace {

void Usage() {
  std::fputs(
      "pelmora-rooms-load [--rooms N] [--pace MOVES_PER_SECOND] [--seconds S] [--spread]\n"
      "                   [--server ADDRESS | --here] [--figures]\n"
      "Plays N rooms of four headless players on loopback and prints the relay latency. The\n"
      "rooms move all at once, or with --spread at different moments within the pace. Without\n"
      "--server the server runs in this process, and the players in another unless --here.\n"
      "--figures prints the figures as numbers, after a line as the measuring begins and one as\n"
      "it ends.\n",
      stderr);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  tools::RoomsLoad load;
  bool numbers = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--spread" || option == "--here" || option == "--figures") {
      load.spread |= option == "--spread";
      load.playersHere |= option == "--here";
      numbers |= option == "--figures";
      continue;
    }
    if (i + 1 >= argc) Usage();
    const char* value = argv[++i];
    if (option == "--rooms") {
      load.rooms = std::atoi(value);
    } else if (option == "--pace") {
      load.movesPerSecond = std::atof(value);
    } else if (option == "--seconds") {
      load.seconds = std::atof(value);
    } else if (option == "--server") {
      load.address = value;
    } else {
      Usage();
    }
  }
  if (load.rooms < 1 || load.rooms > 1000 || load.movesPerSecond <= 0 || load.seconds <= 0) {
    Usage();
  }
  if (numbers) {
    load.measuring = [](bool on) {
      std::puts(on ? "measuring" : "measured");
      std::fflush(stdout);
    };
  }
  const tools::RoomsLoadFigures figures = tools::RunRoomsLoad(load);
  if (numbers) {
    tools::PrintFigures(figures);
    return figures.relays > 0 ? 0 : 1;
  }
  std::printf(
      "rooms %d, pace %g: %.1f moves/s, relay p50 %.2f ms, p99 %.2f ms, max %.2f ms, "
      "server cpu %.2f %%, %d relays, %d refused, the load's own lag p99 %.2f ms\n",
      load.rooms, load.movesPerSecond, figures.movesPerSecond, figures.relayMs50, figures.relayMs99,
      figures.relayMsMax, figures.serverCpuShare * 100, figures.relays, figures.resyncs,
      figures.loadLagMs99);
  return figures.relays > 0 ? 0 : 1;
}
