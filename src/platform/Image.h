// Image ids for picture controls. Pictures are drawn by the desktop front end;
// the engine only needs to know which image a control shows and its size.
#pragma once

namespace dv {

enum class ImageKind {
    None,
    FaceE,   // standing face, index 10*a + b (a on top)
    FaceD,   // lying face, index 10*a + b (a on the left)
    BackE,   // standing back, index = back design 1..4
    BackD,   // lying back, index = back design 1..4
    Plaque,  // pass plaque, index = back design 1..4, seat = 1..3
};

struct Image {
    ImageKind kind = ImageKind::None;
    int index = 0;
    int seat = 0;

    friend bool operator==(const Image&, const Image&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Twips; an image of kind None has no size of its own. Inline: every tile
// the game moves or turns over is given its picture, and so its size.
inline Size imageSize(const Image& img) {
    switch (img.kind) {
        case ImageKind::FaceE:
        case ImageKind::BackE:
            return {420, 840};
        case ImageKind::FaceD:
        case ImageKind::BackD:
            return {840, 420};
        case ImageKind::Plaque:
            // 74 x 43, 42 x 71 and 70 x 42 pixels for the right, top and left seats.
            if (img.seat == 1)
                return {1110, 645};
            if (img.seat == 2)
                return {630, 1065};
            return {1050, 630};
        case ImageKind::None:
            break;
    }
    return {};
}

inline Image faceE(int value) {
    return {ImageKind::FaceE, value, 0};
}
inline Image faceD(int value) {
    return {ImageKind::FaceD, value, 0};
}

}  // namespace dv
