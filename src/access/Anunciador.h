// Short pt-BR sentences for what a screen reader should say on its own: the
// computer seats' moves and passes, a refused move and the message boxes.
// It sits in front of whoever watched the game before, who still hears all.
#pragma once

#include <functional>
#include <string>

#include "game/Frmmain.h"

namespace dv {

class Anunciador : public GameEvents {
  public:
    using Fala = std::function<void(const std::string&)>;

    // Takes the game's event hook; the previous watcher keeps every event.
    Anunciador(Frmmain& f, Fala fala);
    ~Anunciador() override;
    Anunciador(const Anunciador&) = delete;
    Anunciador& operator=(const Anunciador&) = delete;

    void matchStart() override { antes_->matchStart(); }
    void deal() override { antes_->deal(); }
    void take(Seat s) override { antes_->take(s); }
    void redeal(Seat s, const std::string& message) override;
    void start() override { antes_->start(); }
    void flip(int slot, const std::string& code) override { antes_->flip(slot, code); }
    void swap(int slot, int with) override { antes_->swap(slot, with); }
    void move(const MoveEvent& e) override;
    void pass(Seat s) override;
    void blocked(const std::string& winner, const std::string& message) override {
        antes_->blocked(winner, message);
    }
    void out(Seat s, const std::string& tipo, int points, const std::string& message) override {
        antes_->out(s, tipo, points, message);
    }
    void handEnd(const std::string& message) override;
    void matchEnd(Seat s, const std::string& message) override;
    void answer(bool yes) override { antes_->answer(yes); }
    void newGame(bool started) override { antes_->newGame(started); }

  private:
    Frmmain& f_;
    Fala fala_;
    GameEvents* antes_;
};

}  // namespace dv
