/*
 * Answers whether the device has a network, either from a value set by the caller or by looking at
 * the machine's interfaces on each call. The override is one atomic, so any thread can read it
 * without a lock.
 */
#include "engine/platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

namespace engine {

namespace {

// Lies outside the enum's values, which start at 0, so one integer can hold both "not set" and a
// reachability.
constexpr int kNoOverride = -1;
std::atomic<int> overrideValue{kNoOverride};

NetworkReachability detect() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // ifa_addr may be null for an interface without an address; such entries do not count.
        if (!a->ifa_addr) continue;
        const bool running = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        up = running && !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    // Detection does not tell carrier data apart; that answer comes only from an override.
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork
              : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Network::internetReachability() {
    const int v = overrideValue.load();
    return v == kNoOverride ? detect() : static_cast<NetworkReachability>(v);
}

void Network::setInternetReachability(NetworkReachability reachability) {
    overrideValue.store(static_cast<int>(reachability));
}

void Network::resetOverride() {
    overrideValue.store(kNoOverride);
}

std::string_view Network::name(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

}  // namespace engine
