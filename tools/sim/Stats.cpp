// The simulator's counts and checks, taken from the game's events.
#include "Stats.h"

#include "game/Frmmain.h"
#include "game/Invariants.h"

namespace dv::sim {

// Cleared at each deal, so a hand that ends with no out and no blocked winner credits nobody.
void Stats::deal() {
    handWinner_ = -1;
    forward(&GameEvents::deal);
}

void Stats::redeal(Seat s, const std::string& m) {
    ++redeals;
    forward(&GameEvents::redeal, s, m);
}

// Forwarded first, so the log holds the move even if the check then throws; only accepted moves
// are counted and checked.
void Stats::move(const MoveEvent& m) {
    forward(&GameEvents::move, m);
    if (m.accepted) {
        ++moves;
        verify("move");
    }
}

void Stats::pass(Seat s) {
    forward(&GameEvents::pass, s);
    verify("pass");
}

// An empty winner counts as a tie; a winner matching a seat id gets the hand and one point.
void Stats::blocked(const std::string& winner, const std::string& message) {
    ++blockedHands;
    if (winner.empty())
        ++ties;
    for (Seat s : kSeats) {
        if (winner == seatId(s)) {
            handWinner_ = seatIndex(s);
            ++pointsWon[seatIndex(s)];
        }
    }
    forward(&GameEvents::blocked, winner, message);
}

void Stats::out(Seat s, const std::string& tipo, int points, const std::string& message) {
    handWinner_ = seatIndex(s);
    pointsWon[seatIndex(s)] += points;
    forward(&GameEvents::out, s, tipo, points, message);
}

// Credits the winner set by out or blocked since the last deal; -1 means none, as after a tie.
void Stats::handEnd(const std::string& message) {
    ++hands;
    if (handWinner_ >= 0)
        ++handsWon[handWinner_];
    forward(&GameEvents::handEnd, message);
}

void Stats::matchEnd(Seat s, const std::string& message) {
    ++matches;
    ++matchesWon[seatIndex(s)];
    forward(&GameEvents::matchEnd, s, message);
}

// The hand is given as hands + 1 because handEnd has not yet counted the current one.
void Stats::verify(const char* after) {
    if (!check_)
        return;
    std::string problem = VerificaInvariantes(f_);
    if (!problem.empty()) {
        throw CheckFailed("check failed after " + std::string(after) + " " + std::to_string(moves) +
                          " in hand " + std::to_string(hands + 1) + ": " + problem);
    }
}

}  // namespace dv::sim
