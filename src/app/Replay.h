// What lets a test or a bug report replay a game: a fixed seed and the
// game's own event log, both from the environment.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "eventlog/EventLog.h"
#include "game/Frmmain.h"
#include "platform/Random.h"

namespace dv {

// DORVANTO_SEED holding an unsigned integer: a generator on that seed that is
// never reseeded. Unset: the usual generator from the time of day. Anything
// else is reported in one line on standard error and ignored.
Random randomFromEnvironment();

// When DORVANTO_EVENT_LOG names a file, appends the game's events to it for
// the life of the game. A file that cannot be opened or written is reported
// once on standard error; the game goes on without it.
class EventLogFromEnvironment {
  public:
    // Must outlive every window that can run the game's handlers.
    explicit EventLogFromEnvironment(Frmmain& f);
    EventLogFromEnvironment(const EventLogFromEnvironment&) = delete;
    EventLogFromEnvironment& operator=(const EventLogFromEnvironment&) = delete;

  private:
    std::string path_;
    // Plain C files: a C++ file stream would bring up the whole C++ locale
    // for a few lines of text.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, &std::fclose};
    std::optional<EventLog> log_;
};

}  // namespace dv
