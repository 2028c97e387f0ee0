// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <numbers>

namespace quellor {

// pi to fifteen significant digits, as the box screens were designed with: short of the
// double nearest to pi by 3e-15, which changes no printed digit. The energies,
// wavefunctions and surfaces of the boxes use it, so that drawn points keep their pixels.
inline constexpr double kPi = 3.14159265358979;

// The double nearest to pi, with which the finite wall's root search brackets its bound
// states between multiples of pi.
inline constexpr double kNearestPi = std::numbers::pi;

}  // namespace quellor
