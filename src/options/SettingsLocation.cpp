// The choice of the settings file from what the file system says about it.
#include "options/SettingsLocation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "options/Settings.h"
#include "text/TextFile.h"

namespace dv {

namespace {

namespace fs = std::filesystem;

bool folderWritable(const fs::path& dir) {
    return ::access(dir.empty() ? "." : dir.c_str(), W_OK) == 0;
}

// Checked by owner and mode as well as by access(), which lets root through
// every file: root too must not take over a file that is not its own.
bool ownRegularFile(const std::string& path, const struct stat& st) {
    constexpr mode_t kReadWrite = S_IRUSR | S_IWUSR;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & kReadWrite) == kReadWrite &&
           static_cast<std::uintmax_t>(st.st_size) <= kMaiorArquivoTexto &&
           ::access(path.c_str(), R_OK | W_OK) == 0 && folderWritable(fs::path(path).parent_path());
}

// A folder that does not exist yet is made by the save, below the user's home.
bool mayCreate(const fs::path& file) {
    std::error_code ec;
    fs::path dir = file.parent_path();
    if (fs::exists(dir, ec))
        return fs::is_directory(dir, ec) && folderWritable(dir);
    return !ec;
}

bool isInstalledDataFolder(const std::string& dir) {
    fs::path p = fs::path(dir).lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    fs::path tail = p.parent_path().filename() / p.filename();
    return tail == fs::path(kPastaDeDadosInstalada);
}

std::string configHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.config";
    return {};
}

}  // namespace

std::optional<std::string> writableSettingsFile(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0)
        return errno == ENOENT && mayCreate(path) ? std::optional(path) : std::nullopt;
    if (S_ISREG(link.st_mode))
        return ownRegularFile(path, link) ? std::optional(path) : std::nullopt;
    if (!S_ISLNK(link.st_mode))
        return std::nullopt;
    // A dangling link is left as it is, not replaced by a file.
    std::error_code ec;
    std::string target = fs::canonical(path, ec).string();
    struct stat st {};
    if (ec || ::stat(target.c_str(), &st) != 0 || !ownRegularFile(target, st))
        return std::nullopt;
    return target;
}

SettingsLocation settingsLocation(const std::string& programDir, const std::string& configHome) {
    std::string beside = programDir + "/" + std::string(kArquivoOpcoes);
    if (!isInstalledDataFolder(programDir) && writableSettingsFile(beside))
        return {{beside}, beside};
    if (configHome.empty())
        return {{beside}, {}};
    std::string own = configHome + "/dorvanto/" + std::string(kArquivoOpcoes);
    return {{beside, own}, writableSettingsFile(own) ? own : std::string()};
}

SettingsLocation settingsLocation(const std::string& programDir) {
    return settingsLocation(programDir, configHome());
}

}  // namespace dv
