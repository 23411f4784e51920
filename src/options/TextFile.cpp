// File reading with encoding detection, and atomic replacement through a
// temporary file, fsync and rename.
#include "options/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "options/Utf8.h"

namespace dv {

namespace fs = std::filesystem;

namespace {

// A byte-order mark is dropped before the check, so a marked UTF-8 file comes back unchanged. A
// single invalid sequence makes the whole text go through the Windows-1252 conversion, not just
// that byte.
std::string decode(std::string bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom))
        bytes.erase(0, kBom.size());
    if (isValidUtf8(bytes))
        return bytes;
    return windows1252ToUtf8(bytes);
}

// A write may take fewer bytes than asked, so the rest is offered again. A signal interruption is
// retried, while any other error or a zero-byte write reports failure.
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

// The file that a rename must replace: the target of a link, not the link.
fs::path resolvedTarget(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself. When the target cannot be worked out, the path is
    // returned as is, and the rename then replaces the link.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec)
            return target;
    }
    return path;
}

// Keeps the permissions of the file being replaced; a new file is readable by all.
mode_t modeFor(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    return 0644;
}

void syncDirectory(const fs::path& dir) {
    // An empty parent means a relative name in the current folder. Syncing the folder makes the
    // rename itself durable; a failure is ignored because the file is already replaced.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

TextFileRead readTextFile(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    // Tested before ec, because status also reports an error for a missing path.
    if (st.type() == fs::file_type::not_found)
        return {ReadStatus::Missing, {}};
    if (ec || st.type() != fs::file_type::regular)
        return {ReadStatus::Unreadable, {}};
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaiorArquivoTexto)
        return {ReadStatus::Unreadable, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {ReadStatus::Unreadable, {}};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is checked again after reading, since the file may have grown after file_size was
    // taken.
    if (in.bad() || bytes.size() > kMaiorArquivoTexto)
        return {ReadStatus::Unreadable, {}};
    return {ReadStatus::Read, decode(std::move(bytes))};
}

bool replaceFileAtomically(const std::string& path, std::string_view contents) {
    fs::path target = resolvedTarget(path);
    fs::path dir = target.parent_path();
    // The temporary file sits beside the target so the rename stays within one filesystem. mkstemp
    // fills in the XXXXXX in place, so pattern then names the file.
    std::string pattern = (target.string() + ".XXXXXX");
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, modeFor(target)) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
    // close runs even after an earlier failure, so the descriptor is never leaked.
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(pattern.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(pattern.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

}  // namespace dv
