// An initialisation file held as its lines, read and changed the way the
// platform's profile functions do: sections and keys match without regard to
// case, the first of duplicates wins, and a change touches one line only.
// Lines that are not changed keep their bytes exactly, whatever their encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

class IniFile {
  public:
    enum class Encoding { Bytes, Utf16LE, Utf16BE };

    // The file's bytes: UTF-16 in either order when it starts with its mark;
    // otherwise each line on its own is UTF-8 where valid, Windows-1252 where
    // not. Lines end in CR, LF or CRLF; each keeps its own ending, and lines
    // added take the first ending found.
    static IniFile parse(std::string_view bytes);

    // The value of the first such key in the first such section, blanks around
    // it removed, as UTF-8; nullopt when the section or key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    // Replaces the key's line in place; a missing key goes after the last line
    // of its section, a missing section at the end of the file. Line breaks in
    // value become blanks, so a value can never reach another line. The line
    // is written in UTF-8, or in UTF-16 in a UTF-16 file.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes, with its byte-order mark if it had one.
    std::string text() const;

  private:
    struct Range {
        std::size_t header, end;  // header line, one past the section's last line
    };
    std::optional<Range> findSection(std::string_view section) const;

    struct Line {
        std::string text;                // UTF-8, without its break
        std::optional<std::string> raw;  // the bytes read, without the break; none once set
        std::string end;                 // "\n", "\r\n", "\r", or "" on a last line
    };
    void insertLine(std::size_t at, std::string text);
    std::string encode(std::string_view text) const;

    Encoding encoding_ = Encoding::Bytes;
    std::string mark_;  // byte-order mark as read
    std::vector<Line> lines_;
    std::string newline_ = "\n";
};

}  // namespace dv
