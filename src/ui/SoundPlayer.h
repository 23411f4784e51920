// Wave playback through the desktop's sound server, the way desktop event
// sounds are played: each file goes once into the server's sample cache and is
// then played by name. One sound at a time, started without waiting; a new one
// ends the one playing as soon as it is heard itself. All server traffic runs on the sound
// library's own thread, so no sound waits for the windows' event loop. Without a server the sounds
// are silent, said once on standard error, until retry().
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_time_event;
struct timeval;
struct pa_stream;
struct pa_threaded_mainloop;

namespace dv {

struct Wave;

class SoundPlayer {
  public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Missing or unreadable files are skipped without a word.
    void play(const std::string& path);
    // After the server was missing or went away: the next play looks for it again.
    void retry();

  private:
    enum class Link { None, Connecting, Ready, Down };
    struct Upload;
    struct Ending;

    void connect();
    void dropContext();
    void start(const std::string& path);
    // The game's sounds lie together: the first one loads its neighbours too,
    // so that no later sound waits for its upload.
    void preloadBeside(const std::string& path);
    // waiting: the number of the play that waits for this upload, 0 for none.
    void upload(const std::string& name, Wave wave, std::uint64_t waiting);
    void playCached(const std::string& name);
    void lost();

    static void onContextState(pa_context* c, void* self);
    static void onSinkInputEvent(pa_context* c, int type, std::uint32_t index, void* self);
    static void onStarted(pa_context* c, std::uint32_t index, void* self);
    static void onUploadState(pa_stream* s, void* upload);
    static void onOverlapOver(pa_mainloop_api* api, pa_time_event* e, const timeval* t,
                              void* ending);

    // Everything below is guarded by the loop's lock.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    Link link_ = Link::None;
    std::string pending_;                             // played once connected
    std::uint64_t latest_ = 0;                        // number of the last play asked for
    std::set<std::string> cached_;                    // samples the server holds
    std::map<std::string, std::uint64_t> uploading_;  // sample -> play waiting, if any
    std::set<std::uint32_t> ours_;                    // sounds of ours still playing
    bool reported_ = false;
};

}  // namespace dv
