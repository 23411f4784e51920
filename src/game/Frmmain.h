// The main window: the one game state, every control of the table under its
// own name, the message windows and the options dialog. The game's procedures
// are free functions over it, grouped by subsystem.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Dialogs.h"
#include "game/GameEvents.h"
#include "game/GameState.h"
#include "options/Opcoes.h"
#include "platform/Control.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace dv {

// A seat's seven hand tiles, indexes 1..7 (0 unused).
using TileRow = std::array<Control, 8>;

// The table's size in twips.
inline constexpr double kMesaLargura = 12000;
inline constexpr double kMesaAltura = 9000;

// Resting places of the hand slots.
inline constexpr int kJogTop = 7595;
inline constexpr int kCom1Left = 10800;
inline constexpr int kCom2Top = 565;
inline constexpr int kCom3Left = 365;
inline constexpr int kPitch = 555;

struct Lugar {
    double Left, Top;
};

// Slot 1's place and the step to each next slot.
struct HandRow {
    double left, top, dLeft, dTop;
};

// Indexed by seat: Jog, Com1, Com2, Com3.
inline constexpr HandRow kHandRows[4] = {
    {4140, kJogTop, kPitch, 0},
    {kCom1Left, 5940, 0, -kPitch},
    {7440, kCom2Top, -kPitch, 0},
    {kCom3Left, 2640, 0, kPitch},
};

// Where slot i (1..7) of a seat's hand row rests.
constexpr Lugar lugarNaMao(Seat s, int i) {
    const HandRow& r = kHandRows[seatIndex(s)];
    return {r.left + r.dLeft * (i - 1), r.top + r.dTop * (i - 1)};
}

class Frmmain {
  public:
    Frmmain(Platform& platform, Random& random, std::string programDir);
    Frmmain(const Frmmain&) = delete;
    Frmmain& operator=(const Frmmain&) = delete;

    Platform& plat;
    Random& rnd;
    std::string programDir;
    GameEvents* events;  // never null

    GameState g;

    // Outer size of the main window in twips (the drag limits read it).
    double Width = 19080;
    double Height = 13890;

    Surface PicCenter;  // kMesaLargura x kMesaAltura
    TileRow Jog, Com1, Com2, Com3;
    std::array<Control, 28> PedrasEm;
    Control PicDir, PicEsq, Ld, Le, PicLimit;
    Control PicPassa, PicPassou1, PicPassou2, PicPassou3;
    Control LblMessM;
    std::array<Control, 4> PicPonto;
    Control LblJogN, LblJogP, LblCom1N, LblCom1P, LblCom2N, LblCom2P, LblCom3N, LblCom3P;
    Control Image1, Image4, PicOpt, PicNovoJogo;
    Control PicViradaE, PicViradaD, CurHand;

    std::int16_t IndiceJog = 0, IndiceCom1 = 0, IndiceCom2 = 0, IndiceCom3 = 0;
    std::int16_t TopPedra = 0;

    // Input that arrives during a yield runs nested inside the running chain.
    // These shut out the two nestings that would corrupt a hand: a second deal
    // inside a running deal or turn, and a second play inside the human's play.
    int Ocupado = 0;
    bool JogadaEmCurso = false;

    Timer Timer1;  // keeps Ld and Le beside the line's ends
    Timer Timer4;  // clears LblMessM

    FrmBox1Model FrmBox1;
    FrmFimModel FrmFim;
    Opcoes opcoes;

    // Seat tables.
    TileRow& row(Seat s);
    const TileRow& row(Seat s) const;
    Control& nomeLabel(Seat s);
    const Control& nomeLabel(Seat s) const;
    Control& pontosLabel(Seat s);
    const Control& pontosLabel(Seat s) const;
    std::int16_t& indice(Seat s);
    std::int16_t indice(Seat s) const;
    // Whether slot i of the seat still lies at its resting place in the hand.
    bool naMao(Seat s, int i) const;

    // The human's tiles take or ignore the mouse, as while one of them flies.
    void habilitaJog(bool on);

    // The sound switch, read at the moment of a sound.
    bool somLigado();
    // The main window goes away, and with it the program: from here on every
    // wait or yield unwinds the running chain.
    void Unload();

  private:
    GameEvents noEvents_;
};

// Read at every step of the computer's weighing and of the closing up: kept
// where the compiler can see them.
namespace detail {
// Each seat's row, indexed by seat: Jog, Com1, Com2, Com3.
inline constexpr TileRow Frmmain::*kRows[4] = {&Frmmain::Jog, &Frmmain::Com1, &Frmmain::Com2,
                                               &Frmmain::Com3};
}  // namespace detail

inline TileRow& Frmmain::row(Seat s) {
    return this->*detail::kRows[seatIndex(s)];
}

inline const TileRow& Frmmain::row(Seat s) const {
    return this->*detail::kRows[seatIndex(s)];
}

inline bool Frmmain::naMao(Seat s, int i) const {
    // Only the place across the row counts: a tile closing up is still in the hand.
    // That coordinate of each slot's home, worked out once.
    static constexpr auto kCasas = [] {
        std::array<std::array<double, 8>, 4> casas{};
        for (Seat seat : kSeats) {
            for (int k = 1; k <= 7; ++k) {
                const Lugar home = lugarNaMao(seat, k);
                casas[seatIndex(seat)][k] =
                    kHandRows[seatIndex(seat)].dLeft != 0 ? home.Top : home.Left;
            }
        }
        return casas;
    }();
    const Control& c = row(s)[i];
    const double casa = kCasas[seatIndex(s)][i];
    return kHandRows[seatIndex(s)].dLeft != 0 ? c.Top == casa : c.Left == casa;
}

void ZeraVar(Frmmain& f);
void MontaTextosMaos(Frmmain& f);

}  // namespace dv
