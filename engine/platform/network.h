// Internet reachability as the game asks for it (every few seconds by the ad manager, before
// offering a doubled reward). The default is read from the machine: reachable over the local
// network when a non-loopback interface is up with an address, else not reachable. Tests set it.
// Thread-safe: the ad service's thread reads it.
#pragma once

#include <string_view>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Network {
  public:
    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);
    static bool isReachable() {
        return internetReachability() != NetworkReachability::NotReachable;
    }
    // Back to the machine's answer.
    static void resetOverride();
    static std::string_view name(NetworkReachability reachability);
};

}  // namespace engine
