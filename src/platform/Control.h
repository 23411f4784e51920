// A control of a window: position and size in twips, visibility, enabled state,
// image, mouse pointer and caption. The game reads and writes these directly.
#pragma once

#include <string>

#include "platform/Image.h"

namespace dv {

enum class Cursor { Default, Hand };

// Twips in one pixel of the screen the layout was drawn for.
inline constexpr double kTwipsPerPixel = 15;

struct Control {
    std::string name;
    int index = -1;  // index in its control array, -1 when not in one
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = true;
    bool Enabled = true;
    Image Picture;
    Cursor MousePointer = Cursor::Default;
    std::string Caption;
    // Bookkeeping for the surface it lies on: its place in that surface's list.
    int zSlot = -1;

    // Assigning an image gives the control the image's size.
    void setPicture(const Image& img) {
        Picture = img;
        const Size s = imageSize(img);
        if (s.width > 0) {
            Width = s.width;
            Height = s.height;
        }
    }
    void move(double left, double top) {
        Left = left;
        Top = top;
    }
    void place(double left, double top, double width, double height);
    bool contains(double x, double y) const {
        return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }
};

}  // namespace dv
