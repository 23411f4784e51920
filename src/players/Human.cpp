#include "players/Human.h"

namespace dv {

void Jog_MouseDown(Frmmain&, int, int, int, float, float) {}
void Jog_MouseMove(Frmmain&, int, int, int, float, float) {}
void Jog_MouseUp(Frmmain&, int, int, int, float, float) {}
std::int16_t TaPerto(const Control&, const Control&) {
    return 0;
}
double Distancia(double, double, double, double) {
    return 0;
}
void JogMover(Frmmain&, int) {}

}  // namespace dv
