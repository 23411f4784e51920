// The one record of game state: tiles, hands, the line of play, turn and
// scores. Flags are true/false here; the saved forms of the texts are exact.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Seat.h"

namespace dv {

// Slots 1..7; slot 0 is unused so that indexes read as in the rules.
using Hand = std::array<std::string, 8>;

struct GameState {
    std::string Vez;
    std::string Vencedor;
    std::int16_t PontosJog = 0, PontosCom1 = 0, PontosCom2 = 0, PontosCom3 = 0;
    std::string TipoBatida;
    bool SaidaDuploSeis = false;
    bool SaidaVencedor = false;
    Hand MaoJog, MaoCom1, MaoCom2, MaoCom3;
    std::string PedrasJog, PedrasCom1, PedrasCom2, PedrasCom3;
    std::array<std::string, 29> Monte;    // 1..28
    std::array<std::string, 29> TileSet;  // 1..28
    // 1..28: the position in Monte where the shuffle put TileSet(r), 0 until drawn.
    std::array<std::int8_t, 29> PosicaoSorteada{};
    std::string Linha, PedraAtual, Lado, PontaDireita, PontaEsquerda;
    std::string LinhaAnterior;
    std::string RumoDireito, RumoEsquerdo, CurvaDireita, CurvaEsquerda;
    bool PrimeiraPedra = false;
    bool JogadaInvalida = false;
    bool JogoFechado = false;
    std::int16_t SomaJog = 0, SomaCom1 = 0, SomaCom2 = 0, SomaCom3 = 0;
    bool PodePegar = false;
    std::int16_t CasaPegaJog = 0;
    std::int16_t MaosServidas = 0;
    std::int16_t UltimaPedraMesa = 0;
    bool Fechando = false;
    std::int16_t Velocidade = 0;
    std::int16_t OrigemTop = 0, OrigemLeft = 0;
    float ArrastoX = 0, ArrastoY = 0;

    // Seat tables over the named fields.
    Hand& mao(Seat s);
    const Hand& mao(Seat s) const;
    std::string& pedras(Seat s);
    const std::string& pedras(Seat s) const;
    std::int16_t& pontos(Seat s);
    std::int16_t pontos(Seat s) const;
    std::int16_t& soma(Seat s);
    std::int16_t soma(Seat s) const;
};

// The seat tables are read at every step of the rules: kept where the
// compiler can see them.
namespace detail {
// Each seat's field, indexed by seat: Jog, Com1, Com2, Com3.
inline constexpr Hand GameState::*kMao[4] = {&GameState::MaoJog, &GameState::MaoCom1,
                                             &GameState::MaoCom2, &GameState::MaoCom3};
inline constexpr std::string GameState::*kPedras[4] = {
    &GameState::PedrasJog, &GameState::PedrasCom1, &GameState::PedrasCom2, &GameState::PedrasCom3};
inline constexpr std::int16_t GameState::*kPontos[4] = {
    &GameState::PontosJog, &GameState::PontosCom1, &GameState::PontosCom2, &GameState::PontosCom3};
inline constexpr std::int16_t GameState::*kSoma[4] = {&GameState::SomaJog, &GameState::SomaCom1,
                                                      &GameState::SomaCom2, &GameState::SomaCom3};
}  // namespace detail

inline Hand& GameState::mao(Seat s) {
    return this->*detail::kMao[seatIndex(s)];
}

inline const Hand& GameState::mao(Seat s) const {
    return this->*detail::kMao[seatIndex(s)];
}

inline std::string& GameState::pedras(Seat s) {
    return this->*detail::kPedras[seatIndex(s)];
}

inline const std::string& GameState::pedras(Seat s) const {
    return this->*detail::kPedras[seatIndex(s)];
}

inline std::int16_t& GameState::pontos(Seat s) {
    return this->*detail::kPontos[seatIndex(s)];
}

inline std::int16_t GameState::pontos(Seat s) const {
    return this->*detail::kPontos[seatIndex(s)];
}

inline std::int16_t& GameState::soma(Seat s) {
    return this->*detail::kSoma[seatIndex(s)];
}

inline std::int16_t GameState::soma(Seat s) const {
    return this->*detail::kSoma[seatIndex(s)];
}

// Reversed code: "25" -> "52".
std::string reversed(std::string_view code);

}  // namespace dv
