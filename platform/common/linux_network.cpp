/*
 * Tells from the system's interface list whether the machine is offline, on mobile data or on a
 * local network. interfaces() merges the list into one record per name, and classify() reduces
 * those records to one answer. reachability() repeats both on each call unless a forced answer is
 * set. No connection is attempted, so the answer describes links, not whether a server responds.
 */
#include "platform/common/linux_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <sys/socket.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace platform {

namespace {

// Cellular modems show up as DEVTYPE=wwan, or as raw-IP or point-to-point links.
bool is_mobile(const std::string& name) {
    // A file that cannot be opened yields no lines, so the next test decides.
    std::ifstream uevent("/sys/class/net/" + name + "/uevent");
    for (std::string line; std::getline(uevent, line);)
        if (line == "DEVTYPE=wwan") return true;
    std::ifstream type_file("/sys/class/net/" + name + "/type");
    int type = 0;
    if (type_file >> type) {
        constexpr int kRawIp = 519;  // ARPHRD_RAWIP, missing from older headers
        if (type == ARPHRD_PPP || type == kRawIp) return true;
    }
    return name.rfind("wwan", 0) == 0 || name.rfind("rmnet", 0) == 0;
}

}  // namespace

Reachability classify(const std::vector<NetInterface>& interfaces) {
    bool carrier = false;
    for (const auto& i : interfaces) {
        if (!i.up || !i.running || i.loopback || !i.has_address) continue;
        // One usable non-mobile link settles it, whatever the order: wwan0 followed by eth0 still
        // gives LocalNetwork.
        if (!i.mobile) return Reachability::LocalNetwork;
        carrier = true;
    }
    return carrier ? Reachability::CarrierData : Reachability::NotReachable;
}

std::optional<Reachability> parse_reachability(std::string_view value) {
    if (value == "none") return Reachability::NotReachable;
    if (value == "carrier") return Reachability::CarrierData;
    if (value == "lan") return Reachability::LocalNetwork;
    return std::nullopt;
}

std::vector<NetInterface> LinuxNetwork::interfaces() {
    std::map<std::string, NetInterface> by_name;
    ifaddrs* list = nullptr;
    // An empty list on failure makes classify() answer NotReachable.
    if (getifaddrs(&list) != 0) return {};
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // An interface appears once per address, so its entries are merged here by name.
        auto& i = by_name[a->ifa_name];
        i.name = a->ifa_name;
        i.up = i.up || (a->ifa_flags & IFF_UP);
        i.running = i.running || (a->ifa_flags & IFF_RUNNING);
        i.loopback = i.loopback || (a->ifa_flags & IFF_LOOPBACK);
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            i.has_address = true;
    }
    freeifaddrs(list);
    std::vector<NetInterface> out;
    for (auto& [name, i] : by_name) {
        // Done after merging, so the files are read once per interface.
        i.mobile = !i.loopback && is_mobile(name);
        out.push_back(std::move(i));
    }
    return out;
}

Reachability LinuxNetwork::reachability() const {
    if (forced_) return *forced_;
    return classify(interfaces());
}

}  // namespace platform
