// Time from the play call to the sound's first sample on the sink, over 20
// plays: records the sink's monitor and dates each recorded sample by the
// moment its fragment arrived, less the playing time of the samples after it.
// The figures are good to about one server cycle (5 ms at the 256 frames the
// PulseAudio server of PipeWire runs its clients at). Needs a sound server
// with a null sink as its default output: run through bench/sound.sh.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/SoundPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 48000;
constexpr int kPlays = 20;
constexpr int kFirstSampleLevel = 100;  // about -50 dBFS

// The sink's monitor, sample by sample, each fragment with its arrival.
class Recorder {
  public:
    explicit Recorder(const char* source) {
        loop_ = pa_threaded_mainloop_new();
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Dorvanto latency");
        pa_context_set_state_callback(context_, &Recorder::onContext, this);
        pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        source_ = source;
        pa_threaded_mainloop_start(loop_);
    }
    ~Recorder() {
        pa_threaded_mainloop_stop(loop_);
        if (stream_)
            pa_stream_unref(stream_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
    }

    // When the first sample at or after frame `from` that is no longer
    // silent was on the sink, and its frame; nothing when none came.
    bool firstSound(std::size_t from, Clock::time_point& at, std::size_t& frame) {
        std::lock_guard lock(mutex_);
        for (std::size_t i = from; i < samples_.size(); ++i) {
            if (std::abs(samples_[i]) < kFirstSampleLevel)
                continue;
            auto f = std::lower_bound(fragments_.begin(), fragments_.end(), i + 1,
                                      [](const Fragment& a, std::size_t v) { return a.end < v; });
            at = f->arrived - std::chrono::microseconds((f->end - i) * 1000000 / kRate);
            frame = i;
            return true;
        }
        return false;
    }
    std::size_t frames() {
        std::lock_guard lock(mutex_);
        return samples_.size();
    }

  private:
    struct Fragment {
        std::size_t end;
        Clock::time_point arrived;
    };

    static void onContext(pa_context* c, void* self) {
        auto* r = static_cast<Recorder*>(self);
        if (pa_context_get_state(c) != PA_CONTEXT_READY)
            return;
        const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
        r->stream_ = pa_stream_new(c, "monitor", &format, nullptr);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(2000, &format));
        pa_stream_set_read_callback(r->stream_, &Recorder::onRead, r);
        pa_stream_connect_record(r->stream_, r->source_, &attr, PA_STREAM_ADJUST_LATENCY);
    }
    static void onRead(pa_stream* s, std::size_t, void* self) {
        auto* r = static_cast<Recorder*>(self);
        const void* data;
        std::size_t bytes;
        while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &bytes) == 0) {
            const auto now = Clock::now();
            std::lock_guard lock(r->mutex_);
            const auto* pcm = static_cast<const std::int16_t*>(data);
            if (pcm)
                r->samples_.insert(r->samples_.end(), pcm, pcm + bytes / 2);
            else
                r->samples_.resize(r->samples_.size() + bytes / 2, 0);
            r->fragments_.push_back({r->samples_.size(), now});
            pa_stream_drop(s);
        }
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_stream* stream_ = nullptr;
    const char* source_;
    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::vector<Fragment> fragments_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder of the sounds> <monitor source>\n", argv[0]);
        return 2;
    }
    const std::string sound = std::string(argv[1]) + "/pega1.wav";
    Recorder recorder(argv[2]);
    dv::SoundPlayer player;
    // The first play connects and loads the sounds; it is not counted.
    player.play(sound);
    std::this_thread::sleep_for(std::chrono::seconds(2));

    std::vector<double> ms;
    for (int k = 0; k < kPlays; ++k) {
        const std::size_t from = recorder.frames();
        const auto called = Clock::now();
        player.play(sound);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Clock::time_point at;
        std::size_t frame;
        if (!recorder.firstSound(from, at, frame)) {
            std::printf("play %2d: not heard\n", k + 1);
            continue;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(at - called).count());
        std::printf("play %2d: %.1f ms\n", k + 1, ms.back());
    }
    if (ms.empty())
        return 1;
    std::sort(ms.begin(), ms.end());
    std::printf("median %.1f ms (min %.1f, max %.1f) over %zu plays heard of %d\n",
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size(), kPlays);
    return ms.size() == kPlays ? 0 : 1;
}
