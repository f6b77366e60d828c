// Drakhal: drenn's trial of the old beacon-keepers, tried until the beacon catches, with its
// video and his way back; tamsa against the smuggler yandel over three levels; everyone else
// only looks at the view.
//
// Each level against yandel is a row of its own so that the lines can rise with it; the branch
// kinds and their step counts stay the same at every level, and the encounter itself picks the
// power gate, the signs, the videos and the reward from the stars held.
#include "frame/scene.h"

namespace {
using namespace scene;

// The lines of one level against yandel: challenge, refusal line, closing after a win, closing
// after a loss; the full page is tamsa's plain visit.
constexpr Encounter yandel(std::string_view challenge, std::string_view refusal, std::string_view won,
                           std::string_view lost) {
    return {&targets::kYandel, {challenge, 9}, {refusal, 1}, {won, 2},
            {lost, 2},          {"tamsa.visit", 1}, "Drakhal", &Game::Gate, 1};
}
constexpr Encounter kYandel1 = yandel("yandel1.challenge", "yandel1.refusal", "yandel1.won", "yandel1.lost");
constexpr Encounter kYandel2 = yandel("yandel2.challenge", "yandel2.refusal", "yandel2.won", "yandel2.lost");
constexpr Encounter kYandel3 = yandel("yandel3.challenge", "yandel3.refusal", "yandel3.won", "yandel3.lost");

// drenn's outfits that have pictures and videos; any other leaves Drakhal silent for him.
constexpr Test kDressed = is(&Game::suit_drenn, {ids::kNone, ids::kBlack});

constexpr Slots kAlone = {hero(0)};
constexpr Slots kTamsaAndYandel = {hero(0), look(1, faces::kYandel)};

const Row kDrakhalRows[] = {
    // velko holds on to his scarf in the wind.
    {.hero = ids::kVelko, .shows = lines("velko.visit", 1), .clip = "Drakhal", .slots = kAlone,
     .then = {go(&Game::Gate)}},

    // drenn before Tarvok sends him up here, and once the beacon burns: only the wind.
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::quest_drenn, 0)}, .shows = lines("drenn.visit", 1),
     .clip = "Drakhal", .slots = kAlone, .then = {go(&Game::Gate)}},
    {.hero = ids::kDrenn, .when = {kDressed, at_least(&Game::quest_drenn, 5)}, .shows = lines("drenn.visit", 1),
     .clip = "Drakhal", .slots = kAlone, .then = {go(&Game::Gate)}},
    // The keepers' trial: three signs to wake the beacon, alone on the crag.
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::quest_drenn, 1)}, .shows = lines("drenn.trial", 2),
     .clip = "Drakhal", .slots = kAlone, .then = {duel("none", 3)}},
    // The signs came out right: the beacon roars alight, seen by his look's video.
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kNone), at(&Game::quest_drenn, 2)},
     .shows = video(&Game::drenn_fire)},
    {.hero = ids::kDrenn, .when = {is(&Game::suit_drenn, ids::kBlack), at(&Game::quest_drenn, 2)},
     .shows = video(&Game::drenn2_fire)},
    // Not a spark: he tries again at once.
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::quest_drenn, 3)}, .shows = lines("drenn.again", 2),
     .clip = "Drakhal", .slots = kAlone, .then = {duel("none", 3)}},
    // The beacon burns; Tarvok must hear of it.
    {.hero = ids::kDrenn, .when = {kDressed, at(&Game::quest_drenn, 4)}, .shows = lines("drenn.lit", 2),
     .clip = "Drakhal", .slots = kAlone, .then = {keep(&Game::quest_drenn, 5), go(&Game::Gate)}},

    // tamsa and yandel's smuggled crates in the caves, one level for each star she holds.
    {.hero = ids::kTamsa, .when = {at(&Game::vendra_yandel, 0)}, .shows = encounter(kYandel1), .clip = "Drakhal2",
     .slots = kTamsaAndYandel},
    {.hero = ids::kTamsa, .when = {at(&Game::vendra_yandel, 1)}, .shows = encounter(kYandel2), .clip = "Drakhal2",
     .slots = kTamsaAndYandel},
    {.hero = ids::kTamsa, .when = {at(&Game::vendra_yandel, 2)}, .shows = encounter(kYandel3), .clip = "Drakhal2",
     .slots = kTamsaAndYandel},
    // yandel's page is full (or holds a count no level has): the caves are empty.
    {.hero = ids::kTamsa, .shows = lines("tamsa.visit", 1), .clip = "Drakhal", .slots = kAlone,
     .then = {go(&Game::Gate)}},

    // tarvok, grown or a boy, remembers the keepers' climb.
    {.hero = ids::kTarvok, .when = {is(&Game::tarvok_condition, {ids::kAdult, ids::kChild})},
     .shows = lines("tarvok.visit", 1), .clip = "Drakhal", .slots = kAlone, .then = {go(&Game::Gate)}},

    // belcor surveys the old road from the crag.
    {.hero = ids::kBelcor, .shows = lines("belcor.visit", 1), .clip = "Drakhal", .slots = kAlone,
     .then = {go(&Game::Gate)}},
};
}  // namespace

const scene::Scene tables::kDrakhal{"drakhal", &screens::kDrakhalScene, &Game::image_drakhal, kDrakhalRows};

void Game::Drakhal() { scene::run(*this, tables::kDrakhal); }
