// The scene as data: screens on one canvas, their labels, images and buttons, the fade entries
// with their clips, picture lists, video players and music. The game parses it from the content
// folder; each backend builds its objects from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A screen is a region of kScreenWidth x kScreenHeight canvas units centred on its point.
inline constexpr int kScreenWidth = 1600;
inline constexpr int kScreenHeight = 900;

// Inside a screen: origin at the region's top-left corner, y downward.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Where a field-bound element goes: a Game field, and an index when the field is a list.
struct FieldSlot {
    std::string field;
    int index = -1;  // -1: a single field
    std::string display() const { return index < 0 ? field : field + "[" + std::to_string(index) + "]"; }
};

struct LabelSpec {
    FieldSlot slot;  // empty field: a caption the scene owns, named by its words
    Rect rect;
    int size = 32;
    std::string align = "left";
    std::string color = "#ffffff";
    std::string text;
    // Words the label shows in the player's language whenever its screen is shown: a text id of
    // texts.toml ("place.office"), "@" and a cast id for that person's name ("@velko"), or "@"
    // and an image field of the screen for the name of whoever that image shows.
    std::string words;
    bool plate = false;  // drawn on a small plate, so it reads over busy scenery
    std::string icon;    // a picture of the interface ("coin") just right of the label
    std::string display() const { return slot.field.empty() ? words : slot.display(); }
};

struct ImageSpec {
    FieldSlot slot;
    Rect rect;
    std::string picture;  // initial picture, "list[i]", or empty
};

struct ButtonSpec {
    std::string name;  // unique control name
    std::string bind;  // operation it calls
    FieldSlot slot;    // empty field: not a Game field
    Rect rect;
    std::string caption;
    std::string picture;
    bool is_continue = false;  // the dialogue panel's continue control
};

struct ScreenSpec {
    std::string name;
    float x = 0, y = 0;
    int fade = -1;
    int pair = -1;
    std::string background;
    std::vector<LabelSpec> labels;
    std::vector<ImageSpec> images;
    std::vector<ButtonSpec> buttons;
};

struct TweenSpec {
    std::string target;  // "screen" or a control name / field on the clip's screen
    std::string property;  // opacity, x, y, scale
    float from = 0, to = 0, start = 0, end = 0;
};

struct ClipEventSpec {
    float at = 0;
    std::string call;  // operation name
};

struct ClipSpec {
    std::string name;
    float length = 0;
    std::vector<TweenSpec> tweens;
    std::vector<ClipEventSpec> events;
};

struct FadeSpec {
    int entry = 0;
    std::vector<ClipSpec> clips;
};

struct PictureListSpec {
    std::string field;
    int size = 0;
};

struct VideoSpec {
    std::string field;
    std::string file;
    std::string on_end;  // operation called when the video reaches its end
};

struct MusicSpec {
    std::string field;
    std::string file;
    float volume = 0.3f;
};

// A house advert (content/ads/adverts.toml): what the desktop shows where a phone would show
// an advertising network's advert.
struct AdvertSpec {
    std::string background;  // files relative to the art folder
    std::string picture;
    float seconds = 5;       // the countdown before it may be closed
    std::string copy;        // the advert's one line: a text id of texts.toml
};

// The words every house advert shows around its countdown ("{0}": the seconds left), by their
// ids in texts.toml.
inline constexpr std::string_view kAdvertRewardIn = "advert.reward_in";
inline constexpr std::string_view kAdvertEndsIn = "advert.ends_in";
inline constexpr std::string_view kAdvertRewardReady = "advert.reward_ready";

struct SceneLayout {
    std::string content_dir;
    MusicSpec music;
    std::vector<AdvertSpec> adverts;
    std::vector<PictureListSpec> pictures;
    std::vector<VideoSpec> videos;
    std::vector<FadeSpec> fades;
    std::vector<ScreenSpec> screens;

    const ScreenSpec* screen_at(float x, float y) const {
        for (const auto& s : screens)
            if (s.x == x && s.y == y) return &s;
        return nullptr;
    }
};

}  // namespace platform
