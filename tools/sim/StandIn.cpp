// The stand-in's seeded choices, delivered as the human's own input.
#include "StandIn.h"

#include <algorithm>
#include <array>

#include "game/HandStart.h"
#include "game/LineEnds.h"
#include "game/MessageBoxes.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Texts.h"
#include "players/Human.h"

namespace dv::sim {

namespace {

// Input reaches a control only while it is shown and enabled.
bool live(const Control& c) {
    return c.Visible && c.Enabled;
}

// A few slots or tiles, kept without the heap: the stand-in lists them at
// every decision.
template <std::size_t N>
class Few {
  public:
    void push_back(int x) { v_[n_++] = x; }
    // Kept only when `keep`: written always, so that no branch is guessed.
    void push_back_if(int x, bool keep) {
        v_[n_] = x;
        n_ += keep;
    }
    bool empty() const { return n_ == 0; }
    int size() const { return n_; }
    int operator[](int i) const { return v_[i]; }

  private:
    std::array<int, N> v_{};
    int n_ = 0;
};

}  // namespace

void StandIn::at(double delay, std::function<void()> input) {
    last_ = std::max(last_, p_.now() + delay);
    p_.schedule(p_.now() + delay, std::move(input));
}

bool StandIn::planNext() {
    Frmmain& f = f_;
    const double think = 100 + rnd_.next() * 500;
    if (f.FrmFim.Visible) {
        answer(think);
        return true;
    }
    if (declined_) {
        declined_ = false;
        newGame(think);
        return true;
    }
    if (chance(0.002)) {
        // Now and then the new-game button at any moment: it acts only when it
        // is enabled, and starts a match only when no deal or turn is running.
        newGame(rnd_.next() * 3000);
    }
    if (f.FrmBox1.Visible) {
        at(think, [&f] {
            if (f.FrmBox1.Visible)
                PicOK_Click(f);
        });
        return true;
    }
    if (live(f.PicPassa)) {
        at(think, [&f] {
            if (live(f.PicPassa))
                PicPassa_Click(f);
        });
        return true;
    }
    return takeTile() || playTurn();
}

void StandIn::answer(double delay) {
    Frmmain& f = f_;
    if (chance(0.5)) {
        at(delay, [&f] {
            if (f.FrmFim.Visible)
                CmdSim_Click(f);
        });
        return;
    }
    bool& declined = declined_;
    at(delay, [&f, &declined] {
        if (!f.FrmFim.Visible)
            return;
        CmdNao_Click(f);
        declined = true;
    });
}

void StandIn::newGame(double delay) {
    Frmmain& f = f_;
    at(delay, [&f] {
        if (live(f.PicNovoJogo))
            PicNovoJogo_Click(f);
    });
}

bool StandIn::takeTile() {
    // Asked at every decision, and through most of a hand no tile is left
    // face down: that is settled before any list is made.
    if (std::none_of(f_.PedrasEm.begin(), f_.PedrasEm.end(),
                     [](const Control& t) { return t.Visible; }))
        return false;
    Few<28> shown;
    for (int i = 0; i < 28; ++i)
        shown.push_back_if(i, f_.PedrasEm[i].Visible);
    if (shown.empty())
        return false;
    Frmmain& f = f_;
    const int last = f.g.UltimaPedraMesa;
    if (last != 0 && chance(0.1)) {
        // A second click on the tile just taken reaches the handler, which ignores it.
        at(50, [&f, last] { PedrasEm_Click(f, last); });
    }
    const int pick = shown[rnd_.below(shown.size())];
    const double delay = chance(0.15) ? 5 : 100 + rnd_.next() * 300;
    at(delay, [&f, pick] {
        if (live(f.PedrasEm[pick]))
            PedrasEm_Click(f, pick);
    });
    if (chance(0.2)) {
        // Another click while the first tile is still sliding: shut out by the pointer.
        const int other = shown[rnd_.below(shown.size())];
        at(delay + 3, [&f, other] {
            if (live(f.PedrasEm[other]))
                PedrasEm_Click(f, other);
        });
    }
    return true;
}

bool StandIn::playTurn() {
    if (f_.g.Vez != seatId(Seat::Jog))
        return false;
    Few<7> inHand, playable, misfits;
    const JogadasDoJog jogadas(f_.g);
    for (int i = 1; i <= 7; ++i) {
        if (!f_.naMao(Seat::Jog, i) || !f_.Jog[i].Visible)
            continue;
        inHand.push_back(i);
        (jogadas.pode(f_.g.MaoJog[i]) ? playable : misfits).push_back(i);
    }
    if (playable.empty())
        return false;
    auto any = [&](const Few<7>& v) { return v[rnd_.below(v.size())]; };
    const double r = rnd_.next();
    if (r < 0.1) {
        flip(any(inHand));
    } else if (r < 0.2 && inHand.size() > 1) {
        rearrange(any(inHand));
    } else if (r < 0.3 && !misfits.empty() && !trim(f_.g.Linha).empty()) {
        const int slot = any(misfits);
        drag(slot, f_.Ld.Left, std::min(f_.Ld.Top, 7200.0), 200);
    } else {
        play(any(playable));
    }
    return true;
}

void StandIn::drag(int slot, double left, double top, double delay) {
    // Captures small enough for std::function to hold without the heap.
    static constexpr float X = 210, Y = 420;
    at(delay, [this, slot] {
        if (!live(f_.Jog[slot]))
            return;
        holding_ = true;
        Jog_MouseDown(f_, slot, 1, 0, X, Y);
    });
    // The target waits in a small ring, so that the move's capture stays
    // as small as the others'; one drag's inputs end before the next is planned.
    const int n = static_cast<int>(proximoAlvo_++ % alvos_.size());
    alvos_[n] = {left, top};
    at(delay + 40, [this, slot, n] {
        const Control& t = f_.Jog[slot];
        if (!live(t))
            return;
        const Lugar& alvo = alvos_[n];
        Jog_MouseMove(f_, slot, 1, 0, static_cast<float>(X + alvo.Left - t.Left),
                      static_cast<float>(Y + alvo.Top - t.Top));
    });
    at(delay + 80, [this, slot] {
        holding_ = false;
        if (live(f_.Jog[slot]))
            Jog_MouseUp(f_, slot, 1, 0, X, Y);
    });
}

void StandIn::flip(int slot) {
    Frmmain& f = f_;
    at(150, [&f, slot] {
        if (live(f.Jog[slot]))
            Jog_MouseDown(f, slot, 2, 0, 210, 420);
    });
    at(200, [&f, slot] {
        if (live(f.Jog[slot]))
            Jog_MouseUp(f, slot, 2, 0, 210, 420);
    });
}

void StandIn::rearrange(int slot) {
    Few<7> others;
    for (int k = 1; k <= 7; ++k) {
        if (k != slot && f_.naMao(Seat::Jog, k))
            others.push_back(k);
    }
    const int k = others[rnd_.below(others.size())];
    const double offset = rnd_.next() * 500 - 250;
    drag(slot, f_.Jog[k].Left + offset, kJogTop - 200 * rnd_.next(), 150);
}

void StandIn::play(int slot) {
    const std::optional<Pontas> p = PontasDaLinha(f_.g.Linha);
    const std::string& code = f_.g.MaoJog[slot];
    bool right = true;
    if (p) {
        const bool fitsRight = code[0] == p->direita || code[1] == p->direita;
        const bool fitsLeft = code[0] == p->esquerda || code[1] == p->esquerda;
        right = fitsRight && (!fitsLeft || chance(0.5));
    }
    const Control& marker = right ? f_.Ld : f_.Le;
    const double left = std::clamp(marker.Left, 0.0, f_.Width - 420);
    drag(slot, left, std::clamp(marker.Top, 0.0, 7200.0), 150);
    if (chance(0.2)) {
        // A press on another tile while the played one is still sliding.
        Frmmain& f = f_;
        const int other = slot % 7 + 1;
        at(150 + 80 + 20, [&f, other] {
            if (live(f.Jog[other]))
                Jog_MouseDown(f, other, 1, 0, 210, 420);
        });
        at(150 + 80 + 30, [&f, other] {
            if (live(f.Jog[other]))
                Jog_MouseUp(f, other, 1, 0, 210, 420);
        });
    }
}

}  // namespace dv::sim
