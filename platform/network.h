// Network reachability, as phones report it.
#pragma once

namespace platform {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

class Network {
public:
    virtual ~Network() = default;
    virtual Reachability reachability() const = 0;
};

}  // namespace platform
