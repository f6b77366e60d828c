// User-interface kinds the game drives: text labels, images showing a picture, buttons.
// The scene owns every object; the game holds non-owning pointers and only sets what they show.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// One picture of a picture list: the list's name and the index inside it ("velko[2]").
// An empty list name is "no picture". Which file draws it is the backend's business.
struct Picture {
    std::string list;
    int index = -1;

    bool empty() const { return list.empty(); }
    std::string name() const { return empty() ? std::string() : list + "[" + std::to_string(index) + "]"; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

class Label {
public:
    virtual ~Label() = default;
    virtual void set_text(std::string_view text) = 0;
    virtual const std::string& text() const = 0;
};

class Image {
public:
    virtual ~Image() = default;
    virtual void set_picture(const Picture& picture) = 0;
    virtual const Picture& picture() const = 0;
};

// A tappable control. What a tap calls is bound by the scene, not by the game.
class Button {
public:
    virtual ~Button() = default;
    virtual void set_enabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
};

}  // namespace platform
