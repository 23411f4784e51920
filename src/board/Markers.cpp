// The ends' markers placed, waking Timer1, and Ld and Le set beside them.
#include "board/Markers.h"

#include "game/Frmmain.h"

namespace dv {

void MarcaDireita(Frmmain& f, int Top, int Left, int Height, int Width) {
    f.PicDir.place(Left, Top, Width, Height);
    f.Timer1.wake();
}

void MarcaEsquerda(Frmmain& f, int Top, int Left, int Height, int Width) {
    f.PicEsq.place(Left, Top, Width, Height);
    f.Timer1.wake();
}

void AtualizaMarcadores(Frmmain& f) {
    f.Ld.move(f.PicDir.Left + f.PicDir.Width + 100, f.PicDir.Top);
    f.Le.move(f.PicEsq.Left - 100, f.PicEsq.Top);
}

}  // namespace dv
