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
    void playSound(const std::string& path) override;
    void matchStarting() override { ++matchesStarted; }
    void openDocument(const std::string& path) override { documents.push_back(path); }
    void timerChanged(Timer& t) override;
    void timerRemoved(Timer& t) override;

    // Input that arrives at virtual time t; delivered by the first DoEvents at
    // or after t, or by run/runUntil when nothing else is running.
    void schedule(double t, std::function<void()> input);
    void after(double ms, std::function<void()> input) { schedule(now_ + ms, std::move(input)); }
    bool hasPendingInput() const { return !inputs_.empty(); }
    double nextInputAt() const;

    // The idle event loop: advances the clock to each due timer and input until
    // virtual time t, delivering them in time order.
    void runUntil(double t);
    // Delivers every scripted input, advancing the clock, until none is left.
    void runInputs();

    std::vector<Sound> sounds;
    std::vector<std::string> documents;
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
    void fireDue();

    double now_ = 0;
    int inputDepth_ = 0;
    long long seq_ = 0;
    std::priority_queue<Input, std::vector<Input>, std::greater<>> inputs_;
    std::vector<Timer*> timers_;
};

}  // namespace dv
