// Reachability from the machine's interfaces, and the forced values.
#include <gtest/gtest.h>

#include "platform/common/linux_network.h"

using platform::NetInterface;
using platform::Reachability;

// Checks how a list of interface descriptions is reduced to one reachability value, and how a
// value parsed from text takes its place when it is forced. Hand-built lists cover the ranking, so
// those results do not depend on the host, while the last check reads the host's real interfaces.
TEST(Reachability, ComesFromTheInterfacesThatAreUp) {
    const NetInterface lo{"lo", true, true, true, true, false};
    // The usable wired interface. The three variants below differ from it only in their flags and
    // none of them counts, so losing the address alone, or the carrier alone, is enough to drop an
    // interface.
    const NetInterface eth{"eth0", true, true, false, true, false};
    const NetInterface eth_down{"eth0", false, false, false, true, false};
    const NetInterface eth_no_addr{"eth0", true, true, false, false, false};
    const NetInterface eth_no_carrier{"eth0", true, false, false, true, false};
    const NetInterface wwan{"wwan0", true, true, false, true, true};
    struct Case {
        std::vector<NetInterface> interfaces;
        Reachability expected;
    };
    const Case cases[] = {
        {{}, Reachability::NotReachable},
        {{lo}, Reachability::NotReachable},
        {{lo, eth_down, eth_no_addr, eth_no_carrier}, Reachability::NotReachable},
        {{lo, eth}, Reachability::LocalNetwork},
        {{lo, wwan}, Reachability::CarrierData},
        {{wwan, eth}, Reachability::LocalNetwork},  // a local network wins over the modem
    };
    for (const auto& c : cases) EXPECT_EQ(platform::classify(c.interfaces), c.expected);
}

TEST(Reachability, AForcedValueOverridesTheMachine) {
    for (auto [text, value] : {std::pair{"none", Reachability::NotReachable}, std::pair{"carrier", Reachability::CarrierData},
                               std::pair{"lan", Reachability::LocalNetwork}}) {
        const auto parsed = platform::parse_reachability(text);
        // The result is dereferenced on the next line, so an unparsed text has to end the test
        // here.
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(platform::LinuxNetwork(*parsed).reachability(), value);
    }
    EXPECT_FALSE(platform::parse_reachability("wifi"));
    EXPECT_FALSE(platform::parse_reachability(""));
    // This machine has at least its loopback.
    const auto real = platform::LinuxNetwork::interfaces();
    EXPECT_TRUE(std::any_of(real.begin(), real.end(), [](const auto& i) { return i.loopback; }));
}
