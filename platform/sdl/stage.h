// The desktop scene: every object of the game scene, drawn with SDL2 into the letterboxed
// screen region and hit-tested for taps. It implements the same builder as the headless stage;
// what each object shows is kept the same way, so the command driver reads both alike.
//
// Drawing order on a screen: background, images, the dialogue text box with its continue mark,
// a playing video, buttons, labels (labels lie over buttons as their localised captions), and
// over all of it the screen's fade. Textures are made only when what they show or the size they
// are shown at changes; nothing is allocated for a frame whose screen did not change.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/art.h"
#include "platform/sdl/clips.h"
#include "platform/sdl/letterbox.h"
#include "platform/ffmpeg/video_decoder.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/text.h"

namespace sdl {

struct ScreenNode;
class SButton;

// Counts every change to what the scene shows, so a frame that would draw the same picture as
// the last one can be skipped.
using Revision = std::uint64_t;

// A texture of text, re-made only when its text or size changes.
struct TextCache {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::string text;
    int px = 0, box_w = 0, box_h = 0;
    Uint32 colour = 0;
    int drawn_px = 0;  // the size it fitted its box at
    int renders = 0;  // how often it was made, for tests
    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache() { release(); }
    void release() {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    // Let go until it is drawn again, when it is made anew.
    void forget() {
        release();
        px = 0;
    }
};

// A picture handed out by Art, kept while the cache has not dropped it.
struct ArtCache {
    Texture texture;
    int w = 0, h = 0;
    std::uint64_t epoch = ~0ull;
    void invalidate() { epoch = ~0ull; }
    ArtCache() = default;
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;
};

// UI frames laid out at their boxes' sizes from the artist's slices, so that a frame copies one
// texture instead of stretching its middle again: made while their screen is in view, one for
// all the frames of one file and size. Those of the screen left behind are kept until the next
// one is at rest, for its frames of the same sizes to be laid out in: each new one is fresh
// memory whose page faults cost more than laying it out.
class LaidOutFrames {
public:
    LaidOutFrames() = default;
    LaidOutFrames(const LaidOutFrames&) = delete;
    LaidOutFrames& operator=(const LaidOutFrames&) = delete;
    ~LaidOutFrames() {
        for (const Frame& f : in_view_) SDL_DestroyTexture(f.texture);
        release_spares();
    }
    SDL_Texture* find(std::string_view file, int w, int h) const {
        for (const Frame& f : in_view_)
            if (f.file == file && f.w == w && f.h == h) return f.texture;
        return nullptr;
    }
    // A texture to lay a frame out in (a spare of its size or a new one), kept as the frame's.
    SDL_Texture* make(SDL_Renderer* r, std::string_view file, int w, int h) {
        SDL_Texture* t = nullptr;
        for (auto it = spare_.begin(); it != spare_.end(); ++it) {
            int sw = 0, sh = 0;
            if (SDL_QueryTexture(*it, nullptr, nullptr, &sw, &sh) == 0 && sw == w && sh == h) {
                t = *it;
                spare_.erase(it);
                break;
            }
        }
        if (!t) t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (t) in_view_.push_back({file, w, h, t});
        return t;
    }
    // Another screen is in view: this one's frames become spares.
    void leave() {
        release_spares();
        for (const Frame& f : in_view_) spare_.push_back(f.texture);
        in_view_.clear();
    }
    void release_spares() {
        for (SDL_Texture* t : spare_) SDL_DestroyTexture(t);
        spare_.clear();
    }

private:
    struct Frame {
        std::string_view file;  // one of the UI frames' names, which live as long as the program
        int w, h;
        SDL_Texture* texture;
    };
    std::vector<Frame> in_view_;
    std::vector<SDL_Texture*> spare_;
};

class SLabel : public platform::Label {
public:
    SLabel(const platform::LabelSpec& s, ScreenNode& node)
        : spec(s), screen(node), icon_file(s.icon.empty() ? std::string() : platform::interface_file(s.icon)), text_(s.text) {}
    void set_text(std::string_view text) override;
    const std::string& text() const override { return text_; }
    platform::LabelSpec spec;
    ScreenNode& screen;
    Look look;
    TextCache cache;
    std::string icon_file;  // the picture beside it, or empty
    ArtCache plate, icon;
    const SButton* caption_of = nullptr;  // the button this label lies on as its caption
    SDL_Color color{255, 255, 255, 255};

private:
    std::string text_;
};

class SImage : public platform::Image {
public:
    SImage(const platform::ImageSpec& s, ScreenNode& node) : spec(s), screen(node) {}
    void set_picture(const platform::Picture& p) override;
    const platform::Picture& picture() const override { return picture_; }
    const std::string& file() const { return file_; }
    platform::ImageSpec spec;
    ScreenNode& screen;
    Look look;
    ArtCache art;

private:
    platform::Picture picture_;
    std::string file_;
};

class SButton : public platform::Button {
public:
    SButton(const platform::ButtonSpec& s, ScreenNode& node, platform::Action tap);
    void set_enabled(bool e) override;
    bool enabled() const override { return enabled_; }
    platform::ButtonSpec spec;
    ScreenNode& screen;
    platform::Action on_tap;
    Look look;
    std::string picture_file;  // from the scene's "list[i]", or empty
    ArtCache frame, frame_disabled, picture;
    TextCache caption;

private:
    bool enabled_ = true;
};

class SCamera : public platform::Camera {
public:
    explicit SCamera(Revision& r) : revision_(r) {}
    void set_position(platform::Point3 p) override {
        if (p == p_) return;
        p_ = p;
        ++revision_;
    }
    platform::Point3 position() const override { return p_; }

private:
    Revision& revision_;
    platform::Point3 p_;
};

// An outcome video: decoded off the main thread, shown in time with its own clock, its sound
// mixed over the music. The end of the video fires the scene's end binding. A missing or damaged
// file shows nothing (logged once) and leaves the screen's close control to end it: the game
// never hangs on the video screen.
class SVideo : public platform::VideoPlayer {
public:
    SVideo(const platform::VideoSpec& s, platform::Action end, Revision& r, std::string path, Sound* sound,
           platform::Log& log)
        : spec(s), on_end_(std::move(end)), revision_(r), path_(std::move(path)), sound_(sound), log_(log) {}
    ~SVideo() override;
    void play() override;
    void stop() override;
    bool is_playing() const override { return playing_; }
    // The driver's "video end": the video reaches its end now.
    void end();
    // Main thread, every frame: takes the picture that is due and ends the video at its end.
    void advance();
    // Draws the current picture fitted into the box (nothing before the first one).
    void draw(SDL_Renderer* r, const PixelRect& box, float opacity);
    platform::VideoSpec spec;

private:
    void release();

    platform::Action on_end_;
    Revision& revision_;
    std::string path_;
    Sound* sound_;
    platform::Log& log_;
    bool playing_ = false;
    bool reported_ = false;
    platform::ffmpeg::DecoderPtr decoder_;
    std::unique_ptr<platform::ffmpeg::Picture420> pending_;  // due, not yet drawn
    std::unique_ptr<platform::ffmpeg::Picture420> shown_;    // the one on screen
    SDL_Texture* texture_ = nullptr;  // where the renderer cannot be drawn into directly
    int tex_w_ = 0, tex_h_ = 0;  // the size the pictures are shown at
    std::uint64_t started_ns_ = 0;
};

// Game::music without a sound device of its own to drive: keeps its volume only (tests).
class SAudio : public platform::AudioSource {
public:
    explicit SAudio(const platform::MusicSpec& s) : spec(s), volume_(s.volume) {}
    void set_volume(float v) override { volume_ = v; }
    float volume() const override { return volume_; }
    platform::MusicSpec spec;

private:
    float volume_;
};

// What the layer was painted from.
struct Layer {
    const ScreenNode* screen = nullptr;
    std::uint64_t content = ~0ull, looks = 0;
    int pictures = 0;  // pictures at hand, while some were missing from it
    int w = 0, h = 0;
    bool operator==(const Layer&) const = default;
};

// One screen of the layout with what lies on it.
struct ScreenNode {
    const platform::ScreenSpec* spec = nullptr;
    Revision* revision = nullptr;
    Look look;
    std::vector<SLabel*> labels;
    std::vector<SImage*> images;
    std::vector<SButton*> buttons;
    std::unordered_map<std::string, Look*> targets;  // clip targets by the names the scene uses
    std::string background_file;
    ArtCache background, text_box, continue_mark;
    platform::Rect text_box_rect;  // behind the dialogue labels; empty when none
    bool has_continue = false;     // a dialogue panel: its text box carries the continue mark
    bool captions_found = false;
    std::uint64_t content = 0;  // counts changes of text, pictures and states on this screen
    // Lets go of its text, made only for the screen in view.
    void forget_text();
};

class Stage : public platform::SceneBuilder {
public:
    // Without a sound, music only keeps its volume and videos play silently.
    Stage(const platform::SceneLayout& layout, platform::Log& log, Sound* sound = nullptr);
    ~Stage() override;

    platform::Camera* camera() override { return &camera_; }
    platform::Label* add_label(const platform::ScreenSpec& screen, const platform::LabelSpec& spec) override;
    platform::Image* add_image(const platform::ScreenSpec& screen, const platform::ImageSpec& spec) override;
    platform::Button* add_button(const platform::ScreenSpec& screen, const platform::ButtonSpec& spec,
                                 platform::Action on_tap) override;
    platform::Animation* add_animation(const platform::FadeSpec& spec, platform::Dispatch events) override;
    platform::VideoPlayer* add_video(const platform::VideoSpec& spec, platform::Action on_end) override;
    platform::AudioSource* add_music(const platform::MusicSpec& spec) override;

    // Clips move on by the frame time.
    void advance(float seconds);
    void end_clips();

    // Draws the screen in view; textures come from art and fonts.
    void draw(SDL_Renderer* renderer, const Letterbox& box, Art& art, Fonts& fonts);
    // Whether the last draw showed every picture from its own art: none still being drawn,
    // none a placeholder.
    bool drew_complete() const { return complete_; }

    // The topmost enabled button of the screen in view under a point in screen units.
    SButton* hit(float ux, float uy) const;
    // Where a button is drawn now, in screen units (clips may move or scale it).
    platform::Rect placed(const SButton& b) const;

    ScreenNode* in_view() const;
    // Paints the screen region black.
    static void fill_region(SDL_Renderer* r, const Letterbox& box);
    // Changes with anything the scene shows: labels, pictures, buttons, the camera, videos,
    // running clips, the pressed button.
    Revision revision() const { return revision_; }
    // A button stays drawn pressed for a moment after its release, so a quick tap still shows.
    void press(SButton* b) {
        if (b == pressed) return;
        ++revision_;
        if (pressed) ++pressed->screen.content;
        if (b) ++b->screen.content;
        if (!b && pressed) {
            released_ = pressed;
            release_left_ = kPressedAfterRelease;
        }
        pressed = b;
    }
    bool looks_pressed(const SButton* b) const { return b && (b == pressed || b == released_); }
    const SCamera& cam() const { return camera_; }
    const std::vector<std::unique_ptr<SLabel>>& labels() const { return labels_; }
    const std::vector<std::unique_ptr<SImage>>& images() const { return images_; }
    const std::vector<std::unique_ptr<SButton>>& buttons() const { return buttons_; }
    const std::vector<std::unique_ptr<ClipPlayer>>& animations() const { return animations_; }
    const std::vector<std::unique_ptr<SVideo>>& videos() const { return videos_; }
    platform::AudioSource* music() const { return music_.get(); }
    SButton* pressed = nullptr;  // the button a press started on, drawn pressed until release; see press()
    static constexpr float kPressedAfterRelease = 0.15f;

private:
    ScreenNode& node(const platform::ScreenSpec& screen);
    void draw_node(ScreenNode& n, SDL_Renderer* r, const Letterbox& box, Art& art, Fonts& fonts);
    // Paints the screen's pictures, text and controls, the screen as a whole seen with `screen`.
    void paint(ScreenNode& n, SDL_Renderer* r, const Letterbox& box, const Look& screen, float fade, Art& art,
               Fonts& fonts);
    // Pictures of the screen fading on their own, each in a place of its own: see draw_node().
    struct Fading;
    std::vector<Fading> fading_pictures(const ScreenNode& n, const Letterbox& inside, int lw, int lh) const;
    void release_fading();


    const platform::SceneLayout& layout_;
    platform::Log& log_;
    Revision revision_ = 1;
    const SButton* released_ = nullptr;  // the button released last, still drawn pressed
    float release_left_ = 0;
    SCamera camera_{revision_};
    std::vector<std::unique_ptr<ScreenNode>> nodes_;
    std::unordered_map<const platform::ScreenSpec*, ScreenNode*> by_spec_;
    std::vector<std::unique_ptr<SLabel>> labels_;
    std::vector<std::unique_ptr<SImage>> images_;
    std::vector<std::unique_ptr<SButton>> buttons_;
    std::vector<std::unique_ptr<ClipPlayer>> animations_;
    std::vector<std::unique_ptr<SVideo>> videos_;
    std::unique_ptr<platform::AudioSource> music_;
    Sound* sound_ = nullptr;
    bool complete_ = false;
    ScreenNode* drawn_node_ = nullptr;  // the screen the last draw showed
    float drawn_scale_ = 0;             // and the letterbox's scale it was drawn at
    // The screen in view painted at rest, faded and moved whole while the screen is. One for
    // the stage, kept from screen to screen: made afresh at every screen change, a screen's worth
    // of new memory costs the first frame of each fade milliseconds of page faults.
    SDL_Texture* layer_ = nullptr;
    Layer layer_key_;
    bool layer_complete_ = false;
    // A picture fading on its own in the layer: the layer's pixels where it lies, painted with it
    // whole, and the opacity it was last laid in at.
    struct Fading {
        const SImage* image = nullptr;
        SDL_Rect at{};  // in the layer
        SDL_Texture* whole = nullptr;
        float drawn = -1;
    };
    std::vector<Fading> fading_;
    // While the layer is painted: the fading pictures drawn whole, or left out.
    bool fading_whole_ = false, fading_left_out_ = false;
    LaidOutFrames frames_;
};

}  // namespace sdl
