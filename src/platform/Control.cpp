// A control takes its picture's size, or a place in one call.
#include "platform/Control.h"

namespace dv {

void Control::setPicture(const Image& img) {
    Picture = img;
    Size s = imageSize(img);
    if (s.width > 0) {
        Width = s.width;
        Height = s.height;
    }
}

void Control::place(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

}  // namespace dv
