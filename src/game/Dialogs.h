// The models of the two message windows: the box that closes every hand and
// the end-of-match dialog. The desktop front end draws them from these.
#pragma once

#include "platform/Control.h"
#include "platform/Surface.h"

namespace dv {

struct MessageWindow {
    bool Loaded = false;
    bool Visible = false;
    Surface surface;
    Control LblMess;
};

// FrmBox1: 4305 x 1620 twips.
struct FrmBox1Model : MessageWindow {
    Control PicOK;
    FrmBox1Model();
};

// FrmFim: the same size, with the question and yes/no.
struct FrmFimModel : MessageWindow {
    Control LblPergunta;
    Control CmdSim;
    Control CmdNao;
    FrmFimModel();
};

}  // namespace dv
