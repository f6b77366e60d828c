// The few words of the town chapters that are not ours to write: the end-of-content notices
// that close both endings, the stall's price line and the labels of the two shopkeepers. A
// translator polishing a script must not change them.
#include "tests/fixture.h"

namespace {

// One fixed line, addressed by scene, branch and zero-based step within the branch, with the
// speaker id and the words it must carry.
struct Fixed {
    const char* scene;
    const char* branch;
    std::size_t step;
    const char* speaker;
    std::array<const char*, 3> text;  // rus, eng, portu
};

constexpr std::array<const char*, 3> kContinued = {"Продолжение сюжета находится в разработке!",
                                                   "The continuation of the plot is in development!",
                                                   "Uma sequência da trama está em andamento!"};
constexpr std::array<const char*, 3> kOthers = {"Вы ещё можете играть за других персонажей.",
                                                "You can still play as other characters.",
                                                "Você ainda pode jogar como outros personagens."};
// The Russian entry spells the currency differently from the other two, so it cannot be filled in
// from them.
constexpr std::array<const char*, 3> kPrice = {"500 Рё.", "500 Re.", "500 Re."};

}  // namespace

TEST(TownTexts, NoticesAndThePriceLineReadAsFixed) {
    // Steps are positions, not ids: a line inserted before step 20 of the mushroom branch moves
    // both notices and fails this test even with their words unchanged.
    const Fixed fixed[] = {
        {"gorrun", "main", 1, "developer", kContinued},
        {"gorrun", "main", 2, "developer", kOthers},
        {"mushroom", "main", 20, "developer", kContinued},
        {"mushroom", "main", 21, "developer", kOthers},
        {"dango", "errand_bought", 2, "seller", kPrice},
        {"dango", "errand_short", 2, "seller", kPrice},
    };
    const auto& words = real_content().words;
    for (const auto& f : fixed) {
        const std::string what = std::string(f.scene) + "." + f.branch + "." + std::to_string(f.step);
        const auto* lines = words.branch(f.scene, f.branch);
        // Both assertions guard the access below: a renamed branch or a shortened one ends the
        // test here with its address, and later rows go unchecked.
        ASSERT_TRUE(lines) << what;
        ASSERT_LT(f.step, lines->size()) << what;
        const auto& line = (*lines)[f.step];
        EXPECT_EQ(line.speaker, f.speaker) << what;
        // The index l picks the same language on both sides, so the script's texts must keep the
        // order rus, eng, portu; kLangIds only names the language in a failure message.
        for (int l = 0; l < 3; ++l) EXPECT_EQ(line.text[l], f.text[l]) << what << " " << kLangIds[l];
    }
}

TEST(TownTexts, ShopkeepersCarryTheirFixedLabels) {
    const auto& cast = real_content().words.cast;
    const std::pair<const char*, std::array<const char*, 3>> labels[] = {
        {"seller", {"Продавец", "Seller", "Vendedor"}},
        {"shoper", {"Торговец", "Merchant", "Negociante"}},
        {"developer", {"Разработчик", "Developer", "Desenvolvedor"}},
    };
    for (const auto& [id, names] : labels) {
        const auto it = cast.find(id);
        // A missing id must stop the test, because the loop below dereferences the iterator.
        ASSERT_NE(it, cast.end()) << id;
        for (int l = 0; l < 3; ++l) EXPECT_EQ(it->second[l], names[l]) << id << " " << kLangIds[l];
    }
}
