// Pictures written straight into the window, where the renderer allows it.
#pragma once
#include <SDL.h>

namespace sdl {

// On SDL's software renderer the window's surface is what the renderer draws into, and
// presenting sends that surface to the screen. There a picture is converted straight into the
// window's pixels, which saves copying every picture once more from a texture (a quarter of a
// millisecond for a 1280 x 720 picture, about a third of what drawing a video costs). Only where
// nothing of the renderer's could disagree: no target, clip, scale or viewport of its own, a
// 32-bit surface holding `dst` whole, and the renderer's queued drawing run first so the order
// of the frame stands.
// Returns the window's surface to write `dst` into, or nothing where a texture must be used.
SDL_Surface* window_pixels_for(SDL_Renderer* r, const SDL_Rect& dst);

}  // namespace sdl
