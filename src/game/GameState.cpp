#include "game/GameState.h"

namespace dv {

Hand& GameState::mao(Seat s) {
    std::array<Hand*, 4> t = {&MaoJog, &MaoCom1, &MaoCom2, &MaoCom3};
    return *t[seatIndex(s)];
}

std::string& GameState::pedras(Seat s) {
    std::array<std::string*, 4> t = {&PedrasJog, &PedrasCom1, &PedrasCom2, &PedrasCom3};
    return *t[seatIndex(s)];
}

std::int16_t& GameState::pontos(Seat s) {
    std::array<std::int16_t*, 4> t = {&PontosJog, &PontosCom1, &PontosCom2, &PontosCom3};
    return *t[seatIndex(s)];
}

std::int16_t& GameState::soma(Seat s) {
    std::array<std::int16_t*, 4> t = {&SomaJog, &SomaCom1, &SomaCom2, &SomaCom3};
    return *t[seatIndex(s)];
}

std::string reversed(const std::string& code) {
    return std::string(code.rbegin(), code.rend());
}

}  // namespace dv
