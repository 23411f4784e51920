// Joining a played tile to the line of play.
#pragma once

#include <string>
#include <string_view>

namespace dv {

class Frmmain;

// Joins tile at the end named by Lado, or refuses it (JogadaInvalida); then
// runs the blocked-line test, which needs only the tile. handText and
// slotCode are not read: every caller's call keeps its procedure's form.
void AtualizaLinha(Frmmain& f, std::string_view tile, std::string& handText,
                   const std::string& slotCode);

}  // namespace dv
