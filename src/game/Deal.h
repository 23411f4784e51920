// The shuffle and the deal of all 28 tiles, seven to each seat.
#pragma once

namespace dv {

class Frmmain;

void EmbaralhaPedras(Frmmain& f);
// TileSet(candidate) already stands in Monte at a position before position.
bool JaSorteada(const Frmmain& f, int position, int candidate);

}  // namespace dv
