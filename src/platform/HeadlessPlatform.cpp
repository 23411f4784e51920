#include "platform/HeadlessPlatform.h"

#include <algorithm>
#include <limits>

namespace dv {

void HeadlessPlatform::Sleep(int ms) {
    throwIfClosing();
    now_ += ms;
}

void HeadlessPlatform::DoEvents() {
    throwIfClosing();
    ++yields;
    fireDue();
    throwIfClosing();
}

void HeadlessPlatform::fireDue() {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* t = timers_[i];
        if (t->enabled() && t->dueAt <= now_) {
            t->dueAt = now_ + t->interval();
            t->tick();
        }
    }
    while (!inputs_.empty() && inputs_.top().at <= now_ && !closing()) {
        auto run = inputs_.top().run;
        inputs_.pop();
        struct Depth {
            int& d;
            ~Depth() { --d; }
        } depth{++inputDepth_};
        run();
    }
}

void HeadlessPlatform::playSound(const std::string& path) {
    ++soundCount;
    if (recordSounds)
        sounds.push_back({now_, path});
}

void HeadlessPlatform::timerChanged(Timer& t) {
    if (std::find(timers_.begin(), timers_.end(), &t) == timers_.end())
        timers_.push_back(&t);
    if (t.enabled())
        t.dueAt = now_ + t.interval();
}

void HeadlessPlatform::timerRemoved(Timer& t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &t), timers_.end());
}

void HeadlessPlatform::schedule(double t, std::function<void()> input) {
    inputs_.push({t, seq_++, std::move(input)});
}

double HeadlessPlatform::nextInputAt() const {
    return inputs_.empty() ? std::numeric_limits<double>::infinity() : inputs_.top().at;
}

void HeadlessPlatform::runUntil(double t) {
    while (!closing()) {
        double next = nextInputAt();
        for (Timer* tm : timers_) {
            if (tm->enabled())
                next = std::min(next, tm->dueAt);
        }
        if (next > t)
            break;
        now_ = std::max(now_, next);
        fireDue();
    }
    if (!closing())
        now_ = std::max(now_, t);
}

void HeadlessPlatform::runInputs() {
    while (!inputs_.empty() && !closing())
        runUntil(nextInputAt());
}

}  // namespace dv
