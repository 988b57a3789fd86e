#pragma once
// The game as the program makes it (headless, no pictures) with its own save folder, stepped
// frame by frame with keys pressed in between.

#include <SDL_keycode.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/Game.h"
#include "app/KeyboardControl.h"

class GameRun {
public:
    explicit GameRun(GameOptions options) {
        std::random_device rd;
        save_ = std::filesystem::temp_directory_path() / ("trufflo-keys-" + std::to_string(rd()));
        options.headless = true;
        options.dataDir = save_;
        game_ = std::make_unique<Game>(options);
        ok_ = game_->init(error_);
    }
    ~GameRun() {
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(save_, ec);
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    engine::World& world() { return game_->world(); }
    KeyboardControl& keys() { return *world().system<KeyboardControl>(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world().input().beginFrame();
            world().frame(1.0f / 60.0f);
        }
    }
    // One frame with the key pressed, as the window would deliver it.
    void press(int key) {
        world().input().beginFrame();
        world().input().keyDown(key);
        world().frame(1.0f / 60.0f);
    }

private:
    std::filesystem::path save_;
    std::unique_ptr<Game> game_;
    bool ok_ = false;
    std::string error_;
};
