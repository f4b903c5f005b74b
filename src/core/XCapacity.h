// Growth rule for the buffers of XString, XByteArray and XArray: how many units a body allocates when it must grow.
#pragma once

#include <climits>
#include <cstdint>

// Capacity for a body that must hold `units` units and reserves `reserve` more (1 for the zero byte of strings and
// byte arrays, the element size for arrays). Small bodies grow in steps of 8, larger ones to powers of two.
// The result always exceeds `units`: a string body of 63 bytes must still have room for its terminator, so a total
// that is exactly a power of two moves on to the next one. Results are capped at INT_MAX.
inline int XGrowCapacity(int units, int reserve)
{
    if (units < 0) {
        units = 0;
    }
    if (reserve < 0) {
        reserve = 0;
    }
    const int64_t total = int64_t(units) + reserve;
    int64_t capacity;
    if (total < 64) {
        capacity = (total & ~int64_t(7)) + 8 - reserve;
    } else {
        int64_t power = total >= 4096 ? 4096 : 8;
        while (power <= total) {
            power *= 2;
        }
        capacity = power - reserve;
    }
    return capacity > INT_MAX ? INT_MAX : int(capacity);
}
