#include "app/app.h"

HeadlessApp::HeadlessApp(AppOptions options, const LoadedContent& content)
    : options_(std::move(options)),
      content_(content),
      storage_(options_.data_dir),
      random_(options_.seed),
      services_{storage_, network, options_.random ? *options_.random : random_, adverts, log} {
    log.echo = options_.echo_log;
}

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

void HeadlessApp::pause() {
    if (!game_) return;
    game_->OnSuspend(true);
    settle();
}

void HeadlessApp::resume() {
    if (!game_) return;
    game_->OnSuspend(false);
    settle();
}

void HeadlessApp::quit() {
    if (!game_) return;
    game_->OnExit();
    adverts.reset();
    game_.reset();
    stage_.reset();
}

void HeadlessApp::restart() {
    quit();
    start();
}

void HeadlessApp::tick(float seconds) {
    if (!game_) return;
    game_->Tick(seconds);
    settle();
}
