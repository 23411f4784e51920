// Marks a chain of procedures as running for as long as it is in scope, so
// that input arriving during its yields cannot start a second deal inside it.
#pragma once

#include "game/Frmmain.h"

namespace dv {

class Ocupado {
  public:
    explicit Ocupado(Frmmain& f) : f_(f) { ++f_.Ocupado; }
    ~Ocupado() { --f_.Ocupado; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

  private:
    Frmmain& f_;
};

}  // namespace dv
