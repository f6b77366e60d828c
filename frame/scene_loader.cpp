// Binding a built scene to the game object: the scene's values replace the placeholder fields
// by name, and controls, clip events and video ends call operations by name.
#include <algorithm>

#include "frame/bindings.h"
#include "frame/content_files.h"

namespace {

// Stores an element into its field, Game's or a component's: a single pointer, or one entry of
// a list that grows to fit.
template <typename T>
void place(Game& game, const platform::FieldSlot& slot, T* object) {
    // The visitor is compiled for every field type the bindings can hold, so `if constexpr` must
    // discard the stores that would not compile. A field of neither type is left as it was.
    const auto put = [&](auto member) {
        auto& field = field_of(game, member);
        using M = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<M, T*>) {
            field = object;
        } else if constexpr (std::is_same_v<M, std::vector<T*>>) {
            if (slot.index < 0) return;
            // Elements may arrive in any order: index 3 on an empty list makes four entries, with
            // 0 to 2 null until their own elements are placed.
            if (static_cast<std::size_t>(slot.index) >= field.size()) field.resize(slot.index + 1, nullptr);
            field[slot.index] = object;
        }
    };
    // Game's own fields are searched first, so a component field of the same name is not reached.
    if (const auto* f = find_field(slot.field)) std::visit(put, f->member);
    else if (const auto* p = find_part_field(slot.field)) std::visit(put, p->member);
}

// The picture list of that name, Game's or a component's; nothing for any other name.
Pictures* picture_list(Game& game, std::string_view name) {
    Pictures* found = nullptr;
    const auto pick = [&](auto member) {
        if constexpr (std::is_same_v<typename member_traits<decltype(member)>::type, Pictures>)
            found = &field_of(game, member);
    };
    if (const auto* f = find_field(name)) std::visit(pick, f->member);
    else if (const auto* p = find_part_field(name)) std::visit(pick, p->member);
    return found;
}

// The name is resolved once, at binding; an unknown one yields an action that does nothing. The
// action holds `game` by reference, so the game object must outlive the controls.
platform::Action call(Game& game, const std::string& name) {
    const Operation op = find_operation(name);
    if (!op) return [] {};
    return [&game, op] { op(game); };
}

}  // namespace

void bind_scene(Game& game, const platform::SceneLayout& layout, platform::SceneBuilder& builder) {
    game.mainCamera = builder.camera();

    // The scene's lists replace the placeholders whole.
    const auto clear = [&](auto member) {
        auto& field = field_of(game, member);
        // Single pointers keep their old value until an element is placed in them. Clearing must
        // come before the loops below, which append to or grow these lists.
        if constexpr (is_list<std::remove_reference_t<decltype(field)>>) field.clear();
    };
    for (const auto& f : field_bindings()) std::visit(clear, f.member);
    for (const auto& f : part_field_bindings()) std::visit(clear, f.member);

    for (const auto& p : layout.pictures)
        if (auto* list = picture_list(game, p.field))
            for (int i = 0; i < p.size; ++i) list->push_back(Picture{p.field, i});

    for (const auto& screen : layout.screens) {
        // Captions wait until the screen's images exist, because their words may name one of them.
        std::vector<std::pair<const platform::LabelSpec*, Label*>> captions;
        for (const auto& l : screen.labels) {
            Label* label = builder.add_label(screen, l);
            place(game, l.slot, label);
            if (!l.words.empty()) captions.emplace_back(&l, label);
        }
        std::vector<std::pair<std::string, Image*>> images;
        for (const auto& i : screen.images) {
            Image* image = builder.add_image(screen, i);
            place(game, i.slot, image);
            images.emplace_back(i.slot.display(), image);
        }
        for (const auto& [spec, label] : captions) {
            const Image* shows = nullptr;
            // Words "@coin" pick the image whose slot displays as "coin", on this screen only; the
            // last match wins, and no match leaves null.
            for (const auto& [name, image] : images)
                if (spec->words == "@" + name) shows = image;
            game.add_caption(screen.x, screen.y, label, spec->words, shows);
        }
        for (const auto& b : screen.buttons) {
            auto* button = builder.add_button(screen, b, call(game, b.bind));
            if (!b.slot.field.empty()) place(game, b.slot, button);
        }
    }

    // Sized by the number of fades but indexed by `entry`: with 35 fades, entries 0 to 34 are
    // stored. Others are still built.
    game.fade.assign(layout.fades.size(), nullptr);
    for (const auto& fade : layout.fades) {
        // Unlike `call`, this looks the name up each time a clip event fires.
        auto* animation = builder.add_animation(fade, [&game](std::string_view name) {
            if (const Operation op = find_operation(name)) op(game);
        });
        if (fade.entry >= 0 && static_cast<std::size_t>(fade.entry) < game.fade.size()) game.fade[fade.entry] = animation;
    }

    for (const auto& v : layout.videos) {
        auto* player = builder.add_video(v, v.on_end.empty() ? platform::Action([] {}) : call(game, v.on_end));
        if (const auto* f = find_field(v.field))
            if (const auto* m = std::get_if<VideoPlayer* Game::*>(&f->member)) game.*(*m) = player;
    }

    // The source is created only when the field has the right type, whereas a video player is
    // built first and then stored.
    if (const auto* f = find_field(layout.music.field))
        if (const auto* m = std::get_if<AudioSource* Game::*>(&f->member)) game.*(*m) = builder.add_music(layout.music);
}
