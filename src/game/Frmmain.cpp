// The table's layout, the seat tables over the named controls, and the hand's reset.
#include "game/Frmmain.h"

#include "board/Markers.h"
#include "game/Texts.h"

namespace dv {

namespace {

// Controls outside an array keep the index -1; array members get their position.
void named(Control& c, std::string_view name, int index = -1) {
    c.name = name;
    c.index = index;
}

// Places every control in twips on PicCenter. PicLimit, the end pieces, the flipped tiles and
// CurHand are placed or named here but never added to the surface.
void layoutTable(Frmmain& f) {
    auto& s = f.PicCenter;
    s.Width = kMesaLargura;
    s.Height = kMesaAltura;

    named(f.PicLimit, "PicLimit");
    f.PicLimit.place(2775, 2835, 6390, 3270);
    f.PicLimit.Visible = false;
    // The four end pieces start hidden at the origin, 420 wide by 840 tall.
    for (Control* c : {&f.PicDir, &f.PicEsq, &f.Ld, &f.Le}) {
        c->Visible = false;
        c->place(0, 0, 420, 840);
    }
    named(f.PicDir, "PicDir");
    named(f.PicEsq, "PicEsq");
    named(f.Ld, "Ld");
    named(f.Le, "Le");

    // Top-left corners of the score boxes, in seat order Jog, Com1, Com2, Com3; each label's box
    // field picks one.
    const int boxes[4][2] = {{2670, 7725}, {10305, 6465}, {7995, 570}, {330, 1905}};
    for (int k = 0; k < 4; ++k) {
        named(f.PicPonto[k], "PicPonto", k);
        f.PicPonto[k].place(boxes[k][0], boxes[k][1], 1350, 615);
        s.add(f.PicPonto[k]);
    }
    // Score labels lie inside their boxes; kept here in table coordinates.
    struct L {
        Control* c;
        const char* name;
        int box, x, y, w, h;
    };
    const L labels[] = {
        {&f.LblJogN, "LblJogN", 0, 255, 60, 1065, 195},
        {&f.LblJogP, "LblJogP", 0, 255, 315, 1065, 195},
        {&f.LblCom1N, "LblCom1N", 1, 330, 60, 990, 240},
        {&f.LblCom1P, "LblCom1P", 1, 345, 330, 960, 195},
        {&f.LblCom2N, "LblCom2N", 2, 45, 15, 1035, 240},
        {&f.LblCom2P, "LblCom2P", 2, 30, 285, 1005, 195},
        {&f.LblCom3N, "LblCom3N", 3, 45, 60, 1080, 240},
        {&f.LblCom3P, "LblCom3P", 3, 30, 345, 1125, 195},
    };
    for (const L& l : labels) {
        named(*l.c, l.name);
        // A label's offset is added to its box's corner: LblJogN lands at 2670 + 255 = 2925 across
        // and 7725 + 60 = 7785 down.
        l.c->place(boxes[l.box][0] + l.x, boxes[l.box][1] + l.y, l.w, l.h);
        s.add(*l.c);
    }
    for (Control* c : {&f.LblJogP, &f.LblCom1P, &f.LblCom2P, &f.LblCom3P})
        c->Caption = "0 pts";

    named(f.LblMessM, "LblMessM");
    f.LblMessM.place(3705, 7275, 4530, 240);
    s.add(f.LblMessM);

    named(f.PicPassa, "PicPassa");
    f.PicPassa.place(8175, 7875, 1620, 360);
    f.PicPassa.Visible = false;
    f.PicPassa.MousePointer = Cursor::Hand;
    s.add(f.PicPassa);

    named(f.PicPassou1, "PicPassou1");
    f.PicPassou1.place(10710, 1980, 1110, 645);
    named(f.PicPassou2, "PicPassou2");
    f.PicPassou2.place(3540, 555, 630, 1065);
    named(f.PicPassou3, "PicPassou3");
    f.PicPassou3.place(315, 6405, 1050, 630);
    // The three pass plaques take seat numbers 1, 2 and 3 in the order they are listed.
    int seat = 1;
    for (Control* c : {&f.PicPassou1, &f.PicPassou2, &f.PicPassou3}) {
        c->Visible = false;
        c->setPicture({ImageKind::Plaque, 1, seat++});
        s.add(*c);
    }

    // Face-down tiles: rows at four Tops, left to right, then right to left.
    const int tops[4] = {2385, 3525, 4665, 5805};
    // Odd rows run backwards, so the 28 tiles snake across the table: i = 8 gives row 1, column 1,
    // turned to column 5, so left 3630 + 720 * 5 = 7230, top 3525.
    for (int i = 0; i < 28; ++i) {
        int row = i / 7, col = i % 7;
        if (row % 2 == 1)
            col = 6 - col;
        Control& t = f.PedrasEm[i];
        named(t, "PedrasEm", i);
        t.setPicture({ImageKind::BackE, 1, 0});
        t.move(3630 + 720 * col, tops[row]);
        t.Visible = false;
        s.add(t);
    }

    for (Seat st : kSeats) {
        TileRow& r = f.row(st);
        for (int i = 1; i <= 7; ++i) {
            // Each hand slot is named after its seat with index 1..7; slot 0 of each row gets no
            // name and is never added to the surface.
            named(r[i], seatId(st), i);
            // Jog and Com2, whose rows in kHandRows run across, get BackE; Com1 and Com3, whose
            // rows run down, get BackD.
            bool standing = st == Seat::Jog || st == Seat::Com2;
            r[i].setPicture({standing ? ImageKind::BackE : ImageKind::BackD, 1, 0});
            r[i].Visible = false;
            s.add(r[i]);
        }
    }

    // The painted buttons of the table: transparent images over them.
    named(f.Image1, "Image1");
    f.Image1.place(11505, 120, 300, 285);
    named(f.Image4, "Image4");
    f.Image4.place(11085, 120, 300, 270);
    named(f.PicOpt, "PicOpt");
    f.PicOpt.place(8295, 8595, 1350, 270);
    f.PicOpt.MousePointer = Cursor::Hand;
    named(f.PicNovoJogo, "PicNovoJogo");
    f.PicNovoJogo.place(10230, 8595, 1350, 270);
    f.PicNovoJogo.MousePointer = Cursor::Hand;
    for (Control* c : {&f.Image1, &f.Image4, &f.PicOpt, &f.PicNovoJogo})
        s.add(*c);

    named(f.PicViradaE, "PicViradaE");
    f.PicViradaE.setPicture({ImageKind::BackE, 1, 0});
    f.PicViradaE.Visible = false;
    named(f.PicViradaD, "PicViradaD");
    f.PicViradaD.setPicture({ImageKind::BackD, 1, 0});
    f.PicViradaD.Visible = false;
    named(f.CurHand, "CurHand");
    f.CurHand.Visible = false;
}

}  // namespace

// events starts at the empty noEvents_, which keeps it non-null until a watcher replaces it.
Frmmain::Frmmain(Platform& platform, Random& random, std::string dir)
    : plat(platform),
      rnd(random),
      programDir(std::move(dir)),
      events(&noEvents_),
      Timer1(platform, 100,
             [this] {
                 // Beside the ends now, the markers wait for the next placement.
                 AtualizaMarcadores(*this);
                 Timer1.rest();
             }),
      Timer4(platform, 2000, [this] {
          // Disabling itself makes each enabling clear the message once, one interval later.
          LblMessM.Caption.clear();
          Timer4.setEnabled(false);
      }) {
    // The layout is done before Timer1 is enabled, so its first tick finds every control placed.
    layoutTable(*this);
    // The markers are not yet beside the ends.
    Timer1.setEnabled(true);
}

namespace {

// Each seat's member, indexed by seat: Jog, Com1, Com2, Com3.
constexpr Control Frmmain::*kNomeLabel[4] = {&Frmmain::LblJogN, &Frmmain::LblCom1N,
                                             &Frmmain::LblCom2N, &Frmmain::LblCom3N};
// These tables, like kRows, must keep the seat order Jog, Com1, Com2, Com3 that seatIndex counts
// in.
constexpr Control Frmmain::*kPontosLabel[4] = {&Frmmain::LblJogP, &Frmmain::LblCom1P,
                                               &Frmmain::LblCom2P, &Frmmain::LblCom3P};
constexpr std::int16_t Frmmain::*kIndice[4] = {&Frmmain::IndiceJog, &Frmmain::IndiceCom1,
                                               &Frmmain::IndiceCom2, &Frmmain::IndiceCom3};

}  // namespace

Control& Frmmain::nomeLabel(Seat s) {
    return this->*kNomeLabel[seatIndex(s)];
}

const Control& Frmmain::nomeLabel(Seat s) const {
    return this->*kNomeLabel[seatIndex(s)];
}

Control& Frmmain::pontosLabel(Seat s) {
    return this->*kPontosLabel[seatIndex(s)];
}

const Control& Frmmain::pontosLabel(Seat s) const {
    return this->*kPontosLabel[seatIndex(s)];
}

std::int16_t& Frmmain::indice(Seat s) {
    return this->*kIndice[seatIndex(s)];
}

std::int16_t Frmmain::indice(Seat s) const {
    return this->*kIndice[seatIndex(s)];
}

// Only slots 1..7 change; slot 0 is never used.
void Frmmain::habilitaJog(bool on) {
    for (int i = 1; i <= 7; ++i)
        Jog[i].Enabled = on;
}

// Options are loaded on the first request; any ChSomValue other than 1 means the sound is off.
bool Frmmain::somLigado() {
    if (!opcoes.Loaded)
        CarregaOpcoes(*this);
    return opcoes.ChSomValue == 1;
}

// Only asks the platform to close; the unwinding happens in the waits that follow.
void Frmmain::Unload() {
    plat.requestClose();
}

// Resets one hand's state; the match's points, Vez, Vencedor, Monte and the hands themselves are
// left as they are.
void ZeraVar(Frmmain& f) {
    GameState& g = f.g;
    g.TipoBatida.clear();
    for (Seat s : kSeats)
        g.pedras(s).clear();
    for (std::string* t : {&g.PontaDireita, &g.PontaEsquerda, &g.RumoDireito, &g.RumoEsquerdo,
                           &g.PedraAtual, &g.CurvaDireita, &g.CurvaEsquerda, &g.Linha, &g.Lado}) {
        t->clear();
    }
    g.UltimaPedraMesa = 0;
    g.PodePegar = false;
    g.CasaPegaJog = 0;
    g.MaosServidas = 0;
    g.JogoFechado = false;
    for (Seat s : kSeats)
        g.soma(s) = 0;
    g.OrigemTop = 0;
    g.OrigemLeft = 0;
    for (Seat s : kSeats)
        f.indice(s) = 0;
    f.TopPedra = 0;
    // PrimeiraPedra set to true marks that the next tile played opens the line.
    g.PrimeiraPedra = true;
}

// Rebuilds the Pedras text of all four seats from their hands.
void MontaTextosMaos(Frmmain& f) {
    for (Seat s : kSeats)
        MontaTextoMao(f.g.mao(s), f.g.pedras(s));
}

}  // namespace dv
