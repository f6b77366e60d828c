// The shop: the Merchant has a word for every hero of the present; drenn, still in his apron,
// is shown the beacon-keepers' coat and sent to the outfit offer.
#include "frame/scene.h"

namespace {
using namespace scene;

constexpr Slots with_merchant(Slot hero) { return {hero, look(1, faces::kShoper)}; }

const Row kShopRows[] = {
    {.hero = ids::kVelko, .shows = lines("velko", 3), .clip = "Shop", .slots = with_merchant(look(0, faces::kVelko)),
     .then = {go(&Game::Corvane_period)}},
    // The coat he has earned hangs in the window; the offer follows.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kNone)}, .shows = lines("drenn_apron", 3),
     .clip = "Shop", .slots = with_merchant(look(0, faces::kDrenn)), .then = {go(&Game::Buy_Suit)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kBlack)}, .shows = lines("drenn_coat", 3),
     .clip = "Shop", .slots = with_merchant(alt(0, faces::kDrenn)), .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTamsa, .shows = lines("tamsa", 3), .clip = "Shop", .slots = with_merchant(look(0, faces::kTamsa)),
     .then = {go(&Game::Corvane_period)}},
    // tarvok keeps his grown face here whatever his condition: the shop belongs to the present.
    {.hero = ids::kTarvok, .shows = lines("tarvok", 5), .clip = "Shop", .slots = with_merchant(look(0, faces::kTarvok)),
     .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kShop{"shop", &screens::kShopScene, &Game::image_shop, kShopRows};

void Game::Shop() { scene::run(*this, tables::kShop); }
