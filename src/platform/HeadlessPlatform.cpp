// The virtual clock, its timers and the scripted input.
#include "platform/HeadlessPlatform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace dv {

void HeadlessPlatform::Sleep(int ms) {
    throwIfClosing();
    now_ += ms;
}

void HeadlessPlatform::DoEvents() {
    throwIfClosing();
    ++yields;
    if (anythingDue())
        fireDue(false);
    throwIfClosing();
}

namespace {

std::uint64_t binade(double x) {
    return std::bit_cast<std::uint64_t>(x) >> 52;
}

}  // namespace

long HeadlessPlatform::passQuietRounds(int ms, long most) {
    if (closing())
        return 0;
    // Mostly no input and no timer, asleep or not, comes before the last
    // round, and the sums stay in one binade: the general path would pass
    // every round and re-arm nothing.
    const double fim = now_ + static_cast<double>(most) * ms;
    if (fim < nextInputAt() && (armed_.empty() || armed_.front()->dueAt > fim) &&
        binade(now_ + static_cast<double>(most + 1) * ms) == binade(now_)) {
        now_ = fim;
        yields += most;
        return most;
    }
    return passRoundsUntilDue(ms, most);
}

long HeadlessPlatform::passRoundsUntilDue(int ms, long most) {
    const double start = now_;
    const auto at = [start, ms](long k) { return start + static_cast<double>(k) * ms; };
    double next = nextInputAt();
    // Timers asleep in the chain do not end a quiet stretch: they only keep
    // their beat. The first one awake does; the list is in due order.
    for (const Timer* t : armed_) {
        if (!t->asleep) {
            next = std::min(next, t->dueAt);
            break;
        }
    }
    // The round that makes something due is left to Sleep and DoEvents.
    long n = most;
    // Usually nothing comes before the last round; otherwise the count is
    // estimated, then set exactly by the sums themselves.
    if (at(most) >= next) {
        const double gap = (next - now_) / ms;
        n = gap >= static_cast<double>(most) ? most : gap > 0 ? static_cast<long>(gap) : 0;
        while (n > 0 && at(n) >= next)
            --n;
        while (n < most && at(n + 1) < next)
            ++n;
    }
    // Within one binade every sum is exact, so n of Sleep's additions give
    // at(n); across a power of two they may round, and are made one by one.
    if (binade(at(n + 1)) == binade(now_)) {
        // Each sleeping timer comes due at the first round at or after its
        // beat, and is re-armed from that round's time as a yield would.
        while (n > 0 && !armed_.empty() && armed_.front()->dueAt <= at(n)) {
            Timer& t = *armed_.front();
            // Estimated without the library's ceil, then set exactly below.
            long k = std::max(1L, static_cast<long>((t.dueAt - start) / ms));
            while (k > 1 && at(k - 1) >= t.dueAt)
                --k;
            while (at(k) < t.dueAt)
                ++k;
            rearmFront(at(k) + t.interval());
        }
        now_ = at(n);
    } else {
        n = 0;
        while (n < most && now_ + ms < next) {
            now_ += ms;
            ++n;
            while (!armed_.empty() && armed_.front()->dueAt <= now_)
                rearmFront(now_ + armed_.front()->interval());
        }
    }
    yields += n;
    return n;
}

void HeadlessPlatform::fireDue(bool waiting) {
    struct Waiting {
        bool& w;
        bool was;
        ~Waiting() { w = was; }
    } scope{waiting_, waiting_};
    waiting_ = waiting;
    while (!armed_.empty() && armed_.front()->dueAt <= now_) {
        // Re-armed before its tick, which may switch it off. Asleep, its work
        // is done: the tick would change nothing until something wakes it.
        Timer& t = *armed_.front();
        rearmFront(now_ + t.interval());
        if (!t.asleep || waiting)
            t.tick();
    }
    waiting_ = false;
    while (!inputs_.empty() && inputs_.top().at <= now_ && !closing()) {
        while (!resting_.empty())
            resting_.front()->wake();
        // Moved out, not copied: pop orders by time and sequence alone.
        auto run = std::move(const_cast<Input&>(inputs_.top()).run);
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
    t.asleep = false;
    disarm(t);
    if (t.enabled())
        arm(t, now_ + t.interval());
}

void HeadlessPlatform::timerRemoved(Timer& t) {
    disarm(t);
}

void HeadlessPlatform::timerRests(Timer& t) {
    if (!waiting_) {
        t.asleep = t.enabled();
        return;
    }
    const double beat = t.dueAt;
    t.setEnabled(false);
    t.dueAt = beat;
    resting_.push_back(&t);
}

void HeadlessPlatform::timerWakes(Timer& t) {
    if (t.asleep) {
        t.asleep = false;
        return;
    }
    if (std::find(resting_.begin(), resting_.end(), &t) == resting_.end()) {
        Platform::timerWakes(t);
        return;
    }
    // The ticks it slept through: the same sums the idle loop would have made.
    double due = t.dueAt;
    while (due <= now_)
        due += t.interval();
    t.setEnabled(true);
    disarm(t);
    arm(t, due);
}

void HeadlessPlatform::arm(Timer& t, double due) {
    t.dueAt = due;
    auto later = std::upper_bound(armed_.begin(), armed_.end(), due,
                                  [](double d, const Timer* o) { return d < o->dueAt; });
    armed_.insert(later, &t);
}

void HeadlessPlatform::rearmFront(double due) {
    Timer& t = *armed_.front();
    // Still first: no other timer needs to move.
    if (armed_.size() == 1 || due < armed_[1]->dueAt) {
        t.dueAt = due;
        return;
    }
    armed_.erase(armed_.begin());
    arm(t, due);
}

void HeadlessPlatform::disarm(Timer& t) {
    armed_.erase(std::remove(armed_.begin(), armed_.end(), &t), armed_.end());
    resting_.erase(std::remove(resting_.begin(), resting_.end(), &t), resting_.end());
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
        fireDue(true);
    }
    if (!closing())
        now_ = std::max(now_, t);
}

void HeadlessPlatform::runInputs() {
    while (!inputs_.empty() && !closing())
        runUntil(nextInputAt());
}

}  // namespace dv
