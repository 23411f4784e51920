// The size of each image kind in twips.
#include "platform/Image.h"

namespace dv {

Size imageSize(const Image& img) {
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

}  // namespace dv
