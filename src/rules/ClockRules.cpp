/*
 * Seconds are padded to two digits, while minutes are not.
 */
#include "rules/ClockRules.h"

#include <cstdio>

std::string ClockRules::text(int min, int sec) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", min, sec);
    return buf;
}
