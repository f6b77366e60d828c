// Reading and writing the saved record as JSON.
#include "frame/save.h"

#include <array>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

// Turns a Save into JSON text and back. One table pairs each key with its member and drives both
// directions, so reader and writer share the same names and types. Writing follows the table's
// order; reading starts from the defaults, checks each known key it finds and gives back a whole
// record or nothing.
#define SAVE_FIELD(name) SaveField{#name, &Save::name}
// The size must match the list: a larger one would leave entries with an empty name and a null
// member pointer, which both loops would then use.
const std::array<SaveField, 28> kSaveFields = {
    SAVE_FIELD(lang),          SAVE_FIELD(player),        SAVE_FIELD(money),
    SAVE_FIELD(vendra_brakko), SAVE_FIELD(vendra_corran), SAVE_FIELD(vendra_yandel),
    SAVE_FIELD(vendra_marbo),  SAVE_FIELD(vendra_kobal),  SAVE_FIELD(quest_velko),
    SAVE_FIELD(quest_drenn),   SAVE_FIELD(quest_tamsa),   SAVE_FIELD(quest_tarvok),
    SAVE_FIELD(quest_trivex),  SAVE_FIELD(quest_belcor),  SAVE_FIELD(status_velko),
    SAVE_FIELD(status_drenn),  SAVE_FIELD(status_tamsa),  SAVE_FIELD(status_tarvok),
    SAVE_FIELD(status_belcor), SAVE_FIELD(suit_drenn),    SAVE_FIELD(power_velko),
    SAVE_FIELD(power_drenn),   SAVE_FIELD(power_tamsa),   SAVE_FIELD(power_tarvok),
    SAVE_FIELD(power_belcor),  SAVE_FIELD(faelin_dango),  SAVE_FIELD(tarvok_condition),
    SAVE_FIELD(period),
};
#undef SAVE_FIELD

}  // namespace

std::span<const SaveField> save_fields() { return kSaveFields; }

std::string save_to_json(const Save& save) {
    // ordered_json keeps the order of insertion, where plain json would sort the keys.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& f : kSaveFields)
        std::visit([&](auto member) { j[std::string(f.name)] = save.*member; }, f.member);
    return j.dump();
}

std::optional<Save> save_from_json(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<Save> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return fail("not JSON");
    if (!j.is_object()) return fail("not a JSON object");

    // Filled locally, so a bad key halfway through yields nothing and not a half-read record.
    Save save;
    for (const auto& f : kSaveFields) {
        const auto it = j.find(f.name);
        if (it == j.end()) continue;  // keeps the default
        const std::string key(f.name);
        if (auto* str = std::get_if<std::string Save::*>(&f.member)) {
            if (!it->is_string()) return fail("\"" + key + "\" is not a string");
            save.**str = it->get<std::string>();
        } else {
            const auto num = std::get<int32_t Save::*>(f.member);
            // A value such as 5.0 parses as a float and is refused, not rounded.
            if (!it->is_number_integer()) return fail("\"" + key + "\" is not an integer");
            constexpr auto lo = std::numeric_limits<int32_t>::min();
            constexpr auto hi = std::numeric_limits<int32_t>::max();
            // Non-negative numbers parse as unsigned 64-bit and are compared as such:
            // 18446744073709551615 read as int64_t would become -1 and pass the range test.
            if (it->is_number_unsigned()) {
                if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
                    return fail("\"" + key + "\" is out of range");
            } else {
                const auto v = it->get<std::int64_t>();
                if (v < lo || v > hi) return fail("\"" + key + "\" is out of range");
            }
            save.*num = static_cast<int32_t>(it->get<std::int64_t>());
        }
    }
    return save;
}
