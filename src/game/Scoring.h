// The end of a hand: going out, the blocked line and the hands shown.
#pragma once

#include <string>

#include "game/Frmmain.h"

namespace dv {

int SomaPontos(const std::string& handText);
// The blocked-line test run inside AtualizaLinha after every join attempt.
void TestaJogoFechado(Frmmain& f, std::string_view tile);
bool VerificaBatida(Frmmain& f);
void MostraPedras(Frmmain& f);

}  // namespace dv
