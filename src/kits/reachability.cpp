/*
 * Goes by the flight-mode switch first, which overrules even a loopback address, then by the
 * address, then by the adapters.
 */
#include "kits/reachability.h"

#include <QNetworkInterface>

bool Reachability::HasRouteTo(const QUrl& address) {
  if (flight_mode) return false;
  if (address.host() == "localhost" || QHostAddress(address.host()).isLoopback()) return true;
  // A running loopback adapter proves nothing about the network.
  return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const auto& adapter) {
    return adapter.flags().testFlag(QNetworkInterface::IsRunning) &&
           !adapter.flags().testFlag(QNetworkInterface::IsLoopBack);
  });
}
