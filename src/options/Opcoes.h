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
};

// Loads the dialog (hidden) if it is not loaded: design values, default names,
// then the settings file.
void CarregaOpcoes(Frmmain& f);
// Applies the dialog's values to the game and saves them.
void carregar(Frmmain& f);
void CalculaVeloc(Frmmain& f);
void AnimeSeta(Frmmain& f, int Posi);
void AnimeBar(Frmmain& f, Control& Bar, int Posi);
void TocaSomB(Frmmain& f);
// Shows the dialog, not modal.
void MostraOpcoes(Frmmain& f);

// Handlers.
void Opcoes_BackClick(Frmmain& f, int design);  // CmdB, CmdJ, CmdR, CmdF
void PicBar_MouseDown(Frmmain& f, int Button, int Shift, float X, float Y);
void PicBar_MouseMove(Frmmain& f, int Button, int Shift, float X, float Y);
void CmdBar_MouseDown(Frmmain& f, int Button, int Shift, float X, float Y);
void CmdOk_Click(Frmmain& f);
void CmdCancelar_Click(Frmmain& f);

}  // namespace dv
