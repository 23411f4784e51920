// Both variables are read once, at start-up.
#include "app/Replay.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

namespace dv {

namespace {

std::optional<std::uint64_t> unsignedNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

Random randomFromEnvironment() {
    const char* text = std::getenv("DORVANTO_SEED");
    if (!text)
        return Random::fromTimeOfDay();
    if (const auto seed = unsignedNumber(text))
        return Random::fixed(*seed);
    std::cerr << "dorvanto: DORVANTO_SEED is not an unsigned integer, ignored: " << text << "\n";
    return Random::fromTimeOfDay();
}

EventLogFromEnvironment::EventLogFromEnvironment(Frmmain& f) {
    const char* path = std::getenv("DORVANTO_EVENT_LOG");
    if (!path || !*path)
        return;
    path_ = path;
    file_.open(path_, std::ios::app);
    if (!file_) {
        std::cerr << "dorvanto: cannot open the event log " << path_ << ": " << std::strerror(errno)
                  << "\n";
        return;
    }
    log_.emplace(f, file_);
    log_->flushEachEvent = true;
    log_->onWriteError = [this] {
        std::cerr << "dorvanto: cannot write the event log " << path_ << ": "
                  << std::strerror(errno) << "\n";
    };
    f.events = &*log_;
}

}  // namespace dv
