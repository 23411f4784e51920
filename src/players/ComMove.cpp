// A computer seat lays the tile of one slot on the line, and the press on a
// computer tile, which only records where it lies.
#include <cmath>
#include <string>

#include "board/Placement.h"
#include "game/Line.h"
#include "game/Texts.h"
#include "players/ClosingUp.h"
#include "players/ComSeats.h"
#include "players/Computer.h"
#include "players/EndChoice.h"

namespace dv {

void ComMover(Frmmain& f, Seat s, int Index) {
    GameState& g = f.g;
    const std::string codigo = g.mao(s)[Index];
    pedraComBranco(g.PedraAtual, codigo);
    LadaDE(f, codigo);
    AtualizaLinha(f, codigo, g.pedras(s), g.mao(s)[Index]);
    MoveEvent e;
    e.seat = s;
    e.slot = Index;
    e.code = codigo;
    e.lado = g.Lado;
    e.accepted = !g.JogadaInvalida;
    e.tile = &f.row(s)[Index];
    if (g.JogadaInvalida) {
        f.events->move(e);
        return;
    }
    removeAll(g.pedras(s), codigo);
    const int face = codeValue(trim(g.PedraAtual));
    f.row(s)[Index].setPicture(comSeat(s).empe ? faceE(face) : faceD(face));
    f.plat.Sleep(900);
    e.step = ColocaPedra(f, Index, f.row(s));
    f.events->move(e);
    if (g.Fechando) {
        f.Unload();
        return;
    }
    f.indice(s) = static_cast<std::int16_t>(Index);
    JuntaPedras(f, s);
}

void Com_MouseDown(Frmmain& f, Seat s, int Index, int /*Button*/, int /*Shift*/, float /*X*/,
                   float /*Y*/) {
    const Control& pedra = f.row(s)[Index];
    f.g.OrigemTop = static_cast<std::int16_t>(std::nearbyint(pedra.Top));
    f.g.OrigemLeft = static_cast<std::int16_t>(std::nearbyint(pedra.Left));
}

}  // namespace dv
