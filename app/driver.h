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
    // Reads commands until the end of the input or until the output is closed; returns the
    // exit status.
    int run(std::istream& in, std::ostream& out);
    // The same over a file descriptor, and it also stops as soon as `wake_fd` becomes readable
    // (a stop asked for by a signal). What ended it is the caller's to act on: the game is
    // still running.
    enum class End { Input, Output, Woken };
    End serve(int in_fd, std::ostream& out, int wake_fd = -1);
    nlohmann::ordered_json state();

private:
    // Answers one line of input (blank lines and comments get none); false once the output is
    // closed.
    bool answer(std::string_view line, std::ostream& out);

    Drivable& app_;
};
