// The command driver: one command a line in, one line of compact JSON out. One driver serves
// both platforms through Drivable.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/drivable.h"

class Driver {
public:
    explicit Driver(Drivable& app) : app_(app) {}
    // Runs one command and returns its answer; an unknown or failing command answers
    // {"error": "..."} and leaves the game as it was.
    nlohmann::ordered_json handle(std::string_view line);
    // Reads commands until the end of the input; returns the exit status.
    int run(std::istream& in, std::ostream& out);
    nlohmann::ordered_json state();

private:
    Drivable& app_;
};
