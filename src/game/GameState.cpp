// The seat tables over the state's named fields.
#include "game/GameState.h"

namespace dv {

namespace {

// Each seat's field, indexed by seat: Jog, Com1, Com2, Com3.
constexpr Hand GameState::*kMao[4] = {&GameState::MaoJog, &GameState::MaoCom1, &GameState::MaoCom2,
                                      &GameState::MaoCom3};
constexpr std::string GameState::*kPedras[4] = {&GameState::PedrasJog, &GameState::PedrasCom1,
                                                &GameState::PedrasCom2, &GameState::PedrasCom3};
constexpr std::int16_t GameState::*kPontos[4] = {&GameState::PontosJog, &GameState::PontosCom1,
                                                 &GameState::PontosCom2, &GameState::PontosCom3};
constexpr std::int16_t GameState::*kSoma[4] = {&GameState::SomaJog, &GameState::SomaCom1,
                                               &GameState::SomaCom2, &GameState::SomaCom3};

}  // namespace

Hand& GameState::mao(Seat s) {
    return this->*kMao[seatIndex(s)];
}

const Hand& GameState::mao(Seat s) const {
    return this->*kMao[seatIndex(s)];
}

std::string& GameState::pedras(Seat s) {
    return this->*kPedras[seatIndex(s)];
}

const std::string& GameState::pedras(Seat s) const {
    return this->*kPedras[seatIndex(s)];
}

std::int16_t& GameState::pontos(Seat s) {
    return this->*kPontos[seatIndex(s)];
}

std::int16_t GameState::pontos(Seat s) const {
    return this->*kPontos[seatIndex(s)];
}

std::int16_t& GameState::soma(Seat s) {
    return this->*kSoma[seatIndex(s)];
}

std::int16_t GameState::soma(Seat s) const {
    return this->*kSoma[seatIndex(s)];
}

std::string reversed(std::string_view code) {
    return std::string(code.rbegin(), code.rend());
}

}  // namespace dv
