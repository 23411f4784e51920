// Case tables: whole blocks moved by a fixed distance, runs of alternating
// upper/lower pairs, and the letters that fit neither.
#include "text/LatinCase.h"

namespace dv {

namespace {

// Upper-case letters first..last whose lower-case forms lie delta further on.
struct Shift {
    char32_t first, last;
    char32_t delta;
};
constexpr Shift kShifts[] = {
    {0x41, 0x5A, 32},   {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},
    {0x388, 0x38A, 37}, {0x38E, 0x38F, 63}, {0x391, 0x3A1, 32},
    {0x3A3, 0x3AB, 32}, {0x400, 0x40F, 80}, {0x410, 0x42F, 32},
};

// first, first + 2, ... are upper case; each is followed by its lower case.
struct Run {
    char32_t first, last;
};
constexpr Run kRuns[] = {
    {0x100, 0x12F},   {0x132, 0x137},   {0x139, 0x148}, {0x14A, 0x177}, {0x179, 0x17E},
    {0x182, 0x185},   {0x187, 0x188},   {0x18B, 0x18C}, {0x191, 0x192}, {0x198, 0x199},
    {0x1A0, 0x1A5},   {0x1A7, 0x1A8},   {0x1AC, 0x1AD}, {0x1AF, 0x1B0}, {0x1B3, 0x1B6},
    {0x1B8, 0x1B9},   {0x1BC, 0x1BD},   {0x1CD, 0x1DC}, {0x1DE, 0x1EF}, {0x1F4, 0x1F5},
    {0x1F8, 0x21F},   {0x222, 0x233},   {0x246, 0x24F}, {0x460, 0x481}, {0x48A, 0x4BF},
    {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

struct Single {
    char32_t from, to;
};
// Pairs outside any block or run.
constexpr Single kPairs[] = {
    {0x178, 0xFF},  {0x386, 0x3AC}, {0x38C, 0x3CC}, {0x1C4, 0x1C6},
    {0x1C7, 0x1C9}, {0x1CA, 0x1CC}, {0x1F1, 0x1F3},
};
// One-way mappings: dotted capital I, capital sharp s, the title-case digraphs.
constexpr Single kLowerOnly[] = {
    {0x130, 0x69}, {0x1E9E, 0xDF}, {0x1C5, 0x1C6}, {0x1C8, 0x1C9}, {0x1CB, 0x1CC}, {0x1F2, 0x1F3},
};
// Dotless i, long s, final sigma, the title-case digraphs.
constexpr Single kUpperOnly[] = {
    {0x131, 0x49},  {0x17F, 0x53},  {0x3C2, 0x3A3}, {0x1C5, 0x1C4},
    {0x1C8, 0x1C7}, {0x1CB, 0x1CA}, {0x1F2, 0x1F1},
};

}  // namespace

char32_t toLowerLetter(char32_t c) {
    for (const Shift& s : kShifts) {
        if (c >= s.first && c <= s.last)
            return c + s.delta;
    }
    for (const Run& r : kRuns) {
        if (c >= r.first && c <= r.last)
            return (c - r.first) % 2 == 0 ? c + 1 : c;
    }
    for (const Single& p : kPairs) {
        if (c == p.from)
            return p.to;
    }
    for (const Single& p : kLowerOnly) {
        if (c == p.from)
            return p.to;
    }
    return c;
}

char32_t toUpperLetter(char32_t c) {
    for (const Shift& s : kShifts) {
        if (c >= s.first + s.delta && c <= s.last + s.delta)
            return c - s.delta;
    }
    for (const Run& r : kRuns) {
        if (c >= r.first && c <= r.last)
            return (c - r.first) % 2 == 1 ? c - 1 : c;
    }
    for (const Single& p : kPairs) {
        if (c == p.to)
            return p.from;
    }
    for (const Single& p : kUpperOnly) {
        if (c == p.from)
            return p.to;
    }
    return c;
}

}  // namespace dv
