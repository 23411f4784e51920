// Both variables are read once, at start-up.
#include "app/Replay.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace dv {

namespace {

// The whole text must be digits. An empty string, a sign, trailing characters or a number too big
// for 64 bits all yield nothing.
std::optional<std::uint64_t> unsignedNumber(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

// When the variable is unset, the seed comes from the time of day. When it is set but unreadable,
// a warning is printed and the time of day is used as well.
Random randomFromEnvironment() {
    const char* text = std::getenv("DORVANTO_SEED");
    if (!text)
        return Random::fromTimeOfDay();
    if (const auto seed = unsignedNumber(text))
        return Random::fixed(*seed);
    std::fprintf(stderr, "dorvanto: DORVANTO_SEED is not an unsigned integer, ignored: %s\n", text);
    return Random::fromTimeOfDay();
}

EventLogFromEnvironment::EventLogFromEnvironment(Frmmain& f) {
    const char* path = std::getenv("DORVANTO_EVENT_LOG");
    // An unset or empty path, or a file that cannot be opened, leaves f.events as it was.
    if (!path || !*path)
        return;
    path_ = path;
    file_.reset(std::fopen(path, "a"));
    if (!file_) {
        std::fprintf(stderr, "dorvanto: cannot open the event log %s: %s\n", path,
                     std::strerror(errno));
        return;
    }
    // Flushed line by line, so that the file is whole at any moment.
    log_.emplace(f, [file = file_.get()](std::string_view line) {
        // A short write or a failed flush makes the writer return false.
        return std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
               std::fflush(file) == 0;
    });
    log_->onWriteError = [this] {
        std::fprintf(stderr, "dorvanto: cannot write the event log %s: %s\n", path_.c_str(),
                     std::strerror(errno));
    };
    // From here on f.events points into this object, so the object must outlive every event f
    // sends. The previous hook is not kept.
    f.events = &*log_;
}

}  // namespace dv
