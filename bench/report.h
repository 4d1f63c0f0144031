// One row of the summary table that bench/run-all.sh prints after every benchmark has run.
#pragma once

#include <cstdio>

// A figure next to the floor measured in the same run; the ratio is figure / floor.
inline void reportRow(const char* figure, double value, const char* floorName, double floor,
                      const char* unit) {
    if (floor > 0)
        std::printf("@row|%s|%.4g %s|%s|%.4g %s|%.2f x\n", figure, value, unit, floorName, floor,
                    unit, value / floor);
    else
        std::printf("@row|%s|%.4g %s|%s|%.4g %s|-\n", figure, value, unit, floorName, floor, unit);
}
