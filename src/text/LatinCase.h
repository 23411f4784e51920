// Simple one-to-one case mapping of letters, enough for the names people type:
// Latin (Basic, Latin-1, Extended-A and -B, Extended Additional), basic Greek
// and basic Cyrillic. Other code points are returned unchanged.
#pragma once

namespace dv {

char32_t toLowerLetter(char32_t c);
char32_t toUpperLetter(char32_t c);

}  // namespace dv
