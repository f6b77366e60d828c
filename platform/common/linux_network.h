// Network reachability on Linux, read from the interfaces that are up: a running interface
// other than loopback with an address is the local network, a mobile broadband one is carrier
// data, none is not reachable. A forced value (for tests and for players who want to play
// offline) overrides what the machine reports.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network.h"

namespace platform {

struct NetInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool has_address = false;  // IPv4 or IPv6
    bool mobile = false;       // cellular modem or point-to-point dial-up link
};

Reachability classify(const std::vector<NetInterface>& interfaces);

// "none", "carrier", "lan"; anything else is nothing.
std::optional<Reachability> parse_reachability(std::string_view value);

class LinuxNetwork : public Network {
public:
    explicit LinuxNetwork(std::optional<Reachability> forced = std::nullopt) : forced_(forced) {}
    Reachability reachability() const override;
    void force(std::optional<Reachability> value) { forced_ = value; }
    // The machine's interfaces as the kernel reports them now.
    static std::vector<NetInterface> interfaces();

private:
    std::optional<Reachability> forced_;
};

}  // namespace platform
