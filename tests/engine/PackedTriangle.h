// The whole lower triangle of a packed matrix, read term by term through Get:
// positions 0 .. n(n+1)/2 (position 0 unused), to compare matrices whatever their
// storage.
#pragma once

#include <vector>

#include "engine/PackedMatrix.h"

inline std::vector<double> Triangle(const Mod_Vorlix::PackedMatrix &m)
{
    const int n = m.Order();
    std::vector<double> whole(static_cast<std::size_t>(Mod_Vorlix::Pos_Packed(n, n)) + 1, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) whole[static_cast<std::size_t>(Mod_Vorlix::Pos_Packed(i, j))] = m.Get(i, j);
    return whole;
}
