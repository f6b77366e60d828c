// Reading the authored content (scene layout, cast, dialogue scripts) from TOML, checking it
// against the game's own tables, and binding a built scene to the game object.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/content.h"
#include "platform/layout.h"
#include "platform/runtime.h"

class Game;

// What is wrong with the content, one line each, naming the file and where possible the line
// and column. Broken content can hold a million faults of one kind (an index far past its
// list): the first few of each kind are reported, then one line that counts the rest.
class Problems {
public:
    // The report: every problem up to the first few of a kind, and the count of the rest.
    std::vector<std::string> lines;
    // Every problem found, reported or only counted.
    std::size_t count() const { return count_; }
    bool ok() const { return count_ == 0; }
    void add(std::string line);

    static constexpr int kShownPerKind = 5;
    static constexpr std::size_t kShownInAll = 100;

private:
    struct Kind {
        int shown = 0;
        std::size_t more = 0;
        std::size_t summary = 0;  // index of the line that counts the rest, once there is one
        std::string first;
    };
    std::map<std::string, Kind, std::less<>> kinds_;
    std::size_t count_ = 0, unshown_ = 0, unshown_line_ = 0;
};

// content/cast.toml and content/scripts/*.toml.
std::optional<Content> load_words(const std::string& content_dir, Problems& problems);
// content/scene.toml.
std::optional<platform::SceneLayout> load_layout(const std::string& content_dir, Problems& problems);

// Everything the game relies on: every field and list the scene must supply, every binding,
// the screen registry and its clips, and every declared branch in all three languages.
// A media file's deeper test: it decodes (video: a picture; otherwise: sound). Without one, only
// the files' presence is checked.
using MediaProbe = std::function<bool(const std::string& path, bool video, std::string* error)>;
// A picture file's deeper test: it draws as the desktop draws it. Without one, only that every
// picture file is there.
using PictureProbe = std::function<bool(const std::string& path, std::string* error)>;
void check_content(const platform::SceneLayout& layout, const Content& words, Problems& problems,
                   const MediaProbe& probe = {}, const PictureProbe& pictures = {});

// Loads and checks everything; nothing when anything is wrong.
struct LoadedContent {
    platform::SceneLayout layout;
    Content words;
};
std::optional<LoadedContent> load_content(const std::string& content_dir, Problems& problems,
                                          const MediaProbe& probe = {}, const PictureProbe& pictures = {});

// Builds the scene's objects through the backend and applies them to the game's fields, then
// binds controls, clip events and video ends to operations by name.
void bind_scene(Game& game, const platform::SceneLayout& layout, platform::SceneBuilder& builder);
