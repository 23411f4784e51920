// libpulse with its threaded main loop; PipeWire serves the same protocol.
#include "ui/SoundPlayer.h"

#include <pulse/pulseaudio.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "ui/WaveFile.h"

namespace dv {
namespace {

// A new sound ends the one before once it is surely heard: the server starts
// it a cycle or two after saying so, and an old sound ended at once would
// leave a gap of silence between them.
constexpr pa_usec_t kOverlapUs = 50 * PA_USEC_PER_MSEC;

// Scoped lock on the threaded main loop. The library calls callbacks with this lock held, so the
// public methods take it before touching any member.
class Lock {
  public:
    explicit Lock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Lock() { pa_threaded_mainloop_unlock(loop_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    pa_threaded_mainloop* loop_;
};

// Mixers and the desktop's event-sound volume find the game by these.
pa_proplist* gameProperties() {
    // The caller frees the returned list.
    pa_proplist* p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, "Dorvanto");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ID, "dorvanto");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, "dorvanto");
    pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, "event");
    pa_proplist_sets(p, PA_PROP_MEDIA_NAME, "Dorvanto");
    return p;
}

// The server's cache is shared by every program, hence the prefix. PipeWire
// shows the stream of a cached sound under the sample's name, so the name
// reads well in a mixer: "Dorvanto abre".
std::string sampleName(const std::string& path) {
    // The stem drops both the folder and the extension, so a path ending in abre.wav gives the
    // prefix followed by abre.
    return "Dorvanto " + std::filesystem::path(path).stem().string();
}

}  // namespace

// One delayed end of a playing sound. It lives on the heap until its time event is freed.
struct SoundPlayer::Ending {
    SoundPlayer* player;
    std::uint32_t index;
};

// Holds a sample's bytes until the server has them. onUploadState deletes it in a final state, and
// upload deletes it if the stream fails to connect.
struct SoundPlayer::Upload {
    SoundPlayer* player;
    std::string name;
    std::string data;
};

SoundPlayer::~SoundPlayer() {
    if (!loop_)
        return;
    {
        // The lock's scope ends before pa_threaded_mainloop_stop, which must be called unlocked.
        Lock lock(loop_);
        dropContext();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void SoundPlayer::play(const std::string& path) {
    if (!loop_) {
        // The loop and its thread are made on the first play, so a program that never plays a
        // sound starts neither.
        loop_ = pa_threaded_mainloop_new();
        pa_threaded_mainloop_start(loop_);
    }
    Lock lock(loop_);
    // Each play gets a number. An upload plays when it finishes only if its waiter is still the
    // latest play.
    ++latest_;
    switch (link_) {
        case Link::None:
            // Only the last sound asked for before the connection is ready is kept, and earlier
            // ones are replaced.
            pending_ = path;
            connect();
            break;
        case Link::Connecting:
            pending_ = path;
            break;
        case Link::Ready:
            start(path);
            break;
        // Down stays silent until retry().
        case Link::Down:
            break;
    }
}

void SoundPlayer::retry() {
    if (!loop_)
        return;
    Lock lock(loop_);
    if (link_ != Link::Down)
        return;
    // The old context is dropped and the link goes back to None, so the next play connects afresh.
    dropContext();
    link_ = Link::None;
}

void SoundPlayer::connect() {
    pa_proplist* props = gameProperties();
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Dorvanto", props);
    pa_proplist_free(props);
    pa_context_set_state_callback(context_, &SoundPlayer::onContextState, this);
    pa_context_set_subscribe_callback(
        context_,
        [](pa_context* c, pa_subscription_event_type_t type, std::uint32_t index, void* self) {
            // The lambda adapts the library's enum-typed callback to the int parameter of
            // onSinkInputEvent.
            onSinkInputEvent(c, type, index, self);
        },
        this);
    link_ = Link::Connecting;
    // No autospawn: a desktop without a sound server stays without one.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        lost();
}

void SoundPlayer::dropContext() {
    if (!context_)
        return;
    // The callbacks are cleared first, so the state change that disconnect brings does not reach
    // onContextState and call lost().
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void SoundPlayer::start(const std::string& path) {
    const std::string name = sampleName(path);
    // There are three cases. A cached sample plays now. A sample still uploading is marked as
    // wanted by this play. Anything else is read and uploaded with this play waiting. An
    // unreadable file does nothing.
    if (cached_.count(name)) {
        playCached(name);
    } else if (auto waiting = uploading_.find(name); waiting != uploading_.end()) {
        // This also takes over an upload started by preloadBeside with waiter 0.
        waiting->second = latest_;
    } else if (auto wave = readWave(path)) {
        upload(name, std::move(*wave), latest_);
    }
}

void SoundPlayer::preloadBeside(const std::string& path) {
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    // With the error_code overload, a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().string();
        const std::string name = sampleName(file);
        // The asked-for file is left to start, and files that are not .wav or are already
        // uploading are skipped.
        if (entry.path().extension() != ".wav" || file == path || uploading_.count(name))
            continue;
        if (auto wave = readWave(file))
            upload(name, std::move(*wave), 0);
    }
}

void SoundPlayer::upload(const std::string& name, Wave wave, std::uint64_t waiting) {
    // 8-bit data is unsigned and everything else is signed 16-bit little-endian. An invalid format
    // or empty data abandons the upload.
    const pa_sample_spec format{wave.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                static_cast<std::uint32_t>(wave.rate),
                                static_cast<std::uint8_t>(wave.channels)};
    if (!pa_sample_spec_valid(&format) || wave.data.empty())
        return;
    pa_proplist* props = gameProperties();
    pa_stream* s = pa_stream_new_with_proplist(context_, name.c_str(), &format, nullptr, props);
    pa_proplist_free(props);
    if (!s)
        return;
    auto* job = new Upload{this, name, std::move(wave.data)};
    // The waiter is recorded before the connect, so the state callback can find it.
    uploading_[name] = waiting;
    pa_stream_set_state_callback(s, &SoundPlayer::onUploadState, job);
    // On failure, everything upload set up is undone.
    if (pa_stream_connect_upload(s, job->data.size()) < 0) {
        uploading_.erase(name);
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_unref(s);
        delete job;
    }
}

void SoundPlayer::playCached(const std::string& name) {
    pa_proplist* props = gameProperties();
    pa_proplist_sets(props, PA_PROP_EVENT_ID, name.c_str());
    // The event id names the sample. onStarted receives the index of the new sound.
    pa_operation* op = pa_context_play_sample_with_proplist(
        context_, name.c_str(), nullptr, PA_VOLUME_NORM, props, &SoundPlayer::onStarted, this);
    pa_proplist_free(props);
    if (op)
        pa_operation_unref(op);
}

void SoundPlayer::lost() {
    // A new connection starts with nothing cached or playing, so all knowledge of the server is
    // dropped. The message is printed once per player.
    link_ = Link::Down;
    pending_.clear();
    cached_.clear();
    uploading_.clear();
    ours_.clear();
    if (reported_)
        return;
    reported_ = true;
    std::fprintf(stderr, "dorvanto: no sound server (%s); playing on without sound\n",
                 pa_strerror(pa_context_errno(context_)));
}

void SoundPlayer::onContextState(pa_context* c, void* self) {
    auto* p = static_cast<SoundPlayer*>(self);
    switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            p->link_ = Link::Ready;
            // Tells when each sound ends by itself.
            if (pa_operation* op =
                    pa_context_subscribe(c, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
                pa_operation_unref(op);
            if (!p->pending_.empty()) {
                // The neighbours are queued with no waiter before the pending sound starts.
                // preloadBeside skips the pending file itself.
                p->preloadBeside(p->pending_);
                p->start(std::exchange(p->pending_, {}));
            }
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            p->lost();
            break;
        default:
            break;
    }
}

void SoundPlayer::onSinkInputEvent(pa_context*, int type, std::uint32_t index, void* self) {
    // A finished sound leaves ours_, so its reused index is never ended later.
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE)
        static_cast<SoundPlayer*>(self)->ours_.erase(index);
}

void SoundPlayer::onStarted(pa_context* c, std::uint32_t index, void* self) {
    auto* p = static_cast<SoundPlayer*>(self);
    // A play the server refused leaves ours_ unchanged.
    if (index == PA_INVALID_INDEX)
        return;
    // Every sound still playing gets its own timer to end it 50 ms from now. Two sounds in ours_
    // make two timers.
    for (std::uint32_t old : p->ours_) {
        auto* ending = new Ending{p, old};
        pa_time_event* e = pa_context_rttime_new(c, pa_rtclock_now() + kOverlapUs,
                                                 &SoundPlayer::onOverlapOver, ending);
        // The destroy callback deletes the Ending whenever the event is freed, including by
        // time_free in onOverlapOver.
        pa_threaded_mainloop_get_api(p->loop_)->time_set_destroy(
            e, [](pa_mainloop_api*, pa_time_event*, void* data) {
                delete static_cast<Ending*>(data);
            });
    }
    p->ours_.insert(index);
}

void SoundPlayer::onOverlapOver(pa_mainloop_api* api, pa_time_event* e, const timeval*,
                                void* ending) {
    // The fields are copied out first, because time_free below deletes the Ending.
    const auto [p, index] = *static_cast<Ending*>(ending);
    // Only a sound still known as ours: the server gives a finished sound's
    // number to other streams later.
    if (p->context_ && p->ours_.count(index)) {
        if (pa_operation* op = pa_context_kill_sink_input(p->context_, index, nullptr, nullptr))
            pa_operation_unref(op);
    }
    // The timer is one-shot: the event is freed after it fires.
    api->time_free(e);
}

void SoundPlayer::onUploadState(pa_stream* s, void* upload) {
    auto* job = static_cast<Upload*>(upload);
    SoundPlayer* p = job->player;
    switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            // All bytes are written in one go. A finished upload then reports TERMINATED.
            pa_stream_write(s, job->data.data(), job->data.size(), nullptr, 0, PA_SEEK_RELATIVE);
            pa_stream_finish_upload(s);
            return;
        case PA_STREAM_TERMINATED: {
            p->cached_.insert(job->name);
            const auto waiting = p->uploading_.find(job->name);
            // Plays only if no newer play has come. If play 5 waits on this sample but play 6 has
            // since been asked for, the finished upload stays silent.
            if (waiting != p->uploading_.end() && waiting->second == p->latest_)
                p->playCached(job->name);
            break;
        }
        case PA_STREAM_FAILED:
            // A failed upload is not cached, so the next play of that sound tries again.
            break;
        default:
            return;
    }
    // The cleanup below is shared by the success and failure paths.
    p->uploading_.erase(job->name);
    pa_stream_set_state_callback(s, nullptr, nullptr);
    pa_stream_unref(s);
    delete job;
}

}  // namespace dv
