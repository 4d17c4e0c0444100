/*
 * Walks the system's interface list until one entry passes Connects, then frees the list; if the
 * list cannot be read, the device counts as offline.
 */
#include "game/services/NetworkInterfaceProbe.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Vantor::GameUtils {

namespace {
bool Connects(const ifaddrs& entry) {
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  if ((entry.ifa_flags & kUp) != kUp || (entry.ifa_flags & IFF_LOOPBACK)) return false;
  // An entry may carry no address, so this check must precede the family read.
  if (!entry.ifa_addr) return false;
  const auto family = entry.ifa_addr->sa_family;
  return family == AF_INET || family == AF_INET6;
}
}  // namespace

bool NetworkInterfaceProbe::Online() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool online = false;
  for (const ifaddrs* entry = list; entry && !online; entry = entry->ifa_next)
    online = Connects(*entry);
  freeifaddrs(list);
  return online;
}

}  // namespace Vantor::GameUtils
