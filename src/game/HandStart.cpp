#include "game/HandStart.h"

namespace dv {

bool TemBuchasDemais(const Hand&) {
    return false;
}
void IniciaMao(Frmmain&) {}
void VerificaPassa(Frmmain&) {}
void PicPassa_Click(Frmmain&) {}

}  // namespace dv
