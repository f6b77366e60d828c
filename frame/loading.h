// The start-up scene's one component: it loads the game scene.
#pragma once

#include "platform/runtime.h"

class Loading {
public:
    explicit Loading(platform::SceneRuntime& runtime) : runtime_(runtime) {}
    void Begin() { runtime_.load_scene(1); }

private:
    platform::SceneRuntime& runtime_;
};
