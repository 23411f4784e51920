// Turning a code end for end.
#include "game/GameState.h"

namespace dv {

std::string reversed(std::string_view code) {
    return std::string(code.rbegin(), code.rend());
}

}  // namespace dv
