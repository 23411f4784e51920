// Reading a small text file whatever its encoding, and replacing it so that a
// crash or a full disk never leaves it half written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dv {

// Settings files are a few hundred bytes; anything beyond this is not ours to
// load into memory, nor to rewrite.
inline constexpr std::size_t kMaiorArquivoTexto = 1 << 20;

enum class ReadStatus { Missing, Read, Unreadable };

struct TextFileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string text;  // UTF-8
};

// UTF-8 (with or without a byte-order mark) is taken as it is; any other
// content is read as Windows-1252, the code page older copies of the file
// were written in.
TextFileRead readTextFile(const std::string& path);

// Writes a temporary file beside path, flushes it to disk and renames it over
// path (through a symbolic link to its target). False when any step failed;
// path is then unchanged.
bool replaceFileAtomically(const std::string& path, std::string_view contents);

}  // namespace dv
