// The shop: short visits, and drenn sent to the outfit offer.
// Not written yet: the tables have no rows, so every call only points the label pair.
#include "frame/scene.h"

namespace {
using namespace scene;

const Row kShopRows[] = {
    {.shows = nothing()},
};
}  // namespace

const scene::Scene tables::kShop{"shop", &screens::kShopScene, &Game::image_shop, kShopRows};

void Game::Shop() { scene::run(*this, tables::kShop); }
