// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The number styles and the single-precision rounding live in numbers/. This header is
// kept for the window code that still includes it by its old name; new code includes
// numbers/number_text.h and numbers/single_precision.h.
#include "numbers/number_text.h"
#include "numbers/single_precision.h"
