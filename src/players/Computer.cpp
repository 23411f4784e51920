// A computer seat's turn: the choice carried out, then the hand-over to the
// next seat, which runs the next computer turn until the human's comes.
#include "players/Computer.h"

#include <string>

#include "game/HandStart.h"
#include "game/LineEnds.h"
#include "game/MessageBoxes.h"
#include "game/Scoring.h"
#include "game/Texts.h"
#include "players/ComChoice.h"
#include "players/ComSeats.h"

namespace dv {

namespace {

void Joga(Frmmain& f, Seat s) {
    GameState& g = f.g;
    RecalculaPontas(g);
    const Jogada j = EscolheJogada(f, s);
    // The winner's free opening is offered once, whether or not it found a tile.
    if (g.Vencedor == seatId(s))
        g.SaidaVencedor = false;
    if (j.passa) {
        ComPassa(f, s);
    } else if (j.slot != 0) {
        if (!j.lado.empty())
            assignText(g.Lado, j.lado);
        ComMover(f, s, j.slot);
        if (j.duploSeis)
            g.SaidaDuploSeis = false;
    }
    f.plat.DoEvents();
}

// True when the next computer seat is to move now.
bool PassaAVez(Frmmain& f, const ComSeat& c) {
    GameState& g = f.g;
    if (g.Fechando) {
        f.Unload();
        return false;
    }
    if (VerificaBatida(f))
        return false;
    const bool ultima = c.proxima == Seat::Jog;
    if (!ultima)
        g.Vez = std::string(seatId(c.proxima));
    f.plat.DoEvents();
    if (g.JogoFechado) {
        g.JogoFechado = false;
        MostraFrmBox1(f);
        return false;
    }
    if (ultima) {
        VerificaPassa(f);
        g.Vez = seatId(Seat::Jog);
        f.PicNovoJogo.Enabled = true;
        return false;
    }
    return true;
}

}  // namespace

void ComJoga(Frmmain& f, Seat s) {
    for (;;) {
        Joga(f, s);
        const ComSeat& c = comSeat(s);
        if (!PassaAVez(f, c))
            return;
        s = c.proxima;
    }
}

}  // namespace dv
