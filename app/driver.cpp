// The command driver over the headless app. Commands and their answers:
//   call NAME | tap NAME | next | tick S | pause | resume | quit | restart |
//   net none|carrier|lan | ads fill|nofill|finish | video end | clips end | state
#include "app/driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "frame/bindings.h"

using nlohmann::ordered_json;

namespace {

ordered_json error(std::string what) { return ordered_json{{"error", std::move(what)}}; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

ordered_json Driver::handle(std::string_view line) {
    line = trim(line);
    const auto space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string_view arg = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space + 1));

    if (command == "restart") {
        app_.restart();
        return {{"ok", true}};
    }
    if (command == "net") {
        if (arg == "none") app_.network.value = platform::Reachability::NotReachable;
        else if (arg == "carrier") app_.network.value = platform::Reachability::CarrierData;
        else if (arg == "lan") app_.network.value = platform::Reachability::LocalNetwork;
        else return error("net takes none, carrier or lan");
        return {{"ok", true}};
    }
    if (command == "frame" || command == "shot") return error(std::string(command) + " needs the desktop game");
    if (!app_.running()) return error("the app is closed; restart starts it again");

    Game& game = app_.game();
    auto& stage = app_.stage();
    const auto* in_view = stage.screen_in_view(app_.layout());

    if (command == "call") {
        const Operation op = find_operation(arg);
        if (!op) return error("no operation \"" + std::string(arg) + "\"");
        op(game);
    } else if (command == "tap" || command == "next") {
        headless::HButton* button = nullptr;
        if (command == "tap") {
            button = stage.button(arg);
            if (!button) return error("no control \"" + std::string(arg) + "\"");
        } else {
            for (const auto& b : stage.buttons())
                if (b->spec.is_continue && b->screen == in_view) button = b.get();
            if (!button) return error("no dialogue panel in view");
        }
        if (button->screen != in_view) return error("\"" + button->spec.name + "\" is not on the screen in view");
        if (!button->enabled()) return error("\"" + button->spec.name + "\" is disabled");
        button->on_tap();
    } else if (command == "tick") {
        float seconds = 0;
        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
        if (ec != std::errc() || end != arg.data() + arg.size() || !std::isfinite(seconds) || seconds < 0)
            return error("tick takes a number of seconds");
        app_.tick(seconds);
    } else if (command == "pause") {
        app_.pause();
    } else if (command == "resume") {
        app_.resume();
    } else if (command == "quit") {
        app_.quit();
        return {{"ok", true}};
    } else if (command == "ads") {
        if (arg == "fill") app_.adverts.fill = true;
        else if (arg == "nofill") app_.adverts.fill = false;
        else if (arg == "finish") {
            if (!app_.adverts.finish()) return error("no advert on view");
        } else return error("ads takes fill, nofill or finish");
    } else if (command == "video") {
        if (arg != "end") return error("video takes end");
        headless::HVideo* playing = nullptr;
        for (const auto& v : stage.videos())
            if (v->is_playing()) playing = v.get();
        if (!playing) return error("no video is playing");
        playing->end();
    } else if (command == "clips") {
        if (arg != "end") return error("clips takes end");
        for (const auto& a : stage.animations()) a->finish();
    } else if (command == "state") {
        return state();
    } else {
        return error("unknown command \"" + std::string(command) + "\"");
    }
    app_.settle();
    if (!app_.running()) return {{"ok", true}};
    const auto* now = app_.stage().screen_in_view(app_.layout());
    return {{"ok", true}, {"screen", now ? ordered_json(now->name) : ordered_json(nullptr)}};
}

ordered_json Driver::state() {
    Game& game = app_.game();
    auto& stage = app_.stage();
    const auto* in_view = stage.screen_in_view(app_.layout());
    const auto cam = stage.cam().position();

    ordered_json s;
    s["screen"] = in_view ? ordered_json(in_view->name) : ordered_json(nullptr);
    s["camera"] = {cam.x, cam.y};

    ordered_json fields = ordered_json::object();
    for (const auto& f : field_bindings()) {
        if (const auto* m = std::get_if<std::string Game::*>(&f.member)) fields[std::string(f.name)] = game.**m;
        else if (const auto* m = std::get_if<int32_t Game::*>(&f.member)) fields[std::string(f.name)] = game.**m;
        else if (const auto* m = std::get_if<float Game::*>(&f.member)) fields[std::string(f.name)] = game.**m;
    }
    s["fields"] = std::move(fields);
    s["sv"] = ordered_json::parse(save_to_json(game.sv));

    ordered_json dialogue = {{"pair", nullptr}, {"speaker", nullptr}, {"line", nullptr}};
    for (std::size_t k = 0; k < game.nameTextbox.size(); ++k)
        if (game.nameCharacter && game.nameTextbox[k] == game.nameCharacter) dialogue["pair"] = k;
    if (game.nameCharacter) dialogue["speaker"] = game.nameCharacter->text();
    if (game.textDialog) dialogue["line"] = game.textDialog->text();
    s["dialogue"] = std::move(dialogue);

    ordered_json images = ordered_json::object(), labels = ordered_json::object(), buttons = ordered_json::object();
    for (const auto& i : stage.images())
        if (i->screen == in_view)
            images[i->spec.slot.display()] = i->picture().empty() ? ordered_json(nullptr) : ordered_json(i->picture().name());
    for (const auto& l : stage.labels())
        if (l->screen == in_view) labels[l->spec.slot.display()] = l->text();
    for (const auto& b : stage.buttons())
        if (b->screen == in_view) buttons[b->spec.name] = b->enabled();
    s["images"] = std::move(images);
    s["labels"] = std::move(labels);
    s["buttons"] = std::move(buttons);

    ordered_json clips = ordered_json::object();
    for (const auto& a : stage.animations())
        if (!a->last_clip().empty()) clips[std::to_string(a->spec.entry)] = a->last_clip();
    s["clips"] = std::move(clips);

    s["video"] = nullptr;
    for (const auto& v : stage.videos())
        if (v->is_playing()) s["video"] = v->spec.field;
    s["music_volume"] = stage.music() ? stage.music()->volume() : 0.0f;
    s["advert"] = app_.adverts.on_view().empty() ? ordered_json(nullptr) : ordered_json(app_.adverts.on_view());
    return s;
}

int Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (trim(line).empty() || trim(line).front() == '#') continue;
        out << handle(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
    return 0;
}
