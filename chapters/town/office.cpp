// The office: Eldrun's desk. Visits for every hero; velko's first mission (Ticco joins him),
// tarvok's errand on the old road and belcor's trip to the mushroom grove; and in the past, boy
// tarvok's duel against grusk with its two videos, the closing after a win and the rematch
// after a loss.
#include "frame/scene.h"

namespace {
using namespace scene;

// Eldrun sits in the last seat; in the past (belcor's branches) she is thirty years younger.
constexpr Slot kEldrun = look(2, faces::kEldrun);
constexpr Slot kYoungEldrun = alt(2, faces::kEldrun);
// In the past the boy tarvok talks to his friend skev, the office runner, in the same seat.
constexpr Slot kSkev = alt(2, faces::kSkev);

const Row kOfficeRows[] = {
    // velko drops by before, between and after his bell mission: one visit whose middle line
    // knows where he stands.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 0)}, .shows = lines("velko_visit_before", 3),
     .clip = "Eldrun_quest", .slots = {hero(0), kEldrun}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 2)}, .shows = lines("velko_visit_mission", 3),
     .clip = "Eldrun_quest", .slots = {hero(0), kEldrun}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 10)}, .shows = lines("velko_visit_after", 3),
     .clip = "Eldrun_quest", .slots = {hero(0), kEldrun}, .then = {go(&Game::Corvane_period)}},
    // Lobbin's bell becomes velko's first mission, and Ticco appoints himself guide.
    {.hero = ids::kVelko, .when = {at(&Game::quest_velko, 1)}, .shows = lines("velko_mission", 23),
     .clip = "Eldrun_quest", .slots = {hero(0), look(1, faces::kTicco).from(7), kEldrun}, .cues = {{7, "Ticco_show"}},
     .then = {keep(&Game::quest_velko, 2), go(&Game::Corvane_period)}},

    // drenn in either of his looks.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {ids::kNone, ids::kBlack})},
     .shows = lines("drenn_visit", 3), .clip = "Eldrun_quest", .slots = {hero(0), kEldrun},
     .then = {go(&Game::Corvane_period)}},

    // tamsa, whatever she is doing.
    {.hero = ids::kTamsa, .shows = lines("tamsa_visit", 3), .clip = "Eldrun_quest", .slots = {hero(0), kEldrun},
     .then = {go(&Game::Corvane_period)}},

    // tarvok, grown: a visit until his students have finished their joint test; then Eldrun
    // sends him to the gate, where travellers say the old road is open again.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kAdult), at_most(&Game::quest_tarvok, 9)},
     .shows = lines("tarvok_visit", 3), .clip = "Eldrun_quest", .slots = {hero(0), kEldrun},
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTarvok,
     .when = {is(&Game::tarvok_condition, ids::kAdult), at(&Game::quest_tarvok, 10), at_most(&Game::quest_trivex, 9)},
     .shows = lines("tarvok_visit", 3), .clip = "Eldrun_quest", .slots = {hero(0), kEldrun},
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTarvok,
     .when = {is(&Game::tarvok_condition, ids::kAdult), at(&Game::quest_tarvok, 10), at(&Game::quest_trivex, 10)},
     .shows = lines("tarvok_road", 7), .clip = "Eldrun_quest", .slots = {hero(0), kEldrun},
     .then = {keep(&Game::quest_tarvok, 11), go(&Game::Corvane_period)}},
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kAdult), at(&Game::quest_tarvok, 11)},
     .shows = lines("tarvok_visit", 3), .clip = "Eldrun_quest", .slots = {hero(0), kEldrun},
     .then = {go(&Game::Corvane_period)}},

    // tarvok as a boy in the past: grusk has taken skev's satchel, and tarvok duels for it
    // until he wins. Only 7 and 2 are kept; the values between live through one duel.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 2)},
     .shows = lines("tarvok_grusk", 10), .clip = "Eldrun_quest", .slots = {hero(0), kSkev},
     .then = {duel("grusk", 3)}},
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 3)},
     .shows = video(&Game::tarvok_win_grusk)},
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 4)},
     .shows = video(&Game::tarvok_lose_grusk)},
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 5)},
     .shows = lines("tarvok_grusk_won", 5), .clip = "Eldrun_quest", .slots = {hero(0), kSkev},
     .then = {keep(&Game::quest_tarvok, 7), go(&Game::Corvane_period)}},
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild), at(&Game::quest_tarvok, 6)},
     .shows = lines("tarvok_grusk_lost", 2), .clip = "Eldrun_quest", .slots = {hero(0), kSkev},
     .then = {keep(&Game::quest_tarvok, 2), go(&Game::Corvane_period)}},
    // Before and after his errand the boy only peeks in, alone.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild)}, .shows = lines("tarvok_peek", 1),
     .clip = "Eldrun_quest2", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},

    // belcor in the past: visits around young Eldrun's errand to the mushroom grove.
    {.hero = ids::kBelcor, .when = {at_most(&Game::quest_belcor, 9)}, .shows = lines("belcor_visit", 3),
     .clip = "Eldrun_quest", .slots = {hero(0), kYoungEldrun}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kBelcor, .when = {at(&Game::quest_belcor, 10)}, .shows = lines("belcor_lights", 11),
     .clip = "Eldrun_quest", .slots = {hero(0), kYoungEldrun},
     .then = {keep(&Game::quest_belcor, 11), go(&Game::Corvane_period)}},
    {.hero = ids::kBelcor, .when = {at(&Game::quest_belcor, 11)}, .shows = lines("belcor_visit", 3),
     .clip = "Eldrun_quest", .slots = {hero(0), kYoungEldrun}, .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kOffice{"office", &screens::kOfficeScene, &Game::image_eldrun_quest, kOfficeRows};

void Game::Eldrun_quest() { scene::run(*this, tables::kOffice); }
