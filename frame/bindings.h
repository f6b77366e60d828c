// The one table from the scene's names to Game's fields and operations, and to those of the
// scene's Hand and Print components ("Hand::hand0", "Print::Print3"). The scene loader binds
// by it, the command driver calls and prints by it, and the content check validates against it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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

// A component's fields, named "Class::field".
using PartMember = std::variant<Button* Hand::*, Image* Print::*, Pictures Print::*>;

struct PartFieldBinding {
    std::string_view name;
    PartMember member;
    int list_size = 0;
};

// What a member pointer points at, and in which class.
template <typename M>
struct member_traits;
template <typename T, typename C>
struct member_traits<T C::*> {
    using type = T;
    using owner = C;
};

// The field itself in this game: one of Game's own, or one of its components'.
template <typename T, typename C>
T& field_of(Game& game, T C::*member) {
    if constexpr (std::is_same_v<C, Game>) return game.*member;
    else return game.parts().get<C>().*member;
}

// Calls one operation of the game or of one of its components.
using Operation = void (*)(Game&);

struct OperationBinding {
    std::string_view name;
    Operation op;
};

// Every field, in declaration order.
std::span<const FieldBinding> field_bindings();
const FieldBinding* find_field(std::string_view name);

// Every field of the scene's components, class by class.
std::span<const PartFieldBinding> part_field_bindings();
const PartFieldBinding* find_part_field(std::string_view name);

// Every operation a control, clip event or video end may call.
std::span<const OperationBinding> operation_bindings();
Operation find_operation(std::string_view name);
