// Wave playback through the desktop's sound server, the way desktop event
// sounds are played: each file goes once into the server's sample cache and is
// then played by name. One sound at a time, started without waiting; a new one
// ends the one playing. All server traffic runs on the sound library's own
// thread, so no sound waits for the windows' event loop. Without a server the
// sounds are silent, said once on standard error, until retry().
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>

struct pa_context;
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

    void connect();
    void dropContext();
    void start(const std::string& path);
    void upload(const std::string& name, Wave wave);
    void playCached(const std::string& name);
    void lost();

    static void onContextState(pa_context* c, void* self);
    static void onSinkInputEvent(pa_context* c, int type, std::uint32_t index, void* self);
    static void onStarted(pa_context* c, std::uint32_t index, void* self);
    static void onUploadState(pa_stream* s, void* upload);

    // Everything below is guarded by the loop's lock.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    Link link_ = Link::None;
    std::string pending_;                       // played once connected
    std::uint64_t latest_ = 0;                  // number of the last play asked for
    std::set<std::string> cached_;              // samples the server holds
    std::map<std::string, std::uint64_t> uploading_;  // sample -> play waiting for it
    std::uint32_t playing_ = std::numeric_limits<std::uint32_t>::max();  // sink input of the sound playing, if any
    bool reported_ = false;
};

}  // namespace dv
