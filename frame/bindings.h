// The one table from the scene's names to Game's fields and operations. The scene loader binds
// by it, the command driver calls and prints by it, and the content check validates against it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/game.h"

using FieldMember = std::variant<
    std::string Game::*, int32_t Game::*, float Game::*, Save Game::*,
    std::unique_ptr<platform::InterstitialAd> Game::*, std::unique_ptr<platform::RewardedAd> Game::*,
    Camera* Game::*, Label* Game::*, Image* Game::*, Button* Game::*, AudioSource* Game::*, VideoPlayer* Game::*,
    std::vector<Label*> Game::*, std::vector<Image*> Game::*, std::vector<Button*> Game::*,
    std::vector<Animation*> Game::*, Pictures Game::*>;

// Whether a field type is one of the game's lists (of scene objects or pictures).
template <typename T>
inline constexpr bool is_list = false;
template <typename T>
inline constexpr bool is_list<std::vector<T>> = true;

struct FieldBinding {
    std::string_view name;
    FieldMember member;
    int list_size = 0;  // lists: the size the scene must supply (at least)
};

using Operation = void (Game::*)();

struct OperationBinding {
    std::string_view name;
    Operation op;
};

// Every field, in declaration order.
std::span<const FieldBinding> field_bindings();
const FieldBinding* find_field(std::string_view name);

// Every operation a control, clip event or video end may call.
std::span<const OperationBinding> operation_bindings();
Operation find_operation(std::string_view name);
