// The invisible pictures at the line's two open ends, and the drop markers
// that Timer1 keeps beside them: moving an end wakes the timer, and it rests
// once the markers are in place.
#pragma once

namespace dv {

class Frmmain;

void MarcaDireita(Frmmain& f, int Top, int Left, int Height, int Width);
void MarcaEsquerda(Frmmain& f, int Top, int Left, int Height, int Width);
// Timer1: Ld beside PicDir, Le beside PicEsq.
void AtualizaMarcadores(Frmmain& f);

}  // namespace dv
