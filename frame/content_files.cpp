// TOML readers for the scene layout, the cast and the dialogue scripts. Every error names the
// file, the line and column, and what is wrong; reading goes on to report as much as it can.
#include "frame/content_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <toml++/toml.h>

namespace fs = std::filesystem;

namespace {

// No list of the scene comes near this many entries; a larger size or index is a slip of the
// pen that would otherwise cost the start all its memory.
constexpr int kLargestList = 256;
// Upper bound for a clip's length. That length in turn bounds the tween times and event times
// inside the clip.
constexpr double kLongestClip = 60;       // seconds
constexpr double kLongestAdvert = 60;     // seconds of countdown
constexpr int kSmallestText = 8, kLargestText = 200;  // label sizes, screen units

struct Range {
    double lo, hi;
};
// Every number the scene gives is finite and of a size the drawing can take.
constexpr Range kAnyNumber{-1e6, 1e6};
// NaN and infinity are refused before the bounds are looked at, and both ends count as inside.
// With Range{0, 1}, 0 and 1 pass and 1.01 does not.
bool in(double v, Range r) { return std::isfinite(v) && v >= r.lo && v <= r.hi; }

// Streams drop trailing zeros, so a bound reads "60" in a message where std::to_string(60.0) would
// give "60.000000".
std::string shown(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The shape of a problem: its numbers and quoted names left out, so that one fault repeated over
// a long list counts as one kind.
std::string kind_of(std::string_view line) {
    // For example, a line ending in :12:3: missing key "rus" becomes :#:#: missing key "". The
    // same fault at :140:9: for "eng" gives the same text, so Problems::add counts the two
    // together.
    std::string kind;
    kind.reserve(line.size());
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            // Both quote marks are kept and what stands between them is dropped, so a quoted name
            // of any length leaves just "".
            quoted = !quoted;
            kind.push_back(c);
        } else if (quoted) {
            continue;
        } else if (c >= '0' && c <= '9') {
            // A run of digits leaves one mark, so 7 and 1024 look alike. Digits in the file's path
            // are folded in the same way.
            if (kind.empty() || kind.back() != '#') kind.push_back('#');
        } else {
            kind.push_back(c);
        }
    }
    return kind;
}

class Reader {
public:
    Reader(std::string file, Problems& problems) : file_(std::move(file)), problems_(problems) {}

    std::optional<toml::table> parse() {
        try {
            // toml++ throws here on bad syntax and also when the file cannot be opened, so both
            // end as one reported problem and an empty result.
            return toml::parse_file(file_);
        } catch (const toml::parse_error& e) {
            const auto& at = e.source().begin;
            problems_.add(file_ + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                          std::string(e.description()));
            return std::nullopt;
        }
    }

    // The position comes from the node passed in. A missing key has no node of its own, so the
    // getters pass the table that lacks it.
    void error(const toml::node& where, const std::string& what) {
        const auto& at = where.source().begin;
        problems_.add(file_ + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + what);
    }

    // With required set to false an absent key gives an empty string quietly, but a key that is
    // present with another type is still reported. An empty result therefore does not tell a
    // missing key from one written as "".
    std::string str(const toml::table& t, std::string_view key, bool required = true) {
        const auto* n = t.get(key);
        if (!n) {
            if (required) error(t, "missing key \"" + std::string(key) + "\"");
            return {};
        }
        if (!n->is_string()) {
            error(*n, "\"" + std::string(key) + "\" must be a string");
            return {};
        }
        return n->as_string()->get();
    }

    // An integer from lo to hi; a value outside them is reported and read as the nearest one.
    int integer(const toml::table& t, std::string_view key, std::optional<int> fallback = std::nullopt,
                int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max()) {
        const auto* n = t.get(key);
        if (!n) {
            if (!fallback) error(t, "missing key \"" + std::string(key) + "\"");
            // A key without a fallback is a required one. The fallback is returned as it is,
            // without the range test, so a default may lie outside lo and hi.
            return fallback.value_or(0);
        }
        if (!n->is_integer()) {
            error(*n, "\"" + std::string(key) + "\" must be an integer");
            // Zero may lie outside the allowed range, so it is clamped too: a label size written
            // as a string is reported and read as 8.
            return std::clamp(0, lo, hi);
        }
        const int64_t v = n->as_integer()->get();
        if (v < lo || v > hi) {
            error(*n, "\"" + std::string(key) + "\" must be an integer from " + std::to_string(lo) + " to " +
                          std::to_string(hi));
            // The clamp works on 64 bits before the cast, so a huge value cannot wrap into the
            // range. An index of 300 with a top of 255 is reported and read as 255.
            return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
        }
        return static_cast<int>(v);
    }

    // A finite number inside the range.
    float number(const toml::table& t, std::string_view key, std::optional<float> fallback = std::nullopt,
                 Range range = kAnyNumber) {
        const auto* n = t.get(key);
        if (!n) {
            if (!fallback) error(t, "missing key \"" + std::string(key) + "\"");
            return fallback.value_or(0.0f);
        }
        // toml++ converts an integer here as well, so length = 2 and length = 2.0 read the same.
        const auto v = n->value<double>();
        if (!v) {
            error(*n, "\"" + std::string(key) + "\" must be a number");
            return 0.0f;
        }
        if (!in(*v, range)) {
            error(*n, "\"" + std::string(key) + "\" must be a number from " + shown(range.lo) + " to " +
                          shown(range.hi));
            // std::clamp cannot bring NaN into a range, so a value that is not finite becomes the
            // lower bound.
            return static_cast<float>(std::isfinite(*v) ? std::clamp(*v, range.lo, range.hi) : range.lo);
        }
        return static_cast<float>(*v);
    }

    // "#rrggbb".
    std::string colour(const toml::table& t, std::string_view key, std::string fallback) {
        if (!t.get(key)) return fallback;
        std::string c = str(t, key);
        // Seven characters, a leading # and hex digits from position 1 on: "#FF8800" passes, while
        // "#fff" is too short and is reported. The case of the letters is kept as written.
        if (c.size() != 7 || c[0] != '#' || c.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            error(*t.get(key), "\"" + std::string(key) + "\" must be a colour written #rrggbb");
            return fallback;
        }
        return c;
    }

    // An absent key means false and is no fault, so flags such as "plate" and "continue" are
    // written just where they are wanted.
    bool boolean(const toml::table& t, std::string_view key) {
        const auto* n = t.get(key);
        if (!n) return false;
        if (!n->is_boolean()) {
            error(*n, "\"" + std::string(key) + "\" must be true or false");
            return false;
        }
        return n->as_boolean()->get();
    }

    // An array of tables under `key`; an absent key is an empty array unless required.
    template <typename Each>
    void tables(const toml::table& t, std::string_view key, Each&& each, bool required = false) {
        const auto* n = t.get(key);
        if (!n) {
            if (required) error(t, "missing array \"" + std::string(key) + "\"");
            return;
        }
        const auto* arr = n->as_array();
        if (!arr) {
            error(*n, "\"" + std::string(key) + "\" must be an array of tables");
            return;
        }
        // A bad entry is reported and skipped, and the rest are still read. A callback that
        // returns early likewise gives up its own entry and not the list.
        for (const auto& item : *arr) {
            if (const auto* tbl = item.as_table()) each(*tbl);
            else error(item, "entries of \"" + std::string(key) + "\" must be tables");
        }
    }

    std::pair<float, float> pair(const toml::table& t, std::string_view key) {
        const auto nums = numbers(t, key, 2);
        return nums.size() == 2 ? std::pair{nums[0], nums[1]} : std::pair{0.0f, 0.0f};
    }

    // Inside the screen, with no negative corner or size.
    platform::Rect rect(const toml::table& t) {
        const auto nums = numbers(t, "rect", 4);
        // A wrong count or a bad number has already been reported by numbers(), so the empty
        // rectangle goes back without a second error.
        if (nums.size() != 4) return {};
        const platform::Rect r{nums[0], nums[1], nums[2], nums[3]};
        // The far edges are tested as well as the corner. A rectangle may touch the right or
        // bottom edge exactly, since the comparison is strict.
        if (r.x < 0 || r.y < 0 || r.w < 0 || r.h < 0 || r.x + r.w > platform::kScreenWidth ||
            r.y + r.h > platform::kScreenHeight) {
            error(*t.get("rect"), "\"rect\" must lie inside the " + std::to_string(platform::kScreenWidth) + " x " +
                                      std::to_string(platform::kScreenHeight) + " screen, with no negative size");
            return {};
        }
        return r;
    }

    const std::string& file() const { return file_; }

private:
    std::vector<float> numbers(const toml::table& t, std::string_view key, std::size_t count) {
        const auto* n = t.get(key);
        const auto* arr = n ? n->as_array() : nullptr;
        std::vector<float> out;
        // Unsuitable elements are left out rather than reported one by one; the shorter result
        // then fails the count below. [1, "a"] with a count of 2 yields one number, hence one
        // error for the whole array and an empty result.
        if (arr && arr->size() == count)
            for (const auto& v : *arr)
                if (auto d = v.value<double>(); d && in(*d, kAnyNumber)) out.push_back(static_cast<float>(*d));
        if (out.size() != count) {
            error(n ? *n : static_cast<const toml::node&>(t),
                  "\"" + std::string(key) + "\" must be an array of " + std::to_string(count) + " finite numbers");
            out.clear();
        }
        return out;
    }

    std::string file_;
    Problems& problems_;
};

platform::FieldSlot slot_of(Reader& r, const toml::table& t, bool required) {
    // An absent index gives -1, meaning the field itself and not an entry of a list. When the key
    // is present it must be 0 to 255, so an index of -1 written out is reported.
    const int index = t.get("index") ? r.integer(t, "index", -1, 0, kLargestList - 1) : -1;
    return {r.str(t, "field", required), index};
}

// What a tween of each property may move between.
std::optional<Range> tween_range(std::string_view property) {
    // An empty result marks a property that cannot be tweened, and load_layout turns it into an
    // error. Both x and y are bounded by twice the screen width in either direction.
    if (property == "opacity") return Range{0, 1};
    if (property == "scale") return Range{0, 10};
    if (property == "x" || property == "y") return Range{-2.0 * platform::kScreenWidth, 2.0 * platform::kScreenWidth};
    return std::nullopt;
}

}  // namespace

std::optional<Content> load_words(const std::string& content_dir, Problems& problems) {
    // The list may already hold problems from an earlier loader, so success is judged by whether
    // the count grew during this call, not by whether it is zero.
    const std::size_t before = problems.count();
    Content words;

    Reader cast(content_dir + "/cast.toml", problems);
    if (auto doc = cast.parse()) {
        cast.tables(*doc, "cast", [&](const toml::table& t) {
            const std::string id = cast.str(t, "id");
            Localized names;
            // The names are read before the id is tested, so an entry without an id still has its
            // missing languages reported.
            for (int i = 0; i < 3; ++i) names[i] = cast.str(t, kLangIds[i]);
            if (id.empty()) return;
            // The first entry with an id stays and a later one is reported, as emplace does not
            // overwrite.
            if (!words.cast.emplace(id, std::move(names)).second) cast.error(t, "cast id \"" + id + "\" given twice");
        }, true);
    }

    // Optional: a game without such screens has no texts file.
    if (fs::exists(content_dir + "/texts.toml")) {
        // This has to come before the scripts: a step with "words" looks its text up in
        // words.texts while the script is being read.
        Reader texts(content_dir + "/texts.toml", problems);
        if (auto doc = texts.parse()) {
            texts.tables(*doc, "texts", [&](const toml::table& t) {
                const std::string id = texts.str(t, "id");
                Localized words_of;
                for (int i = 0; i < 3; ++i) words_of[i] = texts.str(t, kLangIds[i]);
                if (!id.empty() && !words.texts.emplace(id, std::move(words_of)).second)
                    texts.error(t, "text id \"" + id + "\" given twice");
            }, true);
        }
    }

    std::vector<fs::path> scripts;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(content_dir + "/scripts", ec))
        if (entry.path().extension() == ".toml") scripts.push_back(entry.path());
    if (ec) problems.add(content_dir + "/scripts: " + ec.message());
    // A directory is listed in no promised order. Sorting keeps the order of the report, and which
    // of two equal branches counts as the repeat, the same from run to run.
    std::sort(scripts.begin(), scripts.end());

    for (const auto& file : scripts) {
        Reader r(file.string(), problems);
        auto doc = r.parse();
        // A script that does not parse has been reported by now; the others are still read.
        if (!doc) continue;
        const std::string scene = r.str(*doc, "scene");
        r.tables(*doc, "branches", [&](const toml::table& b) {
            const std::string id = r.str(b, "id");
            std::vector<ScriptLine> lines;
            r.tables(b, "steps", [&](const toml::table& s) {
                // Branches that share steps by the rules name the shared step once
                // ("same_as = \"branch.K\"", an earlier branch of this script), so the
                // copies cannot drift apart.
                if (s.get("same_as")) {
                    const std::string ref = r.str(s, "same_as");
                    // The split is at the last dot, so a branch id may itself hold dots. In scene
                    // "duel", "intro.2" looks up "duel.intro" and takes step 2, counted from zero,
                    // which is its third line.
                    const auto dot = ref.rfind('.');
                    const ScriptLine* shared = nullptr;
                    if (dot != std::string::npos && dot + 1 < ref.size() &&
                        ref.find_first_not_of("0123456789", dot + 1) == std::string::npos) {
                        const auto it = words.branches.find(scene + "." + ref.substr(0, dot));
                        const auto k = std::stoul(ref.substr(dot + 1));
                        // The pointer leads into a branch stored earlier, and nothing is added to
                        // the map while steps are read, so it holds until the line is copied
                        // below.
                        if (it != words.branches.end() && k < it->second.size()) shared = &it->second[k];
                    }
                    if (!shared) {
                        // The step number is the count of lines kept so far, from zero. A faulty
                        // step that was dropped is not counted, so numbers after it run one lower.
                        r.error(s, scene + "." + id + "." + std::to_string(lines.size()) + ": same_as \"" + ref +
                                       "\" names no step of an earlier branch");
                        return;
                    }
                    // The copy brings its speaker and all three texts with it, so any of them
                    // written beside same_as would be silently ignored; it is reported instead.
                    for (const char* key : {"speaker", "rus", "eng", "portu"})
                        if (s.get(key)) r.error(s, scene + "." + id + ": a same_as step takes no " + key);
                    lines.push_back(*shared);
                    return;
                }
                ScriptLine line;
                line.speaker = r.str(s, "speaker");
                // A line the game says in more than one scene, word for word (the notice that
                // the story stops for now), is written once among the texts and named here.
                if (s.get("words")) {
                    const std::string ref = r.str(s, "words");
                    const auto it = words.texts.find(ref);
                    if (it == words.texts.end()) {
                        r.error(s, scene + "." + id + "." + std::to_string(lines.size()) + ": words \"" + ref +
                                       "\" names no text");
                        return;
                    }
                    for (const std::string_view key : kLangIds)
                        if (s.get(key)) r.error(s, scene + "." + id + ": a words step takes no " + std::string(key));
                    // The step keeps its own speaker and takes just the words from the text. The
                    // id is noted in texts_in_scripts so that the use by a script is known after
                    // loading.
                    line.text = it->second;
                    words.texts_in_scripts.insert(ref);
                    lines.push_back(std::move(line));
                    return;
                }
                for (int i = 0; i < 3; ++i) {
                    line.text[i] = r.str(s, kLangIds[i]);
                    // A missing key comes back empty too, but str has reported it already. Asking
                    // for the key first leaves this error to lines that are present.
                    if (s.get(kLangIds[i]) && line.text[i].empty())
                        r.error(s, scene + "." + id + "." + std::to_string(lines.size()) + ": empty " +
                                       std::string(kLangIds[i]) + " line");
                }
                lines.push_back(std::move(line));
            }, true);
            const std::string key = scene + "." + id;
            // The branch is stored after all its steps are read, so a same_as inside it cannot
            // find the branch being built, just those before it.
            if (!words.branches.emplace(key, std::move(lines)).second) r.error(b, "branch \"" + key + "\" given twice");
        }, true);
    }
    if (problems.count() != before) return std::nullopt;
    return words;
}

std::optional<platform::SceneLayout> load_layout(const std::string& content_dir, Problems& problems) {
    const std::size_t before = problems.count();
    Reader r(content_dir + "/scene.toml", problems);
    auto doc = r.parse();
    if (!doc) return std::nullopt;

    platform::SceneLayout layout;
    layout.content_dir = content_dir;
    if (const auto* music = (*doc)["music"].as_table()) {
        layout.music = {r.str(*music, "field"), r.str(*music, "file"), r.number(*music, "volume", 0.3f, {0, 1})};
    } else {
        // Reached both when [music] is absent and when the name holds something other than a
        // table.
        r.error(*doc, "missing table [music]");
    }
    r.tables(*doc, "pictures", [&](const toml::table& t) {
        layout.pictures.push_back({r.str(t, "field"), r.integer(t, "size", std::nullopt, 0, kLargestList)});
    }, true);
    r.tables(*doc, "videos", [&](const toml::table& t) {
        layout.videos.push_back({r.str(t, "field"), r.str(t, "file"), r.str(t, "on_end", false)});
    });
    r.tables(*doc, "fades", [&](const toml::table& t) {
        platform::FadeSpec fade;
        fade.entry = r.integer(t, "entry", std::nullopt, 0, kLargestList - 1);
        r.tables(t, "clips", [&](const toml::table& c) {
            platform::ClipSpec clip;
            clip.name = r.str(c, "name");
            clip.length = r.number(c, "length", 0.0f, {0, kLongestClip});
            // The clip's length must be read before its tweens and events, as it bounds their
            // times. With length = 2, a tween that gives no times runs from 0 to 2, and an event
            // at 2.5 is reported. A clip without a length has length 0.
            const Range during{0, clip.length};
            r.tables(c, "tweens", [&](const toml::table& tw) {
                platform::TweenSpec tween{r.str(tw, "target"), r.str(tw, "property")};
                const auto moves = tween_range(tween.property);
                // A missing property was already reported by str, so this is for one that is
                // present but unknown. Its from and to are then held to the general number range,
                // which avoids errors about limits that do not apply.
                if (!moves && tw.get("property")) r.error(*tw.get("property"), "\"property\" must be opacity, x, y or scale");
                tween.from = r.number(tw, "from", std::nullopt, moves.value_or(kAnyNumber));
                tween.to = r.number(tw, "to", std::nullopt, moves.value_or(kAnyNumber));
                tween.start = r.number(tw, "start", 0.0f, during);
                tween.end = r.number(tw, "end", clip.length, during);
                clip.tweens.push_back(std::move(tween));
            });
            r.tables(c, "events", [&](const toml::table& ev) {
                clip.events.push_back({r.number(ev, "at", std::nullopt, during), r.str(ev, "call")});
            });
            fade.clips.push_back(std::move(clip));
        });
        layout.fades.push_back(std::move(fade));
    }, true);
    r.tables(*doc, "screens", [&](const toml::table& t) {
        platform::ScreenSpec screen;
        screen.name = r.str(t, "name");
        std::tie(screen.x, screen.y) = r.pair(t, "point");
        // Here -1 is both the default and a value that may be written out, for a screen without an
        // entry; real entries run from 0 to 255.
        screen.fade = r.integer(t, "fade", -1, -1, kLargestList - 1);
        screen.pair = r.integer(t, "pair", -1, -1, kLargestList - 1);
        screen.background = r.str(t, "background", false);
        r.tables(t, "labels", [&](const toml::table& l) {
            platform::LabelSpec label;
            label.words = r.str(l, "words", false);
            // The words must be read first, because they decide whether the field is required: a
            // label with words of its own needs no field, and one without them must name the field
            // that fills it.
            label.slot = slot_of(r, l, label.words.empty());
            label.rect = r.rect(l);
            label.size = r.integer(l, "size", 32, kSmallestText, kLargestText);
            // Align is overwritten just when the key is given, and colour passes its present value
            // as the fallback, so the defaults of LabelSpec stay in force for both.
            if (l.get("align")) label.align = r.str(l, "align");
            label.color = r.colour(l, "color", label.color);
            label.text = r.str(l, "text", false);
            label.plate = r.boolean(l, "plate");
            label.icon = r.str(l, "icon", false);
            if (label.align != "left" && label.align != "center" && label.align != "right")
                r.error(l, "align must be left, center or right");
            screen.labels.push_back(std::move(label));
        });
        r.tables(t, "images", [&](const toml::table& i) {
            screen.images.push_back({slot_of(r, i, true), r.rect(i), r.str(i, "picture", false)});
        });
        r.tables(t, "buttons", [&](const toml::table& b) {
            platform::ButtonSpec button;
            button.name = r.str(b, "name");
            button.bind = r.str(b, "bind");
            // A button needs no field, unlike an image, but its name and bind are required.
            button.slot = slot_of(r, b, false);
            button.rect = r.rect(b);
            button.caption = r.str(b, "caption", false);
            button.picture = r.str(b, "picture", false);
            button.is_continue = r.boolean(b, "continue");
            screen.buttons.push_back(std::move(button));
        });
        layout.screens.push_back(std::move(screen));
    }, true);

    // The house adverts the desktop shows; a game without them has no such file.
    const std::string adverts = content_dir + "/ads/adverts.toml";
    if (fs::exists(adverts)) {
        Reader a(adverts, problems);
        if (auto ads = a.parse()) {
            a.tables(*ads, "adverts", [&](const toml::table& t) {
                // An advert may leave out all its keys; its countdown is then 5 seconds, and one
                // that is given must be from 1 to 60.
                layout.adverts.push_back({a.str(t, "background", false), a.str(t, "picture", false),
                                          a.number(t, "seconds", 5.0f, {1, kLongestAdvert}), a.str(t, "copy", false)});
            });
        }
    }
    if (problems.count() != before) return std::nullopt;
    return layout;
}

// Keeps the report short while counting every problem. Lines of a kind are stored up to
// kShownPerKind, after which one summary line per kind carries the tally. The loaders rely on
// count_ growing even when no new line is stored.
void Problems::add(std::string line) {
    ++count_;
    auto [it, fresh] = kinds_.try_emplace(kind_of(line));
    Kind& kind = it->second;
    if (kind.shown < kShownPerKind) {
        if (lines.size() < kShownInAll) {
            // The first line of the kind is copied before the move below empties it; the summary
            // quotes it later.
            if (fresh) kind.first = line;
            ++kind.shown;
            lines.push_back(std::move(line));
            return;
        }
        // The report is full; a few kinds with many faults each may still add their count.
        if (!unshown_line_) {
            // The index doubles as a flag, with 0 meaning no such line yet. That works because the
            // report already has lines in it when it is full, so the real index is above 0.
            unshown_line_ = lines.size();
            lines.emplace_back();
        }
        lines[unshown_line_] = "... and " + std::to_string(++unshown_) + " more problems";
        return;
    }
    if (!kind.summary) {
        // The place is reserved once and the text there is rewritten for each further problem, so
        // three extras leave the single line "... and 3 more like: " and the first one. This line
        // is added even when the report is full, so lines can grow past kShownInAll.
        kind.summary = lines.size();
        lines.emplace_back();
    }
    lines[kind.summary] = "... and " + std::to_string(++kind.more) + " more like: " + kind.first;
}

std::optional<LoadedContent> load_content(const std::string& content_dir, Problems& problems,
                                          const MediaProbe& probe, const PictureProbe& pictures) {
    // Both loaders run before either result is tested, so one start reports the faults of the
    // layout and of the words together. The cross-check needs both complete and runs only then.
    auto layout = load_layout(content_dir, problems);
    auto words = load_words(content_dir, problems);
    if (!layout || !words) return std::nullopt;
    check_content(*layout, *words, problems, probe, pictures);
    if (!problems.ok()) return std::nullopt;
    return LoadedContent{std::move(*layout), std::move(*words)};
}

const std::vector<ScriptLine>* Content::branch(std::string_view scene, std::string_view branch) const {
    std::string key;
    key.reserve(scene.size() + branch.size() + 1);
    // The key must be joined exactly as load_words joins it: "duel" and "intro" give "duel.intro".
    // The returned pointer leads into the map and is good as long as this Content and its entry
    // are.
    key.append(scene).append(".").append(branch);
    const auto it = branches.find(key);
    return it == branches.end() ? nullptr : &it->second;
}

const std::string& Content::text(std::string_view id, int lang) const {
    // The result is a reference, so the empty string must outlive the call; a local one would not.
    static const std::string kUnknown;
    const auto it = texts.find(id);
    // The language is tested before it is used as an index. The -1 that lang_index gives for an
    // unknown language therefore yields the empty string.
    return it == texts.end() || lang < 0 || lang > 2 ? kUnknown : it->second[lang];
}

const std::string& Content::speaker_label(std::string_view cast_id, Language lang) const {
    static const std::string kUnknown;
    const auto it = cast.find(cast_id);
    // The enum's values 0 to 2 are the slots of Localized, so its order must stay that of
    // kLangIds, by which load_words fills them. An unknown cast id gives an empty label.
    return it == cast.end() ? kUnknown : it->second[static_cast<int>(lang)];
}
