// The options dialog: holder of the back design, the speed, the names and the
// sound switch while the program runs, and owner of the settings file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Control.h"
#include "platform/Surface.h"

namespace dv {

class Frmmain;

// The speed handle stays strictly inside these when dragged and is clamped
// to them after a click on the track.
inline constexpr int kBarMinimo = 210;
inline constexpr int kBarMaximo = 5205;
// Arrow Left under back designs 1..4 (index 0 unused).
inline constexpr std::array<int, 5> kSetaLeft = {0, 420, 1860, 3285, 4725};
// Characters the user may type into a name box.
inline constexpr int kNomeDigitado = 9;

struct Opcoes {
    // 5580 x 4680 twips.
    bool Loaded = false;
    bool Visible = false;
    Surface surface;
    Control CmdB, CmdJ, CmdR, CmdF;  // back designs 1..4
    Control PicSeta;                 // arrow under the chosen design
    Control CmdBar;                  // speed track
    Control PicBar;                  // speed handle
    std::array<Control, 4> cNome;    // names of Jog, Com1, Com2, Com3 (Caption = text)
    Control ChSom;                   // sound check box; Caption unused, value below
    int ChSomValue = 1;
    Control Label1;  // "Tocar Som"
    Control CmdCancelar, CmdOk;

    std::int16_t PedraVirada = 1;
    std::int16_t Veloc = 15;
    bool Primer = false;  // survives unloading

    Opcoes();
    // The surface holds pointers to the controls.
    Opcoes(const Opcoes&) = delete;
    Opcoes& operator=(const Opcoes&) = delete;

    // Every control back at its design position, size, value and z-order.
    void valoresDeProjeto();
    // The back design button 1..4, for hit-testing and drawing.
    Control& botaoDesign(int design);
    const Control& botaoDesign(int design) const;
    // 1..4 for a back design button, 0 for any other control.
    int designDe(const Control& c) const;
};

// Loads the dialog (hidden) if it is not loaded: design values, default names,
// then the settings file.
void CarregaOpcoes(Frmmain& f);
// Closes the dialog; Primer, PedraVirada and Veloc keep their values.
void DescarregaOpcoes(Frmmain& f);
// Applies the dialog's values to the game and saves them.
void carregar(Frmmain& f);
void CalculaVeloc(Frmmain& f);
void AnimeSeta(Frmmain& f, int Posi);
void AnimeBar(Frmmain& f, Control& Bar, int Posi);
void TocaSomB(Frmmain& f);
// Shows the dialog, not modal.
void MostraOpcoes(Frmmain& f);

// Handlers. Button 1 is the left button.
void Opcoes_BackClick(Frmmain& f, int design);  // CmdB, CmdJ, CmdR, CmdF
void PicBar_MouseDown(Frmmain& f, int Button, int Shift, float X, float Y);
void PicBar_MouseMove(Frmmain& f, int Button, int Shift, float X, float Y);
void CmdBar_MouseDown(Frmmain& f, int Button, int Shift, float X, float Y);
void CmdOk_Click(Frmmain& f);
void CmdCancelar_Click(Frmmain& f);

}  // namespace dv
