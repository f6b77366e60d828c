// The saved record: the player's progress, kept in memory as Game::sv and stored as
// "Save.json" in the persistent data folder. Field order is the file's key order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class Save {
public:
    std::string lang = "none";
    std::string player = "none";
    int32_t money = 0;
    int32_t vendra_brakko = 0;
    int32_t vendra_corran = 0;
    int32_t vendra_yandel = 0;
    int32_t vendra_marbo = 0;
    int32_t vendra_kobal = 0;
    int32_t quest_velko = 0;
    int32_t quest_drenn = 0;
    int32_t quest_tamsa = 0;
    int32_t quest_tarvok = 0;
    int32_t quest_trivex = 0;
    int32_t quest_belcor = 0;
    std::string status_velko = "block";
    std::string status_drenn = "block";
    std::string status_tamsa = "block";
    std::string status_tarvok = "block";
    std::string status_belcor = "open";
    std::string suit_drenn = "none";
    int32_t power_velko = 3;
    int32_t power_drenn = 3;
    int32_t power_tamsa = 3;
    int32_t power_tarvok = 3;
    int32_t power_belcor = 3;
    std::string faelin_dango = "none";
    std::string tarvok_condition = "adult";
    std::string period = "present";

    friend bool operator==(const Save&, const Save&) = default;
};

// One saved field by name, for the file's reader and writer and the mirrors in Game.
struct SaveField {
    std::string_view name;
    std::variant<std::string Save::*, int32_t Save::*> member;
};

// The 28 fields in their order.
std::span<const SaveField> save_fields();

// Compact JSON, the 28 keys in order, nothing else.
std::string save_to_json(const Save& save);

// Parses the file's text. Nothing when it is damaged: not JSON, not an object, or a known key
// whose value has the wrong type or lies outside its field's 32-bit range; `why` then says what.
// A missing key keeps its default and an unknown key is ignored.
std::optional<Save> save_from_json(std::string_view text, std::string* why = nullptr);
