// The platform without a screen: a virtual clock that Sleep advances, timers
// that fire in virtual time, and input scripted at virtual times. Records the
// sounds started and the documents opened.
#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace dv {

class HeadlessPlatform : public Platform {
  public:
    struct Sound {
        double at;
        std::string path;
    };

    void Sleep(int ms) override;
    void DoEvents() override;
    double now() const override { return now_; }
    long passQuietRounds(int ms, long most) override;
    void playSound(const std::string& path) override;
    void matchStarting() override { ++matchesStarted; }
    bool openDocument(const std::string& path) override {
        documents.push_back(path);
        return documentsOpen;
    }
    void timerChanged(Timer& t) override;
    void timerRemoved(Timer& t) override;
    void timerRests(Timer& t) override;
    void timerWakes(Timer& t) override;

    // Input that arrives at virtual time t; delivered by the first DoEvents at
    // or after t, or by run/runUntil when nothing else is running.
    void schedule(double t, std::function<void()> input);
    void after(double ms, std::function<void()> input) { schedule(now_ + ms, std::move(input)); }
    bool hasPendingInput() const { return !inputs_.empty(); }
    double nextInputAt() const;
    // The enabled timers, the one due first in front; none rests among them.
    const std::vector<Timer*>& armedTimers() const { return armed_; }

    // The idle event loop: advances the clock to each due timer and input until
    // virtual time t, delivering them in time order.
    void runUntil(double t);
    // Delivers every scripted input, advancing the clock, until none is left.
    void runInputs();

    std::vector<Sound> sounds;
    std::vector<std::string> documents;
    bool documentsOpen = true;  // false: a desktop with nothing to open them
    // How many scripted inputs are running now, one inside another's yields.
    int inputDepth() const { return inputDepth_; }

    bool recordSounds = true;
    long long soundCount = 0;
    int matchesStarted = 0;
    long long yields = 0;

  private:
    struct Input {
        double at;
        long long seq;
        std::function<void()> run;
        bool operator>(const Input& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };
    bool anythingDue() const {
        return (!armed_.empty() && armed_.front()->dueAt <= now_) ||
               (!inputs_.empty() && inputs_.top().at <= now_);
    }
    // passQuietRounds when something may come before its last round.
    long passRoundsUntilDue(int ms, long most);
    // waiting: the idle loop is firing, no input or chain of turns is running.
    void fireDue(bool waiting);
    void arm(Timer& t, double due);
    // The first armed timer, due again at `due`.
    void rearmFront(double due);
    void disarm(Timer& t);

    double now_ = 0;
    int inputDepth_ = 0;
    long long seq_ = 0;
    std::priority_queue<Input, std::vector<Input>, std::greater<>> inputs_;
    // Ordered by due time, ties in the order they were armed, so that a yield
    // looks at the front alone. Intervals are positive.
    std::vector<Timer*> armed_;
    // Timers off until the next input, each keeping its beat in dueAt. A timer
    // rests only from the idle loop, where its beat would have gone on exactly
    // interval by interval; inside a running chain it keeps ticking instead.
    std::vector<Timer*> resting_;
    bool waiting_ = false;
};

}  // namespace dv
