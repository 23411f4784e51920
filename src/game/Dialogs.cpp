// The controls of the two message windows, laid out once.
#include "game/Dialogs.h"

namespace dv {

// The OK picture is centred across the 4305-twip width: its left 1680 plus half of 945 gives
// 2152.5, the window's middle, and the message label keeps a 150-twip margin on both sides.
FrmBox1Model::FrmBox1Model() {
    surface.Width = 4305;
    surface.Height = 1620;
    LblMess.name = "LblMess";
    LblMess.place(150, 240, 4005, 720);
    PicOK.name = "PicOK";
    PicOK.place(1680, 1095, 945, 375);
    PicOK.MousePointer = Cursor::Hand;
    surface.add(LblMess);
    surface.add(PicOK);
}

// The two buttons lie 1020 twips in from either edge (1020 on the left, 4305 minus 3285 on the
// right), with the question label set between the message and the buttons.
FrmFimModel::FrmFimModel() {
    surface.Width = 4305;
    surface.Height = 1620;
    LblMess.name = "LblMess";
    LblMess.place(150, 165, 4005, 480);
    LblPergunta.name = "LblPergunta";
    LblPergunta.place(150, 705, 4005, 240);
    LblPergunta.Caption = "Deseja iniciar um novo jogo?";
    CmdSim.name = "CmdSim";
    CmdSim.place(1020, 1095, 945, 375);
    CmdSim.MousePointer = Cursor::Hand;
    CmdNao.name = "CmdNao";
    CmdNao.place(2340, 1095, 945, 375);
    CmdNao.MousePointer = Cursor::Hand;
    for (Control* c : {&LblMess, &LblPergunta, &CmdSim, &CmdNao})
        surface.add(*c);
}

}  // namespace dv
