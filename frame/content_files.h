// Reading the authored content (scene layout, cast, dialogue scripts) from TOML, checking it
// against the game's own tables, and binding a built scene to the game object.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/content.h"
#include "platform/layout.h"
#include "platform/runtime.h"

class Game;

// What is wrong with the content, one line each, naming the file and where possible the line
// and column.
struct Problems {
    std::vector<std::string> lines;
    bool ok() const { return lines.empty(); }
    void add(std::string line) { lines.push_back(std::move(line)); }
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
void check_content(const platform::SceneLayout& layout, const Content& words, Problems& problems,
                   const MediaProbe& probe = {});

// Loads and checks everything; nothing when anything is wrong.
struct LoadedContent {
    platform::SceneLayout layout;
    Content words;
};
std::optional<LoadedContent> load_content(const std::string& content_dir, Problems& problems,
                                          const MediaProbe& probe = {});

// Builds the scene's objects through the backend and applies them to the game's fields, then
// binds controls, clip events and video ends to operations by name.
void bind_scene(Game& game, const platform::SceneLayout& layout, platform::SceneBuilder& builder);
