// Non-blocking reads of regular files, atomic replacement through a temporary
// file, fsync and rename, and the clearing of temporaries left by a kill.
#include "text/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace dv {

namespace fs = std::filesystem;

namespace {

// mkstemp fills the six X with letters and digits.
constexpr std::string_view kTemporaryInfix = ".dorvanto-";
constexpr std::string_view kTemporaryUnique = "XXXXXX";

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads at most limit bytes; one more than limit tells that the file is larger.
bool readUpTo(int fd, std::size_t limit, std::string& out) {
    char buf[8192];
    while (out.size() <= limit) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

// Keeps the permissions of the file being replaced; a new file is readable by all.
mode_t modeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    return 0644;
}

void syncDirectory(const fs::path& dir) {
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryUnique.size())
        return false;
    for (char c : name.substr(prefix.size())) {
        bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum)
            return false;
    }
    return true;
}

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, {}};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return {ReadStatus::Unreadable, {}};
    FileRead r{ReadStatus::Read, {}};
    if (!readUpTo(fd.get(), maxBytes, r.bytes) || r.bytes.size() > maxBytes)
        return {ReadStatus::Unreadable, {}};
    return r;
}

bool replaceFileAtomically(const std::string& path, std::string_view contents) {
    std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporaryUnique);
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, modeFor(path)) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(fs::path(path).parent_path());
    return true;
}

void removeStaleTemporaries(const std::string& path) {
    fs::path file(path);
    std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path(), ec)) {
        struct stat st {};
        if (!isTemporaryName(e.path().filename().string(), prefix) ||
            ::lstat(e.path().c_str(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(e.path().c_str());
    }
}

}  // namespace dv
