// Reading a small file without ever blocking on it, and replacing it so that
// a crash or a full disk never leaves it half written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dv {

// Settings files are a few hundred bytes; anything beyond this is not ours to
// load into memory, nor to rewrite.
inline constexpr std::size_t kMaiorArquivoTexto = 1 << 20;

enum class ReadStatus { Missing, Read, Unreadable };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

// Follows links. Only a regular file of at most maxBytes is read; a FIFO, a
// device or a folder is Unreadable and is never waited on.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes = kMaiorArquivoTexto);

// Writes a temporary file beside path, flushes it to disk and renames it over
// path, keeping its permissions. False when any step failed; path is then
// unchanged and no temporary file is left.
bool replaceFileAtomically(const std::string& path, std::string_view contents);

// Removes the temporary files that replaceFileAtomically leaves behind for
// path when the program is killed mid-write: regular files of this user,
// named as it names them, and nothing else.
void removeStaleTemporaries(const std::string& path);

}  // namespace dv
