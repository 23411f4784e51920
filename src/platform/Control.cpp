// A control takes a place in one call.
#include "platform/Control.h"

namespace dv {

void Control::place(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

}  // namespace dv
