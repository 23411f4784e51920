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
    while (!armed_.empty() && armed_.front()->dueAt <= now_) {
        // Re-armed before its tick, which may switch it off.
        Timer& t = *armed_.front();
        t.setEnabled(true);
        t.tick();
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
    disarm(t);
    if (!t.enabled())
        return;
    t.dueAt = now_ + t.interval();
    auto later = std::upper_bound(armed_.begin(), armed_.end(), t.dueAt,
                                  [](double due, const Timer* o) { return due < o->dueAt; });
    armed_.insert(later, &t);
}

void HeadlessPlatform::timerRemoved(Timer& t) {
    disarm(t);
}

void HeadlessPlatform::disarm(Timer& t) {
    armed_.erase(std::remove(armed_.begin(), armed_.end(), &t), armed_.end());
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
        if (!armed_.empty())
            next = std::min(next, armed_.front()->dueAt);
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
