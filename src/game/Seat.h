// The four seats, in turn order, and their player ids.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dv {

enum class Seat { Jog = 0, Com1 = 1, Com2 = 2, Com3 = 3 };

inline constexpr std::array<Seat, 4> kSeats = {Seat::Jog, Seat::Com1, Seat::Com2, Seat::Com3};

inline constexpr std::string_view seatId(Seat s) {
    constexpr std::array<std::string_view, 4> ids = {"Jog", "Com1", "Com2", "Com3"};
    return ids[static_cast<int>(s)];
}

inline constexpr int seatIndex(Seat s) {
    return static_cast<int>(s);
}

}  // namespace dv
