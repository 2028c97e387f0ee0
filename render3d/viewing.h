// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "render3d/matrix.h"

namespace quellor {

// The identity, with (3,4) = -1/d when d is not 0: a central projection from an eye
// on the z axis at distance d onto the plane z = 0 (w becomes 1 - z/d).
Matrix4 SetPerspective(float d);

// The viewing matrix T * Ry * Rx * Rz * Pm: the focus moves to the origin, the eye onto
// the positive z axis at its distance r from the focus, the up vector's part across
// the line of sight onto +y. A perspective of exactly 1 adds the projection from the
// eye (distance r); any other value gives a parallel view. Zero distances leave the
// turn they would define at the identity, and r = 0 drops the perspective.
Matrix4 SetView(std::int16_t perspective, float ex, float ey, float ez, float fx, float fy,
                float fz, float ux, float uy, float uz);

// SetView with the eye on a sphere of radius r about the model origin (not about the
// focus), at the given elevation above the xz plane and azimuth from +x towards +z,
// both in radians.
Matrix4 SetViewSpherical(std::int16_t perspective, float r, float elevation, float azimuth,
                         float fx, float fy, float fz, float ux, float uy, float uz);

}  // namespace quellor
