// An initialisation file held as its lines, read and changed the way the
// platform's profile functions do: sections and keys match without regard to
// case, the first of duplicates wins, and a change touches one line only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

class IniFile {
  public:
    // Lines end in LF or CRLF; each keeps its own ending, and lines added take
    // the first ending found in the text.
    static IniFile parse(std::string_view text);

    // The value of the first such key in the first such section, blanks around
    // it removed; nullopt when the section or key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;

    // Replaces the key's line in place; a missing key goes after the last line
    // of its section, a missing section at the end of the file. Line breaks in
    // value become blanks, so a value can never reach another line.
    void set(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

  private:
    struct Range {
        std::size_t header, end;  // header line, one past the section's last line
    };
    std::optional<Range> findSection(std::string_view section) const;

    struct Line {
        std::string text;
        std::string end;  // "\n", "\r\n", or "" on a last line without a break
    };
    void insertLine(std::size_t at, std::string text);

    std::vector<Line> lines_;
    std::string newline_ = "\n";
};

}  // namespace dv
