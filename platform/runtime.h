// The scene runtime: what a backend offers the game while a scene is loaded.
// A backend builds every object of the scene layout through SceneBuilder and owns it until the
// scene is unloaded; the game's loader binds them to fields and operations by name.
#pragma once

#include <functional>
#include <string_view>

#include "platform/adverts.h"
#include "platform/camera.h"
#include "platform/clips.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/media.h"
#include "platform/network.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/ui.h"

namespace platform {

using Action = std::function<void()>;
// Calls an operation by the name a clip event gives.
using Dispatch = std::function<void(std::string_view operation)>;

class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    virtual Camera* camera() = 0;
    virtual Label* add_label(const ScreenSpec& screen, const LabelSpec& spec) = 0;
    virtual Image* add_image(const ScreenSpec& screen, const ImageSpec& spec) = 0;
    virtual Button* add_button(const ScreenSpec& screen, const ButtonSpec& spec, Action on_tap) = 0;
    virtual Animation* add_animation(const FadeSpec& spec, Dispatch events) = 0;
    virtual VideoPlayer* add_video(const VideoSpec& spec, Action on_end) = 0;
    virtual AudioSource* add_music(const MusicSpec& spec) = 0;
};

// Scene loading by build index: 0 the start-up scene, 1 the game scene.
class SceneRuntime {
public:
    virtual ~SceneRuntime() = default;
    virtual void load_scene(int index) = 0;
};

// The services every scene may use, for the life of the app.
struct Services {
    Storage& storage;
    Network& network;
    Random& random;
    AdService& adverts;
    Log& log;
};

}  // namespace platform
