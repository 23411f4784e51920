// Checks that a hand in play is whole: every tile once in a hand or on the
// line, the line text agreeing with the tiles on the table, and neighbours
// on the line touching with equal digits.
#pragma once

#include <string>

namespace dv {

class Frmmain;

// Empty when the state holds together, else what is wrong.
std::string VerificaInvariantes(const Frmmain& f);

}  // namespace dv
