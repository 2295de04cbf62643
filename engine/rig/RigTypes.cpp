/*
 * Builds matrices as the turned and scaled x axis, then the y axis, then the translation, so scale
 * acts before rotation.
 */
#include "engine/rig/RigTypes.h"

#include <cmath>

namespace engine {

Affine2 MakeAffine(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float r = rotationDegrees * DEG2RAD;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

Affine2 Attachment::LocalMatrix() const { return MakeAffine(x, y, rotation, scaleX, scaleY); }

}  // namespace engine
