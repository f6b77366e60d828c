#include "app/app.h"

#include <iostream>

bool lock_allows_play(const platform::FolderLock& lock) {
    if (lock.busy()) {
        std::cerr << "corvane: " << lock.problem() << "; one data folder serves one game at a time\n";
        return false;
    }
    // Neither busy nor held means the folder could not be locked, which warns but still returns
    // true.
    if (!lock.held())
        std::cerr << "corvane: " << lock.problem() << "; playing on without the guard against a second game\n";
    return true;
}

// Later members read options_, not the moved-from parameter, so options_ has to stay declared
// before them. content_ is a reference, so the caller's content must outlive the app.
HeadlessApp::HeadlessApp(AppOptions options, const LoadedContent& content)
    : options_(std::move(options)),
      content_(content),
      storage_(options_.data_dir),
      random_(options_.seed),
      services_{options_.storage ? *options_.storage : storage_, network, options_.random ? *options_.random : random_,
                adverts, log} {
    log.echo = options_.echo_log;
}

// Members die in reverse order of declaration, so the game goes before the stage it is bound to.
HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::start() {
    loading_ = std::make_unique<Loading>(*this);
    loading_->Begin();
}

void HeadlessApp::load_scene(int index) {
    if (index != 1) return;
    // Scene 1 replaces scene 0.
    loading_.reset();
    stage_ = std::make_unique<headless::Stage>(log);
    game_ = std::make_unique<Game>(services_, content_.words);
    bind_scene(*game_, content_.layout, *stage_);
    game_->parts().hand.Begin();
    game_->parts().print.Begin();
    game_->Begin();
    settle();
}

std::string HeadlessApp::pause() {
    if (!game_) return {};
    game_->OnSuspend(true);
    // Copied before settle() lets advert events run, so the answer reflects the suspend's own
    // save.
    std::string failed = game_->save_error();
    settle();
    return failed;
}

void HeadlessApp::resume() {
    if (!game_) return;
    game_->OnSuspend(false);
    settle();
}

std::string HeadlessApp::quit() {
    if (!game_) return {};
    game_->OnExit();
    // Taken before game_.reset(), which destroys the object that holds the error.
    std::string failed = game_->save_error();
    adverts.reset();
    game_.reset();
    stage_.reset();
    return failed;
}

std::string HeadlessApp::restart() {
    // A failed save doesn't stop the restart; its message is returned after the new start.
    std::string failed = quit();
    start();
    return failed;
}

void HeadlessApp::tick(float seconds) {
    if (!game_) return;
    // The step is not capped: tick(2) advances the game by two seconds at once.
    game_->Tick(seconds);
    settle();
}

std::vector<Drivable::Control> HeadlessApp::controls() const {
    std::vector<Control> out;
    for (const auto& b : stage_->buttons()) out.push_back({&b->spec, b->screen, b->enabled()});
    return out;
}

std::vector<std::pair<std::string, platform::Picture>> HeadlessApp::images_on(const platform::ScreenSpec* screen) const {
    std::vector<std::pair<std::string, platform::Picture>> out;
    for (const auto& i : stage_->images())
        if (i->screen == screen) out.emplace_back(i->spec.slot.display(), i->picture());
    return out;
}

std::vector<std::pair<std::string, std::string>> HeadlessApp::labels_on(const platform::ScreenSpec* screen) const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& l : stage_->labels())
        if (l->screen == screen) out.emplace_back(l->spec.display(), l->text());
    return out;
}

std::vector<std::pair<int, std::string>> HeadlessApp::last_clips() const {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& a : stage_->animations())
        if (!a->last_clip().empty()) out.emplace_back(a->spec.entry, a->last_clip());
    return out;
}

std::optional<std::string> HeadlessApp::playing_video() const {
    std::optional<std::string> out;
    for (const auto& v : stage_->videos())
        if (v->is_playing()) out = v->spec.field;
    return out;
}

std::string HeadlessApp::tap(const Control& control) {
    // Matches by the spec's address, so the control must come from the current stage's controls().
    for (const auto& b : stage_->buttons())
        if (&b->spec == control.spec) {
            b->on_tap();
            return {};
        }
    return "no control \"" + control.spec->name + "\"";
}

std::string HeadlessApp::end_video() {
    headless::HVideo* playing = nullptr;
    for (const auto& v : stage_->videos())
        if (v->is_playing()) playing = v.get();
    if (!playing) return "no video is playing";
    playing->end();
    return {};
}

void HeadlessApp::end_clips() {
    for (const auto& a : stage_->animations()) a->finish();
}
