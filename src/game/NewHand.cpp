// A new hand: the hands set out, the tiles shown face down, and every seat's take.
#include "game/NewHand.h"

#include "board/Slide.h"
#include "game/Busy.h"
#include "game/Deal.h"
#include "game/HandStart.h"
#include "game/Shell.h"
#include "game/Texts.h"

namespace dv {

namespace {

struct PegaSeat {
    Seat seat;
    Seat next;  // taken next when its slot 7 is still hidden
    bool hasNext;
    int lastWait;
};

constexpr PegaSeat kPega[] = {
    {Seat::Com1, Seat::Com2, true, 10},
    {Seat::Com2, Seat::Com3, true, 10},
    {Seat::Com3, Seat::Com3, false, 1000},
};

const PegaSeat& pegaSeat(Seat s) {
    return kPega[seatIndex(s) - 1];
}

void setTableCursor(Frmmain& f, Cursor c) {
    for (Control& t : f.PedrasEm)
        t.MousePointer = c;
}

}  // namespace

void ArrumaMaos(Frmmain& f) {
    for (int i = 1; i <= 7; ++i) {
        for (Seat s : kSeats) {
            const Lugar home = lugarNaMao(s, i);
            f.row(s)[i].move(home.Left, home.Top);
            f.row(s)[i].Visible = false;
        }
    }
}

void EscondeMaos(Frmmain& f) {
    for (Seat s : kSeats) {
        for (int i = 1; i <= 7; ++i)
            f.row(s)[i].Visible = false;
    }
}

void PoemPedras(Frmmain& f) {
    for (int row = 0; row < 4; ++row) {
        for (int i = row * 7; i < row * 7 + 7; ++i) {
            f.PedrasEm[i].setPicture(f.PicViradaE.Picture);
            f.PedrasEm[i].Visible = true;
            f.plat.refresh();
            f.plat.Sleep(30);
        }
        TocaSomEmbaralha(f);
    }
    f.g.PodePegar = false;
}

void NovaMao(Frmmain& f, bool novo) {
    // A deal asked for while another deal or a turn is running is dropped:
    // running it inside the yields of the first would mix two hands.
    if (f.Ocupado > 0)
        return;
    Ocupado busy(f);
    GameState& g = f.g;
    // The previous hand's result windows and pass button go with it, so that their buttons
    // cannot start another deal in the middle of this one. The end-of-match dialog is
    // unloaded, so that the next match end loads it afresh.
    f.FrmBox1.Visible = false;
    f.FrmFim.Visible = false;
    f.FrmFim.Loaded = false;
    f.PicPassa.Visible = false;

    ZeraVar(f);
    g.Vez.clear();
    g.PodePegar = false;
    EscondeMaos(f);
    f.plat.DoEvents();
    g.SaidaVencedor = true;
    g.OrigemTop = 0;
    g.OrigemLeft = 0;
    ArrumaMaos(f);
    f.plat.refresh();
    PoemPedras(f);
    f.plat.DoEvents();
    g.RumoEsquerdo = "Oeste";
    g.RumoDireito = "Leste";
    g.PrimeiraPedra = true;
    EmbaralhaPedras(f);
    for (int i = 1; i <= 7; ++i) {
        f.Jog[i].setPicture(faceE(codeValue(g.MaoJog[i])));
        f.Com1[i].setPicture(f.PicViradaD.Picture);
        f.Com3[i].setPicture(f.PicViradaD.Picture);
        f.Com2[i].setPicture(f.PicViradaE.Picture);
    }
    MontaTextosMaos(f);
    f.plat.DoEvents();
    if (novo) {
        f.events->matchStart();
        g.PodePegar = true;
        for (Seat s : kSeats) {
            g.pontos(s) = 0;
            f.pontosLabel(s).Caption = "0 pts";
        }
        g.Vencedor.clear();
    }
    f.events->deal();
    for (Seat s : {Seat::Com1, Seat::Com2, Seat::Com3}) {
        if (g.Vencedor == seatId(s)) {
            g.PodePegar = false;
            f.plat.Sleep(500);
            ComPega(f, s);
        }
    }
    g.PodePegar = g.Vencedor.substr(0, 3) != "Com";
}

void ComPega(Frmmain& f, Seat s) {
    const PegaSeat& p = pegaSeat(s);
    ++f.g.MaosServidas;
    f.plat.DoEvents();
    PegaPedras(f, s, 0, 0, false);
    if (p.hasNext && !f.row(p.next)[7].Visible)
        ComPega(f, p.next);
    f.plat.Sleep(p.lastWait);
    if (!p.hasNext)
        f.PicNovoJogo.Enabled = true;
}

void PegaPedras(Frmmain& f, Seat s, int slot, int index, bool one) {
    f.rnd.reseedFromTimeOfDay();
    TileRow& slots = f.row(s);
    if (one) {
        f.plat.Sleep(5);
        f.plat.DoEvents();
        DeslizaPedra(f, slots[slot], f.PedrasEm[index]);
        return;
    }
    for (int k = 1; k <= 7; ++k) {
        f.plat.Sleep(5);
        int c;
        do {
            f.plat.DoEvents();
            c = f.rnd.below(28);
        } while (!f.PedrasEm[c].Visible);
        DeslizaPedra(f, slots[k], f.PedrasEm[c]);
    }
    f.events->take(s);
    if (f.g.MaosServidas == 4)
        IniciaMao(f);
}

void DeslizaPedra(Frmmain& f, Control& slot, Control& tile) {
    const double tileLeft = tile.Left, tileTop = tile.Top;
    const double slotLeft = slot.Left, slotTop = slot.Top;
    f.PicCenter.toFront(tile);
    // A take flies in half Velocidade's steps.
    slide(f.plat, tile, slotLeft, slotTop, f.g.Velocidade / 2.0, StepRounding::WholeDistance);
    tile.Visible = false;
    slot.move(slotLeft, slotTop);
    slot.Visible = true;
    TocaSomPega(f);
    tile.move(tileLeft, tileTop);
    tile.Visible = false;
    f.plat.DoEvents();
    if (f.Com3[7].Visible)
        f.g.PodePegar = true;
}

void PedrasEm_Click(Frmmain& f, int index) {
    GameState& g = f.g;
    Control& clicked = f.PedrasEm[index];
    if (!clicked.Visible || clicked.MousePointer != Cursor::Hand)
        return;
    // A click in the last yields of a computer seat's take would start the
    // hand inside that take, and the take would start it again when it ends.
    if (f.Ocupado > 0)
        return;
    if (index == g.UltimaPedraMesa && index != 0)
        return;
    if (f.Com3[7].Visible)
        g.PodePegar = true;
    if (!g.PodePegar)
        return;
    Ocupado busy(f);

    g.UltimaPedraMesa = static_cast<std::int16_t>(index);
    setTableCursor(f, Cursor::Default);
    if (f.Com1[7].Visible && f.Com2[7].Visible && f.Com3[7].Visible) {
        clicked.Enabled = false;
        ++g.MaosServidas;
        g.UltimaPedraMesa = static_cast<std::int16_t>(index);
        PegaPedras(f, Seat::Jog, 0, 0, false);
        setTableCursor(f, Cursor::Hand);
    } else if (!f.Jog[7].Visible) {
        if (g.CasaPegaJog == 0)
            g.CasaPegaJog = 1;
        PegaPedras(f, Seat::Jog, g.CasaPegaJog, index, true);
        ++g.CasaPegaJog;
        g.UltimaPedraMesa = static_cast<std::int16_t>(index);
        if (f.Jog[7].Visible) {
            ++g.MaosServidas;
            f.events->take(Seat::Jog);
            f.plat.DoEvents();
            ComPega(f, Seat::Com1);
        }
        setTableCursor(f, Cursor::Hand);
    }
}

bool PodeComecarJogo(const Frmmain& f) {
    for (const Control& t : f.PedrasEm) {
        if (t.Visible)
            return false;
    }
    return f.Ocupado == 0;
}

void ComecaJogo(Frmmain& f) {
    if (!PodeComecarJogo(f))
        return;
    f.PicNovoJogo.Enabled = false;
    f.plat.matchStarting();
    f.g.CasaPegaJog = 0;
    for (Control& t : f.PedrasEm)
        t.Enabled = true;
    NovaMao(f, true);
}

void PicNovoJogo_Click(Frmmain& f) {
    // Told before the deal, so that the deal follows it in the log.
    f.events->newGame(PodeComecarJogo(f));
    ComecaJogo(f);
}

}  // namespace dv
