// The content check: the scene layout and the scripts against the game's own tables. The game
// refuses to start on any finding, and `corvane --check-content` prints them.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "frame/bindings.h"
#include "frame/scene.h"
#include "frame/texts.h"
#include "frame/content_files.h"
#include "frame/screens.h"
#include "platform/art_files.h"

// Builds the list once, on the first call, and hands out the same one afterwards. Power texts are
// numbered from 1, so a hero with a count of 3 adds power(hero, 1) to power(hero, 3).
const std::vector<std::string>& declared_texts() {
    static const std::vector<std::string> kAll = [] {
        std::vector<std::string> ids(texts::kFixed.begin(), texts::kFixed.end());
        for (const auto& hero : texts::kPowers)
            for (int i = 1; i <= hero.count; ++i) ids.push_back(texts::power(hero.hero, i));
        return ids;
    }();
    return kAll;
}

// Collects the branches from the scene tables themselves, so a line count changed in a scene's row
// changes what scripts() demands without a second list to keep in step.
const std::vector<BranchDecl>& declared_branches() {
    static const std::vector<BranchDecl> kAll = [] {
        std::vector<BranchDecl> all;
        for (const auto* scene : scene::all())
            for (const auto& b : scene::branches_of(*scene)) all.push_back(b);
        return all;
    }();
    return kAll;
}

namespace {

using platform::FieldSlot;

enum class Kind { Label, Image, Button };

// These words go into the findings, so they are meant for whoever edits the scene file.
const char* kind_name(Kind k) { return k == Kind::Label ? "label" : k == Kind::Image ? "image" : "button"; }

// Which kind a field holds, and whether it is a list; nothing for any other field.
template <typename Member>
std::optional<std::pair<Kind, bool>> element_kind(const Member& m) {
    // The variant holds a member pointer, not a value, so the type test needs no Game object. A
    // Label* field gives {Label, false}, a vector of Image* gives {Image, true}, and a number or a
    // video player gives nothing.
    return std::visit(
        [](auto member) -> std::optional<std::pair<Kind, bool>> {
            using T = typename member_traits<decltype(member)>::type;
            if constexpr (std::is_same_v<T, Label*>) return std::pair{Kind::Label, false};
            else if constexpr (std::is_same_v<T, Image*>) return std::pair{Kind::Image, false};
            else if constexpr (std::is_same_v<T, Button*>) return std::pair{Kind::Button, false};
            else if constexpr (std::is_same_v<T, std::vector<Label*>>) return std::pair{Kind::Label, true};
            else if constexpr (std::is_same_v<T, std::vector<Image*>>) return std::pair{Kind::Image, true};
            else if constexpr (std::is_same_v<T, std::vector<Button*>>) return std::pair{Kind::Button, true};
            else return std::nullopt;
        },
        m);
}

template <typename Member>
bool is_picture_list(const Member& m) {
    // Pictures is a type of its own and gets no answer from element_kind(), which is why picture
    // lists are recognised separately.
    return std::visit([](auto member) { return std::is_same_v<typename member_traits<decltype(member)>::type, Pictures>; }, m);
}

// A field the scene may supply, Game's own or a component's.
struct SceneField {
    std::string_view name;
    // Empty for fields that are not a label, image or button; the element checks skip or refuse
    // those.
    std::optional<std::pair<Kind, bool>> element;
    bool pictures = false;
    int list_size = 0;
};

// Serves both FieldBinding and PartFieldBinding, since the two share the names name, member and
// list_size. That lets the checks below treat Game's fields and the components' fields alike.
template <typename Binding>
SceneField scene_field(const Binding& f) {
    return {f.name, element_kind(f.member), is_picture_list(f.member), f.list_size};
}

std::vector<SceneField> scene_fields() {
    std::vector<SceneField> all;
    for (const auto& f : field_bindings()) all.push_back(scene_field(f));
    for (const auto& f : part_field_bindings()) all.push_back(scene_field(f));
    return all;
}

// Game's own names are tried first, then the component names written as "Class::field". An unknown
// name gives nothing, which callers report in their own words.
std::optional<SceneField> find_scene_field(std::string_view name) {
    if (const auto* f = find_field(name)) return scene_field(*f);
    if (const auto* f = find_part_field(name)) return scene_field(*f);
    return std::nullopt;
}

// Accepts a reference such as "velko[2]" when the layout has a picture list of that name with more
// than two pictures. It looks at what the scene supplies, not at the size the game asks for.
bool is_picture(std::string_view name, const platform::SceneLayout& layout) {
    const auto open = name.find('[');
    // A name without a bracket, the empty one included, leaves before back() is called, which
    // would be undefined on an empty view.
    if (open == std::string_view::npos || name.back() != ']') return false;
    const auto list = name.substr(0, open);
    int index = -1;
    try {
        // For "velko[2]" the bracket is at 5 and the size is 8, so one character is taken from
        // position 6. An empty "[]" or a word makes stoi throw, which counts as no picture.
        index = std::stoi(std::string(name.substr(open + 1, name.size() - open - 2)));
    } catch (...) {
        return false;
    }
    return std::any_of(layout.pictures.begin(), layout.pictures.end(),
                       [&](const auto& p) { return p.field == list && index >= 0 && index < p.size; });
}

// Walks layout and words in several passes and adds each finding to problems without stopping, so
// one run reports everything it can. The passes share two records: supplied_, filled by element()
// and read at the end of elements(), and shown_texts_, filled by captions and adverts and read by
// scripts().
class Checker {
public:
    Checker(const platform::SceneLayout& layout, const Content& words, Problems& problems, const MediaProbe& probe,
            const PictureProbe& pictures)
        : layout_(layout), words_(words), problems_(problems), probe_(probe), pictures_(pictures),
          scene_(layout.content_dir + "/scene.toml") {}

    // scripts() has to come after elements() and advert_words(). Run earlier, it would find
    // shown_texts_ incomplete and report caption and advert texts as shown by no screen.
    void run() {
        screens();
        fades();
        elements();
        pictures_and_media();
        media_files();
        art_files();
        advert_words();
        scripts();
    }

private:
    // Prefixes the scene file's path. Findings about scripts, texts, the cast or media go to
    // problems_ directly, under their own paths.
    void add(const std::string& what) { problems_.add(scene_ + ": " + what); }

    void operation(const std::string& where, const std::string& name) {
        // The start and the quit are the platform's to call, once each at their moment; from a
        // tap, a clip or a video's end they would start the game over or write the save midway.
        static constexpr std::string_view kPlatformOnly[] = {"Begin", "OnExit", "Hand::Begin", "Print::Begin"};
        // The name is looked up first, so the second message is kept for names that do exist as
        // operations but are reserved.
        if (!find_operation(name)) add(where + " calls \"" + name + "\", which is no operation of the game");
        else if (std::find(std::begin(kPlatformOnly), std::end(kPlatformOnly), name) != std::end(kPlatformOnly))
            add(where + " calls \"" + name + "\", which only the platform may call");
    }

    void screens() {
        std::set<std::string> names;
        for (const auto& s : layout_.screens) {
            // A repeated screen is reported and still compared with the table below, so its other
            // errors appear in the same run.
            if (!names.insert(s.name).second) add("screen \"" + s.name + "\" is given twice");
            const auto it = std::find_if(screens::kAll.begin(), screens::kAll.end(),
                                         [&](const ScreenInfo& i) { return i.name == s.name; });
            if (it == screens::kAll.end()) {
                add("screen \"" + s.name + "\" is not a screen of the game");
                // An unknown screen has no table entry to compare with, and it must end here
                // because the lines below dereference it.
                continue;
            }
            if (it->x != s.x || it->y != s.y)
                add("screen \"" + s.name + "\" must stand at (" + std::to_string(int(it->x)) + ", " +
                    std::to_string(int(it->y)) + ")");
            if (it->fade != s.fade) add("screen \"" + s.name + "\" must use fade entry " + std::to_string(it->fade));
            if (it->pair != s.pair) add("screen \"" + s.name + "\" must use text-box pair " + std::to_string(it->pair));
        }
        // The reverse direction: names now holds what the layout gave, so whatever the table has
        // beyond that is missing.
        for (const auto& i : screens::kAll)
            if (!names.count(std::string(i.name))) add("screen \"" + std::string(i.name) + "\" is missing");
    }

    void fades() {
        // A wrong count does not end the pass; the entries that are there are still examined.
        if (layout_.fades.size() != screens::kFadeClips.size())
            add("there must be " + std::to_string(screens::kFadeClips.size()) + " fade entries, not " +
                std::to_string(layout_.fades.size()));
        for (std::size_t i = 0; i < layout_.fades.size(); ++i) {
            const auto& fade = layout_.fades[i];
            const std::string where = "fade entry " + std::to_string(fade.entry);
            // Entries must be written in order from 0. One that calls itself 3 but stands third in
            // the file is reported as standing at position 2.
            if (fade.entry != static_cast<int>(i)) add(where + " stands at position " + std::to_string(i));
            std::set<std::string> clips;
            for (const auto& c : fade.clips) {
                if (!clips.insert(c.name).second) add(where + ": clip \"" + c.name + "\" is given twice");
                for (const auto& ev : c.events) operation(where + " clip \"" + c.name + "\"", ev.call);
            }
            // Surplus entries have no row in kFadeClips, so this test keeps the index inside the
            // table.
            if (i < screens::kFadeClips.size())
                for (const auto& needed : screens::kFadeClips[i].clips)
                    if (!needed.empty() && !clips.count(std::string(needed)))
                        add(where + " lacks clip \"" + std::string(needed) + "\"");
        }
    }

    // Tests one element in three steps: the field has this kind, an index is given exactly when
    // the field is a list, and the slot is not yet taken. Only a slot that passes the first two is
    // recorded, so a wrongly described element can also appear as missing later.
    void element(const platform::ScreenSpec& s, const FieldSlot& slot, Kind kind) {
        const std::string where = "screen \"" + s.name + "\": " + kind_name(kind) + " " + slot.display();
        const auto f = find_scene_field(slot.field);
        const auto k = f ? f->element : std::nullopt;
        if (!k || k->first != kind) {
            add(where + ": \"" + slot.field + "\" is no " + kind_name(kind) + " field of the game");
            return;
        }
        // A negative index stands for none. A list field without an index and a single field with
        // one both make the two sides differ, and the message depends on which of them it is.
        if (k->second != (slot.index >= 0)) {
            add(where + (k->second ? ": a list field needs an index" : ": a single field takes no index"));
            return;
        }
        if (!supplied_[slot.field].insert(slot.index).second) add(where + " is given twice");
    }


    // A caption's words: a text every language has, a cast member, or an image of its own
    // screen whose picture names its owner.
    void caption_words(const platform::ScreenSpec& s, const platform::LabelSpec& l) {
        const std::string where = "screen \"" + s.name + "\": label \"" + l.words + "\"";
        // The caller passes only captions with words, so there is a first character to read. A
        // leading @ marks a name to resolve, not the id of a text.
        if (l.words[0] != '@') {
            // Noted as shown even if the text does not exist, so scripts() counts it among the
            // wanted ones.
            shown_texts_.insert(l.words);
            if (!words_.texts.count(l.words)) add(where + " shows no text of texts.toml");
            return;
        }
        const std::string who = l.words.substr(1);
        // The cast is asked before the images, so a name that is in both passes as a cast member.
        if (words_.cast.count(who)) return;
        const bool image_here = std::any_of(s.images.begin(), s.images.end(),
                                            [&](const auto& i) { return i.slot.display() == who; });
        if (!image_here) add(where + " names nobody of the cast and no image of its screen");
    }

    // Goes through every screen's labels, images and buttons first and looks for missing fields
    // only afterwards, because a field may be supplied by any of the screens.
    void elements() {
        // Declared outside the loop: a control's name must be unique over the whole scene, while
        // the continue controls are counted afresh for each screen.
        std::set<std::string> names;
        for (const auto& s : layout_.screens) {
            int continues = 0;
            for (const auto& l : s.labels) {
                // A label without a field is allowed, as the game then has nothing to drive; its
                // caption is checked all the same.
                if (!l.slot.field.empty()) element(s, l.slot, Kind::Label);
                if (!l.words.empty()) caption_words(s, l);
            }
            for (const auto& i : s.images) {
                element(s, i.slot, Kind::Image);
                if (!i.picture.empty() && !is_picture(i.picture, layout_))
                    add("screen \"" + s.name + "\": image " + i.slot.display() + " shows \"" + i.picture +
                        "\", which is no picture of the scene");
            }
            for (const auto& b : s.buttons) {
                if (!names.insert(b.name).second) add("control \"" + b.name + "\" is given twice");
                if (!b.slot.field.empty()) element(s, b.slot, Kind::Button);
                // The binding is checked for every button, including those with no field, since a
                // tap calls an operation in either case.
                operation("screen \"" + s.name + "\": control \"" + b.name + "\"", b.bind);
                if (!b.picture.empty() && !is_picture(b.picture, layout_))
                    add("control \"" + b.name + "\" shows \"" + b.picture + "\", which is no picture of the scene");
                // A true flag adds 1, so two continue controls on one panel give 2 and fail the
                // test for exactly one.
                continues += b.is_continue;
            }
            const bool panel = s.pair >= 0 && s.fade >= 0;  // the spare pair has no scene to continue
            if (panel && continues != 1) add("panel \"" + s.name + "\" needs exactly one continue control");
            if (!panel && continues) add("screen \"" + s.name + "\" is no dialogue panel but has a continue control");
        }
        // Every element field the game drives must be on the scene, lists at their full size.
        for (const auto& f : scene_fields()) {
            const auto& k = f.element;
            // These two names are not required here. Both offers in frame/carousel.cpp write
            // through them, each after opening a Panel for its own screen.
            if (!k || f.name == "nameCharacter" || f.name == "textDialog") continue;
            // Looking up a field that was not supplied creates an empty set, so the code below can
            // treat it as having no slots.
            const auto& got = supplied_[std::string(f.name)];
            if (!k->second) {
                if (got.empty()) add(std::string(kind_name(k->first)) + " \"" + std::string(f.name) + "\" is missing");
                continue;
            }
            // The set is sorted, so its last element is the highest index. With slots 0, 1 and 3
            // and a required size of 2, the loop runs to 3 and reports [2]: a gap counts as
            // missing even beyond the required size.
            const int size = got.empty() ? 0 : *got.rbegin() + 1;
            for (int i = 0; i < std::max(size, f.list_size); ++i)
                if (!got.count(i)) add(std::string(kind_name(k->first)) + " " + std::string(f.name) + "[" +
                                       std::to_string(i) + "] is missing");
        }
    }

    void pictures_and_media() {
        std::set<std::string> lists, videos;
        for (const auto& p : layout_.pictures) {
            const auto f = find_scene_field(p.field);
            // A wrong name is not entered in lists, so a misspelt list gives two findings: the
            // unknown name here and the missing list below.
            if (!f || !f->pictures) {
                add("picture list \"" + p.field + "\" is no picture list of the game");
                continue;
            }
            if (!lists.insert(p.field).second) add("picture list \"" + p.field + "\" is given twice");
            // A minimum only; a scene may supply more pictures than the game needs.
            if (p.size < f->list_size)
                add("picture list \"" + p.field + "\" needs at least " + std::to_string(f->list_size) + " pictures");
        }
        for (const auto& v : layout_.videos) {
            const auto* f = find_field(v.field);
            // The null test has to come first, because the type test reads through the pointer.
            // Only a valid player is entered in videos.
            if (!f || !std::holds_alternative<VideoPlayer* Game::*>(f->member))
                add("video \"" + v.field + "\" is no video player of the game");
            else if (!videos.insert(v.field).second) add("video \"" + v.field + "\" is given twice");
            // Checked even if the field itself was wrong; an empty on_end means that nothing is
            // called when the video ends.
            if (!v.on_end.empty()) operation("video \"" + v.field + "\"", v.on_end);
        }
        const auto* music = find_field(layout_.music.field);
        if (!music || !std::holds_alternative<AudioSource* Game::*>(music->member))
            add("music \"" + layout_.music.field + "\" is no audio source of the game");
        for (const auto& f : scene_fields())
            if (f.pictures && !lists.count(std::string(f.name)))
                add("picture list \"" + std::string(f.name) + "\" is missing");
        // Game's own bindings are enough here, since no component field can be a video player.
        for (const auto& f : field_bindings())
            if (std::holds_alternative<VideoPlayer* Game::*>(f.member) && !videos.count(std::string(f.name)))
                add("video \"" + std::string(f.name) + "\" is missing");
    }

    // Every video and the music must be there (tools/bake_media.py makes them) and decode.
    void media_files() {
        // Existence is checked in any case, decoding only when a probe was passed in. The flag
        // tells the probe whether to expect a video or plain sound.
        auto check = [&](const std::string& what, const std::string& file, bool video) {
            const std::string path = layout_.content_dir + "/" + file;
            std::error_code ec;
            // The form with an error code does not throw, so a path that cannot be examined is
            // reported as missing and the check goes on.
            if (!std::filesystem::is_regular_file(path, ec)) {
                problems_.add(path + ": " + what + " is missing (tools/bake_media.py makes it)");
                return;
            }
            std::string error;
            if (probe_ && !probe_(path, video, &error)) problems_.add(error + " (" + what + ")");
        };
        for (const auto& v : layout_.videos) check("video \"" + v.field + "\"", v.file, true);
        check("the music", layout_.music.file, false);
    }

    // Every picture the desktop may draw is there, in the place the desktop looks for it, and
    // (with a probe) draws: a missing or broken file fails here instead of showing a placeholder
    // in play.
    void art_files() {
        // First gathers what is needed from pictures, backgrounds, frames, icons and adverts, then
        // tests all files in one pass.
        std::vector<std::pair<std::string, std::string>> wanted;  // what it is, its file
        for (const auto& p : layout_.pictures) {
            const auto f = find_scene_field(p.field);
            if (!f || !f->pictures) continue;  // reported above
            for (int i = 0; i < p.size; ++i)
                wanted.emplace_back("picture " + p.field + "[" + std::to_string(i) + "]",
                                    platform::picture_file({p.field, i}));
        }
        for (const auto& s : layout_.screens)
            if (!s.background.empty())
                wanted.emplace_back("the background of screen \"" + s.name + "\"", platform::background_file(s.background));
        for (const auto frame : platform::kFrameArt) wanted.emplace_back("an interface frame", std::string(frame));
        for (const auto& s : layout_.screens)
            for (const auto& l : s.labels)
                if (!l.icon.empty())
                    wanted.emplace_back("the icon of label " + l.display() + " on screen \"" + s.name + "\"",
                                        platform::interface_file(l.icon));
        for (const auto& ad : layout_.adverts)
            for (const auto* file : {&ad.background, &ad.picture})
                if (!file->empty()) wanted.emplace_back("a house advert", *file);

        std::set<std::string> seen;
        for (const auto& [what, file] : wanted) {
            // Several screens may share a background or an icon. The file is tested once, and a
            // finding names the first use that asked for it.
            if (!seen.insert(file).second) continue;
            const std::string path = layout_.content_dir + "/art/" + file;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) {
                problems_.add(path + ": " + what + " is missing (tools/make_art.py makes it)");
                continue;
            }
            std::string error;
            // Reached only for a file that is there, so a picture gives either the missing or the
            // broken finding, not both.
            if (pictures_ && !pictures_(path, &error)) problems_.add(error + " (" + what + ")");
        }
    }

    // Each house advert's line is a text of texts.toml, in every language.
    void advert_words() {
        // The index starts at 0 but the message counts from 1, so the first advert in the file is
        // "advert 1".
        for (std::size_t i = 0; i < layout_.adverts.size(); ++i) {
            const std::string& copy = layout_.adverts[i].copy;
            if (copy.empty()) continue;
            // Without this entry the text would be reported by scripts() as shown by no screen.
            shown_texts_.insert(copy);
            if (!words_.texts.count(copy))
                problems_.add(layout_.content_dir + "/ads/adverts.toml: advert " + std::to_string(i + 1) + " says \"" +
                              copy + "\", which is no text of texts.toml");
        }
    }

    // Compares both ways, for branches and for texts: what the game needs must be there, and what
    // is there must be needed. The second half catches leftovers after a scene or caption has
    // changed.
    void scripts() {
        const std::string scripts = layout_.content_dir + "/scripts";
        std::set<std::string> declared;
        for (const auto& b : declared_branches()) {
            // The scene and branch names joined by a dot, the form used as key in words_.branches;
            // {"intro", "main", 47} gives "intro.main".
            const std::string key = std::string(b.scene) + "." + std::string(b.branch);
            declared.insert(key);
            const auto* lines = words_.branch(b.scene, b.branch);
            if (!lines) {
                problems_.add(scripts + ": branch \"" + key + "\" is missing");
                continue;
            }
            // A wrong count is reported, and the lines that exist are still checked one by one.
            if (static_cast<int>(lines->size()) != b.line_steps)
                problems_.add(scripts + ": branch \"" + key + "\" has " + std::to_string(lines->size()) +
                              " steps; the scene runs " + std::to_string(b.line_steps));
            for (std::size_t i = 0; i < lines->size(); ++i) {
                const auto& line = (*lines)[i];
                // Steps count from 0 here, so the first line of intro.main is reported as
                // intro.main.0.
                const std::string id = key + "." + std::to_string(i);
                if (!words_.cast.count(line.speaker))
                    problems_.add(scripts + ": " + id + ": speaker \"" + line.speaker + "\" is not in the cast");
                // One pass for each of the three languages; kLangIds must have the order of the
                // text array, or the message would name the wrong language.
                for (int l = 0; l < 3; ++l)
                    if (line.text[l].empty())
                        problems_.add(scripts + ": " + id + ": the " + std::string(kLangIds[l]) + " line is missing");
            }
        }
        for (const auto& [key, lines] : words_.branches)
            if (!declared.count(key)) problems_.add(scripts + ": branch \"" + key + "\" is run by no scene");
        const std::string texts = layout_.content_dir + "/texts.toml";
        // A text is wanted if the code declares it, if a caption or advert shows it, or if a
        // script refers to it. As a set it reports a text used in several places only once.
        std::set<std::string> wanted(declared_texts().begin(), declared_texts().end());
        wanted.insert(shown_texts_.begin(), shown_texts_.end());
        wanted.insert(words_.texts_in_scripts.begin(), words_.texts_in_scripts.end());
        for (const auto& id : wanted) {
            const auto it = words_.texts.find(id);
            if (it == words_.texts.end()) {
                problems_.add(texts + ": text \"" + id + "\" is missing");
                continue;
            }
            for (int l = 0; l < 3; ++l)
                if (it->second[l].empty())
                    problems_.add(texts + ": text \"" + id + "\" has no " + std::string(kLangIds[l]) + " words");
        }
        for (const auto& [id, unused] : words_.texts)
            if (!wanted.count(id)) problems_.add(texts + ": text \"" + id + "\" is shown by no screen");
        // Covers the whole cast, including members who speak no line, since a caption may name
        // them too.
        for (const auto& [id, names] : words_.cast)
            for (int l = 0; l < 3; ++l)
                if (names[l].empty())
                    problems_.add(layout_.content_dir + "/cast.toml: \"" + id + "\" has no " +
                                  std::string(kLangIds[l]) + " name");
    }

    // The checker keeps references only, so the layout, words, problems and both probes must
    // outlive it.
    const platform::SceneLayout& layout_;
    const Content& words_;
    Problems& problems_;
    const MediaProbe& probe_;
    const PictureProbe& pictures_;
    std::string scene_;
    // From field name to the indices given so far; a single field has one entry with a negative
    // index.
    std::map<std::string, std::set<int>> supplied_;
    std::set<std::string> shown_texts_;  // texts the scene's captions show
};

}  // namespace

// The checker lives for this one call, and the results stay behind in problems. Both probes may be
// empty, in which case files are only checked for being there.
void check_content(const platform::SceneLayout& layout, const Content& words, Problems& problems,
                   const MediaProbe& probe, const PictureProbe& pictures) {
    Checker(layout, words, problems, probe, pictures).run();
}
