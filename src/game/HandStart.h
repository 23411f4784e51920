// The start of a hand once every seat has its tiles, and the human's pass.
#pragma once

#include <optional>

#include "game/Frmmain.h"
#include "game/LineEnds.h"

namespace dv {

bool TemBuchasDemais(const Hand& hand);
// No seat has scored and the human still holds the double six: the human's
// tile must be that double.
bool JogDeveSairComDuploSeis(const GameState& g);
// The human may lay this tile now: the opening rule allows it and it matches
// an end of the line (any tile while the line is empty).
bool JogPodeJogar(const GameState& g, const std::string& code);
// The same question for several tiles of one position: the opening rule and
// the ends read once.
class JogadasDoJog {
  public:
    explicit JogadasDoJog(const GameState& g);
    bool pode(const std::string& code) const;

  private:
    bool soDuploSeis_;
    std::optional<Pontas> pontas_;
};
void IniciaMao(Frmmain& f);
void VerificaPassa(Frmmain& f);
void PicPassa_Click(Frmmain& f);

}  // namespace dv
