// Authored words: the cast's display names and the dialogue scripts, in three languages.
// Loaded from content/cast.toml and content/scripts/*.toml; the dialogue machine asks for
// lines by scene, branch and step.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Language slots in the order every localised operation tests them.
enum class Language { Rus = 0, Eng = 1, Portu = 2 };
inline constexpr std::array<std::string_view, 3> kLangIds = {"rus", "eng", "portu"};

using Localized = std::array<std::string, 3>;

// The slot of a language id, or -1 for any other value (which ends every localised operation).
inline int lang_index(std::string_view lang) {
    for (int i = 0; i < 3; ++i)
        if (lang == kLangIds[i]) return i;
    return -1;
}

struct ScriptLine {
    std::string speaker;  // a cast id
    Localized text;
};

// The cast id of the game's own notices (offers, rewards, no network): nobody on the panel.
inline constexpr std::string_view kNoticeSpeaker = "developer";

// A branch a scene runs: the script it reads and how many line steps it must have.
struct BranchDecl {
    std::string_view scene;
    std::string_view branch;
    int line_steps;
};

class Content {
public:
    std::map<std::string, Localized, std::less<>> cast;  // id -> display names
    // "scene.branch" -> its line steps in order
    std::map<std::string, std::vector<ScriptLine>, std::less<>> branches;
    // Words of the screens that are not dialogue (the outfit's name, the heroes' powers), by id.
    std::map<std::string, Localized, std::less<>> texts;
    // Texts that script steps say in their place (a line said in more than one scene).
    std::set<std::string, std::less<>> texts_in_scripts;

    // Nothing when the branch is unknown; the loader refuses content that lacks a declared one.
    const std::vector<ScriptLine>* branch(std::string_view scene, std::string_view branch) const;
    const std::string& speaker_label(std::string_view cast_id, Language lang) const;
    // Empty for an unknown id; the content check refuses content that lacks a declared one.
    const std::string& text(std::string_view id, int lang) const;
};

// Every branch the game's scenes run, for the content check.
const std::vector<BranchDecl>& declared_branches();
// Every text id the screens ask for.
const std::vector<std::string>& declared_texts();
