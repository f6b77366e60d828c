// One run of the game binary as a child process, for tests that drive it the way a script
// does: commands on its standard input, one JSON answer a line on its standard output.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#ifndef CORVANE_BINARY
#define CORVANE_BINARY "corvane"
#endif
#ifndef CORVANE_LSAN_SUPPRESSIONS
#define CORVANE_LSAN_SUPPRESSIONS "/dev/null"
#endif

// One run of the game binary with pipes on its standard input and output; its errors go to a
// file. Every wait is bounded, so a game that hangs fails the test instead of holding it up.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::filesystem::path& errors) {
        // Close-on-exec, so that no other child (another game, the X server) holds a copy that
        // would keep this game's input from ending.
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ::dup2(err, 2);
            for (int fd : {in[0], in[1], out[0], out[1], err}) ::close(fd);
            std::vector<std::string> all = {"/usr/bin/env", "-u", "WAYLAND_DISPLAY"};
            all.insert(all.end(), env.begin(), env.end());
            all.push_back("LSAN_OPTIONS=suppressions=" CORVANE_LSAN_SUPPRESSIONS);
            all.push_back(CORVANE_BINARY);
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~GameProcess() {
        close_input();
        close_output();
        if (pid_ > 0 && status_ == kRunning) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    void send(const std::string& line) {
        const std::string text = line + "\n";
        [[maybe_unused]] const auto n = ::write(in_, text.data(), text.size());
    }
    // The next answer, or null when none comes in time.
    nlohmann::json answer(int timeout_ms = 20000) {
        for (;;) {
            if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
                nlohmann::json a = nlohmann::json::parse(buffer_.substr(0, nl), nullptr, false);
                buffer_.erase(0, nl + 1);
                return a;
            }
            pollfd p{out_, POLLIN, 0};
            if (out_ < 0 || ::poll(&p, 1, timeout_ms) <= 0) return nullptr;
            char buf[4096];
            const ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) return nullptr;
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }
    nlohmann::json ask(const std::string& line) {
        send(line);
        return answer();
    }
    void close_input() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    void close_output() {
        if (out_ >= 0) ::close(out_);
        out_ = -1;
    }
    void signal(int sig) { ::kill(pid_, sig); }
    // The exit status, or -1 when it has not ended within the time (it is then killed).
    int wait(int timeout_ms = 30000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (status_ == kRunning) {
            int status = 0;
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                status_ = -1;
                break;
            }
            ::usleep(10000);
        }
        return status_;
    }

private:
    static constexpr int kRunning = -2;
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    int status_ = kRunning;
    std::string buffer_;
};

// The whole of a file the game wrote (its log, its save), or nothing when it is missing.
inline std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
