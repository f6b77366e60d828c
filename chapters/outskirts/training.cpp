// The training ground: every hero's visits, drenn's trial set by tarvok, the lead-in by which
// the three friends become Trivex, their joint chapter against tarvok, and belcor's chain with
// master osgar in the past.
//
// Seats on the panel: the current hero left (slot 0), tarvok right (slot 3) in the heroes' own
// talks; the three friends and tarvok in the group's; belcor, boy tarvok, young skev and osgar
// (or faelin) in belcor's.
//
// Two rows end in a second pass through the table within the same tap: the lead-in puts the
// group id into `player` (memory only: the saved record keeps the hero who came), and belcor's
// win without the dango box sets 5 in memory so that faelin's video plays at once.
#include "frame/scene.h"

namespace {
using namespace scene;

using ids::kAccess, ids::kBlack, ids::kDone, ids::kNone, ids::kSuccess;

// The three friends' counters, the group's, and the seats of the group's rows.
constexpr Int kVelkoQ = &Game::quest_velko, kDrennQ = &Game::quest_drenn, kTamsaQ = &Game::quest_tamsa,
              kGroupQ = &Game::quest_trivex, kBelcorQ = &Game::quest_belcor;
constexpr Slots kWithTarvok = {hero(0), look(3, faces::kTarvok)};
constexpr Slots kGroup = {look(0, faces::kVelko), alt(1, faces::kDrenn), look(2, faces::kTamsa),
                          look(3, faces::kTarvok)};
constexpr Slots kPastWithOsgar = {look(0, faces::kBelcor), alt(1, faces::kTarvok), alt(2, faces::kSkev),
                                  look(3, faces::kOsgar)};

const Row kTrainingRows[] = {
    // velko: a word once the group has passed; until then he waits for his own road and for
    // his friends; when all three are ready he brings them in.
    {.hero = ids::kVelko, .when = {at_least(kGroupQ, 10)}, .shows = lines("velko_done", 1),
     .clip = "Training_quest", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kVelko, .when = {at_most(kGroupQ, 9), differs(kVelkoQ, 10)}, .shows = lines("velko_busy", 4),
     .clip = "Training_quest2", .slots = kWithTarvok, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kVelko, .when = {at_most(kGroupQ, 9), at(kVelkoQ, 10), not_all(10, {kTamsaQ, kDrennQ})},
     .shows = lines("velko_ready", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kVelko, .when = {at_most(kGroupQ, 9), at(kVelkoQ, 10), at(kTamsaQ, 10), at(kDrennQ, 10)},
     .shows = lines("velko_gather", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {set(&Game::player, ids::kTrivex), again()}},

    // tamsa: the same four talks as velko.
    {.hero = ids::kTamsa, .when = {at_least(kGroupQ, 10)}, .shows = lines("tamsa_done", 1),
     .clip = "Training_quest", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTamsa, .when = {at_most(kGroupQ, 9), differs(kTamsaQ, 10)}, .shows = lines("tamsa_busy", 4),
     .clip = "Training_quest2", .slots = kWithTarvok, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTamsa, .when = {at_most(kGroupQ, 9), at(kTamsaQ, 10), not_all(10, {kVelkoQ, kDrennQ})},
     .shows = lines("tamsa_ready", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTamsa, .when = {at_most(kGroupQ, 9), at(kTamsaQ, 10), at(kVelkoQ, 10), at(kDrennQ, 10)},
     .shows = lines("tamsa_gather", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {set(&Game::player, ids::kTrivex), again()}},

    // drenn: tarvok sees fire in his signs and sends him to light the beacon on Drakhal; once it
    // burns, the keepers' black coat; in it, the wait for his friends and the lead-in. An outfit
    // without a look is tested first and shows nothing at all.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {kNone, kBlack}), at_least(kGroupQ, 10)},
     .shows = lines("drenn_done", 1), .clip = "Training_quest", .slots = {hero(0)},
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {kNone, kBlack}), at_most(kGroupQ, 9), at(kDrennQ, 0)},
     .shows = lines("drenn_fire", 12), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {keep(kDrennQ, 1), go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {kNone, kBlack}), at_most(kGroupQ, 9), at(kDrennQ, 1)},
     .shows = lines("drenn_dark", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, {kNone, kBlack}), at_most(kGroupQ, 9), at(kDrennQ, 5)},
     .shows = lines("drenn_beacon", 5), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {keep(kDrennQ, 10), go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, kNone), at_most(kGroupQ, 9), at(kDrennQ, 10)},
     .shows = lines("drenn_no_coat", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kDrenn,
     .when = {is(&Game::suit_drenn, kBlack), at_most(kGroupQ, 9), at(kDrennQ, 10), not_all(10, {kVelkoQ, kTamsaQ})},
     .shows = lines("drenn_coat", 5), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {go(&Game::Corvane_period)}},
    // In the coat at 10 with velko or tamsa short of 10 the row above has answered, so here
    // all three counters are 10.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, kBlack), at_most(kGroupQ, 9), at(kDrennQ, 10)},
     .shows = lines("drenn_gather", 4), .clip = "Training_quest2", .slots = kWithTarvok,
     .then = {set(&Game::player, ids::kTrivex), again()}},

    // tarvok keeps the ground; as a boy in the past he is not let in yet.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kAdult)}, .shows = lines("tarvok_keeper", 1),
     .clip = "Training_quest", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, ids::kChild)}, .shows = lines("tarvok_boy", 1),
     .clip = "Training_quest", .slots = {hero(0)}, .then = {go(&Game::Corvane_period)}},

    // Trivex: tarvok's last test, five signs for three pairs of hands; a loss means practice
    // and a rematch from 0, a win ends on the hero carousel.
    {.hero = ids::kTrivex, .when = {at(kGroupQ, 0)}, .shows = lines("trivex_test", 9), .clip = "Training_quest4",
     .slots = kGroup, .then = {duel("tarvok", 5)}},
    {.hero = ids::kTrivex, .when = {at(kGroupQ, 1)}, .shows = video(&Game::trivex_win_tarvok)},
    {.hero = ids::kTrivex, .when = {at(kGroupQ, 2)}, .shows = video(&Game::trivex_lose_tarvok)},
    {.hero = ids::kTrivex, .when = {at(kGroupQ, 3)}, .shows = lines("trivex_won", 6), .clip = "Training_quest4",
     .slots = kGroup, .then = {keep(kGroupQ, 10), go(&Game::Choice_Character)}},
    {.hero = ids::kTrivex, .when = {at(kGroupQ, 4)}, .shows = lines("trivex_again", 11), .clip = "Training_quest4",
     .slots = kGroup,
     .then = {set(&Game::enemy, "tarvok"), set(&Game::combo, 5), keep(kGroupQ, 0), go(&Game::Print)}},

    // belcor: the boys watch from the fence until osgar strides in with his five signs.
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 0)}, .shows = lines("belcor_test", 14), .clip = "Training_quest3",
     .slots = {look(0, faces::kBelcor), alt(1, faces::kTarvok), alt(2, faces::kSkev), look(3, faces::kOsgar).from(6)},
     .cues = {{6, "Training_quest_osgar"}}, .then = {duel("osgar", 5)}},
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 1)}, .shows = video(&Game::belcor_win_osgar)},
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 2)}, .shows = video(&Game::belcor_lose_osgar)},
    // Won: the first three lines are the same whatever the errand; then the dango box decides.
    // Not bought: osgar turns away, faelin marches in with it herself and her video plays in
    // the same tap.
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 3), is(&Game::faelin_dango, kAccess)},
     .shows = lines("belcor_won_no_box", 8), .clip = "Training_quest4",
     .slots = {look(0, faces::kBelcor), alt(1, faces::kTarvok).until(6), alt(2, faces::kSkev).until(6),
               look(3, faces::kOsgar).until(3), look(3, faces::kFaelin).from(4)},
     .cues = {{3, "Training_quest_hide"}, {4, "Training_quest_osgar"}, {6, "Training_quest_hide2"}},
     .then = {set(kBelcorQ, 5), again()}},
    // Bought and brought from home: osgar beams.
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 3), is(&Game::faelin_dango, kDone)},
     .shows = lines("belcor_won_box", 4), .clip = "Training_quest4", .slots = kPastWithOsgar,
     .then = {keep(kBelcorQ, 10), go(&Game::Corvane_period)}},
    // The errand not begun, or the box bought but still at home: osgar sends him home for it
    // and the win waits (in memory) until he comes back; the home scene moves the errand on.
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 3), is(&Game::faelin_dango, {kNone, kSuccess})},
     .shows = lines("belcor_won_go_home", 3), .clip = "Training_quest4", .slots = kPastWithOsgar,
     .then = {go(&Game::Corvane_period)}},
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 4)}, .shows = lines("belcor_again", 6), .clip = "Training_quest4",
     .slots = kPastWithOsgar, .then = {keep(kBelcorQ, 0), duel("osgar", 5)}},
    // faelin's video follows no duel: the close finds its way back by `enemy`.
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 5)}, .shows = video(&Game::belcor_faelin),
     .then = {set(&Game::enemy, "faelin")}},
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 6)}, .shows = lines("belcor_thanks", 2), .clip = "Training_quest2",
     .slots = {look(0, faces::kBelcor), look(3, faces::kFaelin)},
     .then = {keep(kBelcorQ, 10), keep(&Game::faelin_dango, kDone), go(&Game::Corvane_period)}},
    {.hero = ids::kBelcor, .when = {at(kBelcorQ, 10)}, .shows = lines("belcor_done", 1), .clip = "Training_quest",
     .slots = {look(0, faces::kBelcor)}, .then = {go(&Game::Corvane_period)}},
};
}  // namespace

const scene::Scene tables::kTraining{"training", &screens::kTrainingScene, &Game::image_training_quest, kTrainingRows};

void Game::Training_quest() { scene::run(*this, tables::kTraining); }
