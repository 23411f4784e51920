// Which end of the line a tile goes to.
#pragma once

#include <string_view>

namespace dv {

class Frmmain;

// Updates PontaDireita and PontaEsquerda; sends a tile that fits only one end
// there and leaves the mover's choice in Lado otherwise.
void LadaDE(Frmmain& f, std::string_view lPedra);

}  // namespace dv
