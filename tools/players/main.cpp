#include <iostream>

#include "server/base/text.h"
#include "tools/players/players.h"

// pelmora-players DIR COUNT: a data folder for the server with COUNT players in it.
int main(int argc, char** argv) {
  if (argc != 3 || std::filesystem::exists(std::filesystem::path(argv[1]) / "server.sqlite")) {
    std::cerr << "usage: pelmora-players DIR COUNT, where DIR holds no server.sqlite yet\n";
    return 1;
  }
  tools::FillWithPlayers(argv[1], int(server::ToInteger(argv[2], 1, 10'000'000)));
  return 0;
}
