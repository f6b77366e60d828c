// Desktop stand-ins for the services a phone gives: adverts that never fill (a desktop build has
// no advert account; logged once, never an error), reachability as a machine on a local network,
// and a log on standard error.
#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/log.h"
#include "platform/network.h"

namespace sdl {

class StderrLog : public platform::Log {
public:
    void line(std::string_view text) override {
        lines.emplace_back(text);
        if (echo) std::cerr << text << '\n';
    }
    std::vector<std::string> lines;
    bool echo = true;
};

class DesktopNetwork : public platform::Network {
public:
    platform::Reachability reachability() const override { return value; }
    platform::Reachability value = platform::Reachability::LocalNetwork;
};

class NoAdverts : public platform::AdService {
public:
    explicit NoAdverts(platform::Log& log) : log_(log) {}
    std::unique_ptr<platform::RewardedAd> create_rewarded(std::string_view) override;
    std::unique_ptr<platform::InterstitialAd> create_interstitial(std::string_view) override;
    void loading() {
        if (told_) return;
        told_ = true;
        log_.line("adverts: this build has no advert service; advert buttons stay unfilled");
    }

private:
    platform::Log& log_;
    bool told_ = false;
};

}  // namespace sdl
