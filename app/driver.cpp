// The command driver over either app. Commands and their answers:
//   call NAME | tap NAME | next | tick S | pause | resume | quit | restart |
//   net none|carrier|lan | ads fill|nofill|finish | video play NAME | video end | set FIELD VALUE |
//   clips end | frame [redraw] |
//   shot FILE | state
#include "app/driver.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "frame/bindings.h"

using nlohmann::ordered_json;

namespace {

ordered_json error(std::string what) { return ordered_json{{"error", std::move(what)}}; }

// The limit is 65536 bytes. It applies to what is left over without a line break after a read, not
// to lines that have already been split off.
constexpr std::size_t kLongestLine = 64 * 1024;

// Returns a view into the caller's text, so it lives only as long as that text. The carriage
// return is dropped at the back only, which lets lines ending in CR LF work like plain ones.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Splits the line at its first space into command and argument, then walks one chain of
// comparisons. Branches that return early skip the shared ending, which settles the app and
// reports the screen; branches that fall through reach it.
ordered_json Driver::handle(std::string_view line) {
    line = trim(line);
    const auto space = line.find(' ');
    // With no space in the line, `space` is npos and substr takes the whole line as the command,
    // leaving the argument empty.
    const std::string_view command = line.substr(0, space);
    const std::string_view arg = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space + 1));

    // Stands before the running check because it is the one command that brings a closed app back.
    if (command == "restart") {
        if (auto failed = app_.restart(); !failed.empty())
            return error("the save could not be written (" + failed + "); the app started again all the same");
        return {{"ok", true}};
    }
    if (command == "net") {
        if (arg == "none") app_.set_network(platform::Reachability::NotReachable);
        else if (arg == "carrier") app_.set_network(platform::Reachability::CarrierData);
        else if (arg == "lan") app_.set_network(platform::Reachability::LocalNetwork);
        else return error("net takes none, carrier or lan");
        return {{"ok", true}};
    }
    ordered_json extra = ordered_json::object();
    if (command == "frame") {
        if (!arg.empty() && arg != "redraw") return error("frame takes nothing or redraw");
        std::vector<std::pair<std::string, double>> figures;
        if (auto failed = app_.next_frame(arg == "redraw", figures); !failed.empty()) return error(failed);
        ordered_json answer = {{"ok", true}};
        // The figures follow "ok" in the order the app gave them, since ordered_json keeps
        // insertion order.
        for (auto& [key, value] : figures) answer[key] = value;
        return answer;
    }
    if (command == "shot") {
        if (arg.empty()) return error("shot takes a file name");
        if (auto failed = app_.screenshot(std::string(arg)); !failed.empty()) return error(failed);
        return {{"ok", true}};
    }
    // Everything below works on the game or its screens, so a closed app is turned away here,
    // before game() is asked for.
    if (!app_.running()) return error("the app is closed; restart starts it again");

    Game& game = app_.game();
    // This is the view before the command runs. It decides what tap and next may touch; the answer
    // at the end asks for the screen again.
    const auto* in_view = app_.screen_in_view();

    if (command == "call") {
        const Operation op = find_operation(arg);
        if (!op) return error("no operation \"" + std::string(arg) + "\"");
        op(game);
    } else if (command == "tap" || command == "next") {
        std::optional<Drivable::Control> button;
        // tap looks by name through the whole scene, so a control on another screen gets a
        // different error from one that does not exist. next takes a continue control on the
        // screen in view only. There is no break: if several match, the last one is used.
        for (const auto& c : app_.controls()) {
            if (command == "tap" ? c.spec->name == arg : c.spec->is_continue && c.screen == in_view) button = c;
        }
        if (!button) return error(command == "tap" ? "no control \"" + std::string(arg) + "\"" : "no dialogue panel in view");
        // These two checks establish what Drivable::tap requires of its caller: the control is on
        // the screen in view and enabled.
        if (button->screen != in_view) return error("\"" + button->spec->name + "\" is not on the screen in view");
        if (!button->enabled) return error("\"" + button->spec->name + "\" is disabled");
        if (auto failed = app_.tap(*button); !failed.empty()) return error(failed);
    } else if (command == "tick") {
        float seconds = 0;
        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
        // All of the argument must be used up: "1.5s" stops at the s and is refused, and an empty
        // argument fails to parse. from_chars accepts "inf" and "nan", hence the isfinite test.
        // Zero is allowed.
        if (ec != std::errc() || end != arg.data() + arg.size() || !std::isfinite(seconds) || seconds < 0)
            return error("tick takes a number of seconds");
        app_.tick(seconds);
    } else if (command == "pause") {
        // An error here does not mean the app kept running: it is paused either way, and only the
        // save failed.
        if (auto failed = app_.pause(); !failed.empty()) return error("the save could not be written: " + failed);
    } else if (command == "resume") {
        app_.resume();
    } else if (command == "quit") {
        if (auto failed = app_.quit(); !failed.empty())
            return error("the save could not be written (" + failed + "); the app is closed all the same");
        return {{"ok", true}};
    } else if (command == "ads") {
        std::string failed;
        if (arg == "fill") failed = app_.set_advert_fill(true);
        else if (arg == "nofill") failed = app_.set_advert_fill(false);
        else if (arg == "finish") failed = app_.finish_advert();
        else return error("ads takes fill, nofill or finish");
        if (!failed.empty()) return error(failed);
    } else if (command == "video") {
        // The argument is already trimmed, so a bare "play" has no trailing space, does not match
        // and ends in the usage error.
        if (arg.rfind("play ", 0) == 0) {
            // As a chapter's video state plays it: on the video screen, the music turned down.
            const std::string name(trim(arg.substr(5)));
            const auto* f = find_field(name);
            // get_if gives null when the field is of another type. The next line then tests the
            // member pointer before using it, and after that the player it leads to, so an unknown
            // name, a wrong type and an unset player share one error.
            const auto* player = f ? std::get_if<VideoPlayer* Game::*>(&f->member) : nullptr;
            if (!player || !(game.**player)) return error("no video player \"" + name + "\"");
            game.play_outcome(game.**player);
        } else if (arg == "end") {
            if (auto failed = app_.end_video(); !failed.empty()) return error(failed);
        } else {
            return error("video takes play NAME or end");
        }
    } else if (command == "set") {
        // Puts a value field in a given state, as a scenario needs it (the Game field only; the
        // saved record follows only through the game's own changes).
        const auto space = arg.find(' ');
        const std::string name(arg.substr(0, space));
        // Only the first space separates, so the value may contain spaces: "set F a b" stores "a
        // b". With no value a string field becomes empty, while an integer field answers with an
        // error.
        const std::string_view value = space == std::string_view::npos ? std::string_view{} : trim(arg.substr(space + 1));
        const auto* f = find_field(name);
        if (!f) return error("no field \"" + name + "\"");
        // The save file's place is the app's, not a scenario's: a script must not make the game
        // write wherever it likes.
        if (name == "path") return error("path is the save file's place and cannot be set");
        if (const auto* m = std::get_if<std::string Game::*>(&f->member)) {
            game.**m = std::string(value);
        } else if (const auto* m = std::get_if<int32_t Game::*>(&f->member)) {
            int32_t v = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // Nothing is written unless the whole value parses: "12x" leaves characters over and
            // 2147483648 is out of range, so both keep the old number.
            if (ec != std::errc() || end != value.data() + value.size()) return error(name + " takes a 32-bit integer");
            game.**m = v;
        } else {
            return error("\"" + name + "\" is not a string or integer field");
        }
    } else if (command == "clips") {
        if (arg != "end") return error("clips takes end");
        app_.end_clips();
    } else if (command == "state") {
        return state();
    } else {
        return error("unknown command \"" + std::string(command) + "\"");
    }
    // Settling comes before the screen is read, so that the answer names the view after any advert
    // events have reached the game.
    app_.settle();
    // If the app is no longer running after the command, the answer leaves the screen out instead
    // of asking for it.
    if (!app_.running()) return {{"ok", true}};
    const auto* now = app_.screen_in_view();
    return {{"ok", true}, {"screen", now ? ordered_json(now->name) : ordered_json(nullptr)}};
}

ordered_json Driver::state() {
    // Repeats the check in handle because state() is public and can be called directly.
    if (!app_.running()) return error("the app is closed; restart starts it again");
    Game& game = app_.game();
    const auto* in_view = app_.screen_in_view();
    const auto cam = app_.camera_position();

    ordered_json s;
    s["screen"] = in_view ? ordered_json(in_view->name) : ordered_json(nullptr);
    s["camera"] = {cam.x, cam.y};

    ordered_json fields = ordered_json::object();
    // Only string, integer and float fields are listed; bindings of other types are passed over.
    for (const auto& f : field_bindings()) {
        if (const auto* m = std::get_if<std::string Game::*>(&f.member)) fields[std::string(f.name)] = game.**m;
        else if (const auto* m = std::get_if<int32_t Game::*>(&f.member)) fields[std::string(f.name)] = game.**m;
        else if (const auto* m = std::get_if<float Game::*>(&f.member)) fields[std::string(f.name)] = game.**m;
    }
    s["fields"] = std::move(fields);
    // The save text is parsed again so that it appears as a nested object, not as one escaped
    // string.
    s["sv"] = ordered_json::parse(save_to_json(game.sv));

    ordered_json dialogue = {{"pair", nullptr}, {"speaker", nullptr}, {"line", nullptr}};
    // "pair" is the index of the name box that nameCharacter currently refers to, so a match at
    // nameTextbox[2] gives 2. Testing nameCharacter first keeps an unset one from matching an
    // unset box.
    for (std::size_t k = 0; k < game.nameTextbox.size(); ++k)
        if (game.nameCharacter && game.nameTextbox[k] == game.nameCharacter) dialogue["pair"] = k;
    if (game.nameCharacter) dialogue["speaker"] = game.nameCharacter->text();
    if (game.textDialog) dialogue["line"] = game.textDialog->text();
    s["dialogue"] = std::move(dialogue);

    ordered_json images = ordered_json::object(), labels = ordered_json::object(), buttons = ordered_json::object();
    for (const auto& [slot, picture] : app_.images_on(in_view))
        images[slot] = picture.empty() ? ordered_json(nullptr) : ordered_json(picture.name());
    for (const auto& [slot, text] : app_.labels_on(in_view)) labels[slot] = text;
    for (const auto& c : app_.controls())
        if (c.screen == in_view) buttons[c.spec->name] = c.enabled;
    s["images"] = std::move(images);
    s["labels"] = std::move(labels);
    s["buttons"] = std::move(buttons);

    ordered_json clips = ordered_json::object();
    // JSON object keys must be strings, so the entry number is converted.
    for (const auto& [entry, clip] : app_.last_clips()) clips[std::to_string(entry)] = clip;
    s["clips"] = std::move(clips);

    const auto video = app_.playing_video();
    s["video"] = video ? ordered_json(*video) : ordered_json(nullptr);
    s["music_volume"] = app_.music_volume();
    const auto advert = app_.advert_on_view();
    s["advert"] = advert.empty() ? ordered_json(nullptr) : ordered_json(advert);
    return s;
}

bool Driver::answer(std::string_view line, std::ostream& out) {
    if (trim(line).empty() || trim(line).front() == '#') return true;
    // Indent -1 keeps the answer on one line. The replace handler substitutes bytes that are not
    // valid UTF-8, where the default would throw. Flushing lets a waiting reader see the answer at
    // once and makes a closed output show in the stream state tested next.
    out << handle(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    return static_cast<bool>(out);
}

int Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line))
        if (!answer(line, out)) break;
    return 0;
}

// Waits in poll for input or a wake-up, collects bytes in `pending` and answers each complete
// line. A read may end mid-line, so the remainder stays for the next round.
Driver::End Driver::serve(int in_fd, std::ostream& out, int wake_fd) {
    std::string pending;
    char buf[4096];
    for (;;) {
        pollfd fds[2] = {{in_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
        // The second entry counts only if there is a wake descriptor. The timeout of -1 waits
        // without limit.
        const int n = ::poll(fds, wake_fd >= 0 ? 2 : 1, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return End::Input;
        // Tested before the input, so a stop wins when both are ready and no further command is
        // read.
        if (wake_fd >= 0 && fds[1].revents) return End::Woken;
        if (!fds[0].revents) continue;
        const ssize_t got = ::read(in_fd, buf, sizeof buf);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            // A last line without its line break still counts.
            if (!pending.empty() && !answer(pending, out)) return End::Output;
            return End::Input;
        }
        pending.append(buf, static_cast<std::size_t>(got));
        std::size_t start = 0;
        // `start` moves past each answered line and the text is erased once afterwards, so the
        // views into `pending` stay valid during the loop. With "state\nqu", the break is at 5,
        // start becomes 6 and "qu" remains.
        for (std::size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
            if (!answer(std::string_view(pending).substr(start, nl - start), out)) return End::Output;
            // A command may take a while (a restart): a stop asked for meanwhile comes first.
            if (wake_fd >= 0) {
                pollfd woken{wake_fd, POLLIN, 0};
                // A timeout of 0 looks without waiting. On a stop, lines already read but not yet
                // answered are dropped.
                if (::poll(&woken, 1, 0) > 0) return End::Woken;
            }
        }
        pending.erase(0, start);
        // No command is this long: whatever it is gets its error answer instead of the memory.
        if (pending.size() > kLongestLine) {
            if (!answer(pending, out)) return End::Output;
            pending.clear();
        }
    }
}
