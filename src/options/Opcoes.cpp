// The options dialog's load, apply, animations and handlers.
#include "options/Opcoes.h"

#include <cmath>
#include <optional>

#include "board/Slide.h"
#include "game/Frmmain.h"
#include "game/NewHand.h"
#include "game/Shell.h"
#include "options/Names.h"
#include "options/Settings.h"
#include "options/SettingsLocation.h"
#include "text/TextFile.h"

namespace dv {

namespace {

constexpr int kBotaoEsquerdo = 1;
// Indexed like cNome: Jog, Com1, Com2, Com3.
constexpr const char* kNomesPadrao[4] = {"Jogador", "Bruno", "Carla", "Renato"};

// A kill in the middle of an earlier save may have left its temporary file.
void removeStaleTemporariesOf(const std::string& settingsFile) {
    // An empty write path means no file may be written, so there is nothing of ours to clean.
    if (settingsFile.empty())
        return;
    if (std::optional<std::string> file = writableSettingsFile(settingsFile))
        removeStaleTemporaries(*file);
}

void named(Control& c, const char* name, double left, double top, double width, double height,
           int index = -1) {
    // Reset to a fresh Control first, so nothing from before the reset survives.
    c = Control{};
    c.name = name;
    c.index = index;
    c.place(left, top, width, height);
}

int designValido(int d) {
    // Any design outside 2..4 falls back to 1: both 0 and 7 give 1.
    return d >= 2 && d <= 4 ? d : 1;
}

// Slides a control's Left towards posi in thirty equal whole steps.
void desliza(Frmmain& f, Control& c, int posi) {
    slideAlong(f.plat, c, &Control::Left, posi, 30, StepRounding::WholeStep);
}

// Must run after carregar has set the PicVirada pictures. Table tiles and Com2's hand take the
// PicViradaE image, Com1 and Com3 take PicViradaD, and only slots still in a hand change.
void aplicaVersos(Frmmain& f) {
    Image vertical = f.PicViradaE.Picture;
    Image horizontal = f.PicViradaD.Picture;
    for (Control& t : f.PedrasEm)
        t.setPicture(vertical);
    for (Seat s : {Seat::Com1, Seat::Com2, Seat::Com3}) {
        for (int i = 1; i <= 7; ++i) {
            if (f.naMao(s, i))
                f.row(s)[i].setPicture(s == Seat::Com2 ? vertical : horizontal);
        }
    }
}

// No tile shows anywhere: no match has been dealt since the program started.
bool mesaVazia(const Frmmain& f) {
    for (const Control& t : f.PedrasEm) {
        if (t.Visible)
            return false;
    }
    for (Seat s : kSeats) {
        for (int i = 1; i <= 7; ++i) {
            if (f.row(s)[i].Visible)
                return false;
        }
    }
    return true;
}

}  // namespace

Opcoes::Opcoes() {
    valoresDeProjeto();
}

void Opcoes::valoresDeProjeto() {
    // The surface is rebuilt and each control added again below; the order of adding gives the
    // z-order.
    surface = Surface{};
    surface.Width = 5580;
    surface.Height = 4680;
    named(CmdB, "CmdB", 210, 825, 885, 480);
    named(CmdJ, "CmdJ", 1635, 825, 900, 465);
    named(CmdR, "CmdR", 3060, 825, 900, 465);
    named(CmdF, "CmdF", 4500, 825, 900, 480);
    named(PicSeta, "PicSeta", kSetaLeft[1], 525, 435, 285);
    named(CmdBar, "CmdBar", kBarMinimo, 2040, 5145, 225);
    named(PicBar, "PicBar", 3390, 1980, 165, 375);
    const int nomeLeft[4] = {255, 1605, 2955, 4305};
    for (int k = 0; k < 4; ++k)
        named(cNome[k], "cNome", nomeLeft[k], 3615, 1050, 225, k);
    named(ChSom, "ChSom", 210, 4260, 195, 195);
    ChSomValue = 1;
    named(Label1, "Label1", 465, 4275, 855, 210);
    Label1.Caption = "Tocar Som";
    named(CmdCancelar, "CmdCancelar", 2445, 4215, 1335, 300);
    named(CmdOk, "CmdOk", 4065, 4215, 1320, 300);
    for (Control* c : {&CmdB, &CmdJ, &CmdR, &CmdF, &PicSeta, &CmdBar, &PicBar, &cNome[0], &cNome[1],
                       &cNome[2], &cNome[3], &ChSom, &Label1, &CmdCancelar, &CmdOk}) {
        surface.add(*c);
    }
}

Control& Opcoes::botaoDesign(int design) {
    std::array<Control*, 4> botoes = {&CmdB, &CmdJ, &CmdR, &CmdF};
    // designValido maps any value outside 2..4 to 1, so botaoDesign(0) returns CmdB.
    return *botoes[designValido(design) - 1];
}

const Control& Opcoes::botaoDesign(int design) const {
    return const_cast<Opcoes*>(this)->botaoDesign(design);
}

// Compared by address, so only the dialog's own four buttons give 1..4, and a copy of one gives 0.
int Opcoes::designDe(const Control& c) const {
    for (int d = 1; d <= 4; ++d) {
        if (&botaoDesign(d) == &c)
            return d;
    }
    return 0;
}

void CarregaOpcoes(Frmmain& f) {
    Opcoes& o = f.opcoes;
    // An already loaded dialog is left as it is, so edits shown but not yet confirmed survive a
    // second MostraOpcoes.
    if (o.Loaded)
        return;
    o.valoresDeProjeto();
    for (int d = 1; d <= 4; ++d)
        o.botaoDesign(d).MousePointer = Cursor::Hand;
    o.PedraVirada = 1;
    for (int k = 0; k < 4; ++k)
        o.cNome[k].Caption = kNomesPadrao[k];
    SettingsLocation where = settingsLocation(f.programDir);
    // Leftover temporaries go before any read.
    removeStaleTemporariesOf(where.write);
    // Each file read uses the current values as defaults, so a key found in a later file overrides
    // the same key from an earlier one.
    for (const std::string& file : where.reads)
        GetSettings(f, file);
    o.Loaded = true;
    o.Visible = false;
}

void DescarregaOpcoes(Frmmain& f) {
    f.opcoes.Visible = false;
    f.opcoes.Loaded = false;
}

void carregar(Frmmain& f) {
    Opcoes& o = f.opcoes;
    // Names are normalised in the boxes before being copied to the seats' labels, so the save
    // below writes the normalised form.
    for (Control& nome : o.cNome)
        nome.Caption = normalizaNome(nome.Caption);
    for (Seat s : kSeats)
        f.nomeLabel(s).Caption = o.cNome[seatIndex(s)].Caption;

    int d = designValido(o.PedraVirada);
    f.PicViradaE.setPicture({ImageKind::BackE, d, 0});
    f.PicViradaD.setPicture({ImageKind::BackD, d, 0});
    std::array<Control*, 3> placas = {&f.PicPassou1, &f.PicPassou2, &f.PicPassou3};
    for (int seat = 1; seat <= 3; ++seat)
        placas[seat - 1]->setPicture({ImageKind::Plaque, d, seat});

    // Speed 1 is raised to 2, so the far right of the track gives the same speed as the next step.
    CalculaVeloc(f);
    if (o.Veloc < 2)
        o.Veloc = 2;
    f.g.Velocidade = o.Veloc;

    // Saved only when a writable location was found; the game still takes the new values either
    // way.
    if (std::string file = settingsLocation(f.programDir).write; !file.empty())
        SaveSettings(f, file);
    aplicaVersos(f);
}

void CalculaVeloc(Frmmain& f) {
    Opcoes& o = f.opcoes;
    for (int i = 1; i <= 38; ++i) {
        // Thresholds fall by 130 from 5200. Left 3390 first meets the rule at i = 15 (5200 - 1820
        // = 3380). Left 5205 gives 1, and anything below 390 gives 39, so a larger Left means a
        // smaller Veloc.
        if (5200 - 130 * (i - 1) <= o.PicBar.Left) {
            o.Veloc = static_cast<std::int16_t>(i);
            return;
        }
    }
    o.Veloc = 39;
}

void AnimeSeta(Frmmain& f, int Posi) {
    desliza(f, f.opcoes.PicSeta, Posi);
    // The final Left is set exactly to Posi, whatever the stepped slide ended at.
    f.opcoes.PicSeta.Left = Posi;
}

void AnimeBar(Frmmain& f, Control& Bar, int Posi) {
    desliza(f, Bar, Posi);
    // Clamped after the slide: a click at X = 5100 aims at 5245 and ends at 5205.
    if (Bar.Left < kBarMinimo)
        Bar.Left = kBarMinimo;
    if (Bar.Left > kBarMaximo)
        Bar.Left = kBarMaximo;
}

void TocaSomB(Frmmain& f) {
    if (f.somLigado())
        f.plat.playSound(f.programDir + "/bip.wav");
}

void MostraOpcoes(Frmmain& f) {
    CarregaOpcoes(f);
    f.opcoes.Visible = true;
}

void Opcoes_BackClick(Frmmain& f, int design) {
    f.opcoes.PedraVirada = static_cast<std::int16_t>(designValido(design));
    AnimeSeta(f, kSetaLeft[designValido(design)]);
    TocaSomB(f);
}

void PicBar_MouseDown(Frmmain& f, int, int, float X, float) {
    // The drag keeps this grab point; each move adds the pointer's offset from it to Left.
    f.g.ArrastoX = X;
}

void PicBar_MouseMove(Frmmain& f, int Button, int, float X, float) {
    if (Button != kBotaoEsquerdo)
        return;
    Control& bar = f.opcoes.PicBar;
    double left = bar.Left + (X - f.g.ArrastoX);
    if (left < 0)
        left = 0;
    // A move that would reach or cross either bound is ignored, not clamped, so the handle stays
    // where it was.
    if (left > kBarMinimo && left < kBarMaximo)
        bar.Left = left;
}

void CmdBar_MouseDown(Frmmain& f, int, int, float X, float) {
    // The target is 145 right of the click: X = 1000 aims the handle at 1145.
    AnimeBar(f, f.opcoes.PicBar, static_cast<int>(std::nearbyint(X + 145)));
    TocaSomB(f);
}

void CmdOk_Click(Frmmain& f) {
    Opcoes& o = f.opcoes;
    // Hidden before the yields, so the Visible check at the end can tell that the dialog was shown
    // again.
    o.Visible = false;
    carregar(f);
    TocaSomAbre(f);
    f.plat.DoEvents();
    // The first OK starts the first match; after Cancel at start-up the user
    // may have started one with the new-game button, which OK must not throw away.
    if (!o.Primer) {
        o.Primer = true;
        if (mesaVazia(f))
            ComecaJogo(f);
    }
    // The options button may have shown the dialog again during the yields
    // above; it then stays open.
    if (!o.Visible)
        DescarregaOpcoes(f);
}

void CmdCancelar_Click(Frmmain& f) {
    // Nothing is applied. After unloading, the next MostraOpcoes reloads design values and the
    // file, so edits made in the dialog are lost.
    TocaSomAbre(f);
    DescarregaOpcoes(f);
}

}  // namespace dv
