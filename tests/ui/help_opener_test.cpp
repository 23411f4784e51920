// The help button's look-up of a compiled-help viewer: special files in place
// of the desktop's MIME registrations can neither block the game nor exhaust
// its memory, and the help still goes to the desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "ui/HelpOpener.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the desktop. Once registered with setUrlHandler under the slot name open, it
// receives each URL QDesktopServices would hand on and records it.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { urls << url; }

  public:
    QList<QUrl> urls;
};

// Ends the test program when a call does not come back in time, so that a
// hang fails here instead of stalling the suite.
class Watchdog {
  public:
    // The thread waits up to the limit for done_. The predicate covers spurious wakeups and a flag
    // set before the wait starts. std::_Exit ends the process at once, without destructors that
    // could wait on the hung call.
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "openHelp did not come back\n");
                  std::_Exit(1);
              }
          }) {}
    // Sets done_ under the lock before notifying, so the waiting thread cannot miss it. It then
    // joins, so the thread never outlives the object.
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    // Declared last because members start in declaration order. The mutex, condition variable and
    // flag exist before the thread first uses them.
    std::thread thread_;
};

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A minimal registration naming viewer.desktop as the default for application/x-chm.
const std::string kChmRegistration = "[Default Applications]\napplication/x-chm=viewer.desktop\n";

struct Case {
    const char* what;
    // Places the special or regular files into a case's user configuration and applications
    // folders.
    void (*arrange)(const fs::path& userConfig, const fs::path& userApps);
    // When true, openHelp is expected to pass the .chm itself to the desktop; otherwise it passes
    // the HTML fallback.
    bool viewerFound;
};

const Case kCases[] = {
    {"FIFOs",
     [](const fs::path& config, const fs::path& apps) {
         ::mkfifo((config / "mimeapps.list").c_str(), 0644);
         ::mkfifo((apps / "mimeapps.list").c_str(), 0644);
         ::mkfifo((apps / "mimeinfo.cache").c_str(), 0644);
     },
     false},
    {"/dev/zero",
     [](const fs::path& config, const fs::path& apps) {
         // /dev/zero never ends, so reading it whole would exhaust memory.
         fs::create_symlink("/dev/zero", config / "mimeapps.list");
         fs::create_symlink("/dev/zero", apps / "mimeinfo.cache");
     },
     false},
    {"a registration too large to be one",
     [](const fs::path& config, const fs::path&) {
         // 4 << 20 is 4 MiB of '#' after a valid registration. The expected result is that no
         // viewer is found.
         writeBytes(config / "mimeapps.list", kChmRegistration + std::string(4 << 20, '#'));
     },
     false},
    {"a FIFO beside a regular registration",
     [](const fs::path& config, const fs::path& apps) {
         ::mkfifo((apps / "mimeinfo.cache").c_str(), 0644);
         // Only this case expects a viewer: the FIFO must not stop the regular file from being
         // read.
         writeBytes(config / "mimeapps.list", kChmRegistration);
     },
     true},
};

}  // namespace

TEST(HelpOpener, SpecialFilesAsMimeRegistrationsNeitherBlockNorExhaust) {
    const fs::path base =
        fs::temp_directory_path() / ("dorvanto-ui-tests-" + std::to_string(::getuid())) / "help";
    // Clears anything left from an earlier run.
    fs::remove_all(base);
    const fs::path help = base / "prog";
    fs::create_directories(help / "ajudadomino");
    // A stub .chm and an index.html in the folder of the same stem, the page expected as the
    // fallback.
    writeBytes(help / "ajudadomino.chm", "ITSF");
    writeBytes(help / "ajudadomino/index.html", "<html></html>");
    const QString chm = QString::fromStdString((help / "ajudadomino.chm").string());
    const QString html = QString::fromStdString((help / "ajudadomino/index.html").string());

    int run = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own home, numbered 0 to 3, so special files from one case never meet
        // another.
        const fs::path home = base / std::to_string(run++);
        const fs::path config = home / "config";
        const fs::path apps = home / "data/applications";
        // The system folders are created empty, so lookups can only find what arrange wrote.
        for (const fs::path& dir : {config, apps, home / "sysconfig", home / "sysdata"})
            fs::create_directories(dir);
        c.arrange(config, apps);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (home / "sysconfig").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (home / "sysdata").c_str(), 1);

        UrlCatcher desktop;
        // File URLs go to the catcher, so nothing opens on the real desktop.
        QDesktopServices::setUrlHandler("file", &desktop, "open");
        const auto start = std::chrono::steady_clock::now();
        {
            // Scoped to the call alone; leaving the block stops the watchdog.
            Watchdog watchdog(std::chrono::seconds(10));
            EXPECT_TRUE(dv::openHelp(chm));
        }
        // Besides not hanging, the look-up must finish within a second.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        QDesktopServices::unsetUrlHandler("file");
        // Exactly one URL must reach the desktop.
        ASSERT_EQ(desktop.urls.size(), 1);
        EXPECT_EQ(desktop.urls[0], QUrl::fromLocalFile(c.viewerFound ? chm : html));
    }
    // Clears the variables so later tests see the real environment.
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
        ::unsetenv(name);
}

#include "help_opener_test.moc"
