/*
 * Decides whether a picture may bypass textures, testing the renderer's state one condition at a
 * time and flushing only once all of them hold.
 */
#include "platform/sdl/window_pixels.h"

#include <cstring>

namespace sdl {

SDL_Surface* window_pixels_for(SDL_Renderer* r, const SDL_Rect& dst) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strcmp(info.name, "software") != 0) return nullptr;
    if (SDL_GetRenderTarget(r) || SDL_RenderIsClipEnabled(r)) return nullptr;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(r);
    SDL_Surface* s = window ? SDL_GetWindowSurface(window) : nullptr;
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel.
    if (!s || !s->pixels || (s->format->format != SDL_PIXELFORMAT_RGB888 && s->format->format != SDL_PIXELFORMAT_ARGB8888))
        return nullptr;
    SDL_Rect view{};
    SDL_RenderGetViewport(r, &view);
    if (view.x != 0 || view.y != 0 || view.w != s->w || view.h != s->h) return nullptr;
    // The caller can write all of `dst` without clipping.
    if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > s->w || dst.y + dst.h > s->h) return nullptr;
    if (SDL_RenderFlush(r) != 0) return nullptr;
    return s;
}

}  // namespace sdl
