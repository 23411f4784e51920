// Line classification and the lookup and update of keys in an INI text.
#include "text/IniFile.h"

#include "text/Utf8.h"

namespace dv {

namespace {

// Line feeds are left out because parse has already split the text at them.
constexpr std::string_view kBlanks = " \t\r";

// Cuts blanks at both ends; an all-blank or empty view gives an empty view, e.g. " \tSom=1 " gives
// "Som=1".
std::string_view trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII letters are folded; bytes at or above 0x80, such as UTF-8 sequences, must match
// exactly.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// name and value are views into the classified text, valid only while that line's text is alive
// and unchanged.
struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;
    std::string_view value;
};

// "[ Som ]" gives Section "Som"; for "[a]", close is 2 and substr(1, 1) takes "a"; with no ']' the
// rest of the line is the name. ';' lines and lines without '=' or with a blank key are Other. "
// Som = 1 " gives Key "Som", value "1".
Parsed classify(std::string_view raw) {
    std::string_view s = trim(raw);
    if (s.starts_with('[')) {
        std::size_t close = s.find(']');
        return {Parsed::Section,
                trim(s.substr(1, close == std::string_view::npos ? s.npos : close - 1)),
                {}};
    }
    if (s.starts_with(';'))
        return {};
    std::size_t eq = s.find('=');
    if (eq == std::string_view::npos || trim(s.substr(0, eq)).empty())
        return {};
    return {Parsed::Key, trim(s.substr(0, eq)), trim(s.substr(eq + 1))};
}

// A UTF-8 mark is kept in mark_ and written back unchanged by text().
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A UTF-16 file is told by its mark; without one, or cut to an odd length,
// the file is read a line at a time as 8-bit text.
IniFile::Encoding encodingOf(std::string_view bytes) {
    // An odd length can't hold whole 16-bit units, so it is read as bytes even after a UTF-16
    // mark.
    if (bytes.size() % 2 != 0)
        return IniFile::Encoding::Bytes;
    if (bytes.starts_with("\xFF\xFE"))
        return IniFile::Encoding::Utf16LE;
    if (bytes.starts_with("\xFE\xFF"))
        return IniFile::Encoding::Utf16BE;
    return IniFile::Encoding::Bytes;
}

// Two bytes for either UTF-16 mark, three for a UTF-8 mark in byte mode, otherwise none.
std::size_t markLength(std::string_view bytes, IniFile::Encoding encoding) {
    if (encoding != IniFile::Encoding::Bytes)
        return 2;
    return bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

std::string oneLine(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return out;
}

}  // namespace

IniFile IniFile::parse(std::string_view bytes) {
    IniFile ini;
    ini.encoding_ = encodingOf(bytes);
    ini.mark_ = std::string(bytes.substr(0, markLength(bytes, ini.encoding_)));
    std::string_view body = bytes.substr(ini.mark_.size());
    const std::size_t width = ini.encoding_ == Encoding::Bytes ? 1 : 2;
    const bool bigEndian = ini.encoding_ == Encoding::Utf16BE;
    // Reads one byte, or one 16-bit unit in the file's byte order, at byte offset i.
    auto unit = [&](std::size_t i) -> char32_t {
        return width == 1 ? static_cast<unsigned char>(body[i]) : utf16UnitAt(body, i, bigEndian);
    };
    auto addLine = [&](std::string_view raw, std::string end) {
        std::string text = width == 1 ? lineToUtf8(raw) : utf16ToUtf8(raw, bigEndian);
        // Only the first line's break sets newline_; a file with no break keeps "\n".
        if (ini.lines_.empty() && !end.empty())
            ini.newline_ = end;
        ini.lines_.push_back({std::move(text), std::string(raw), std::move(end)});
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < body.size()) {
        char32_t u = unit(i);
        if (u != '\r' && u != '\n') {
            i += width;
            continue;
        }
        // CR followed by LF is one break; a CR at the very end, or before anything else, stands
        // alone.
        bool crlf = u == '\r' && i + width < body.size() && unit(i + width) == '\n';
        std::string end = crlf ? "\r\n" : std::string(1, static_cast<char>(u));
        addLine(body.substr(start, i - start), end);
        // Steps past the break in bytes, e.g. CRLF in UTF-16 moves 4 bytes.
        i += end.size() * width;
        start = i;
    }
    // A last line without a break is kept with an empty end.
    if (start < body.size())
        addLine(body.substr(start), "");
    return ini;
}

std::string IniFile::encode(std::string_view text) const {
    if (encoding_ == Encoding::Bytes)
        return std::string(text);
    return utf8ToUtf16(text, encoding_ == Encoding::Utf16BE);
}

void IniFile::insertLine(std::size_t at, std::string text) {
    // Whatever comes before a new line must end in a line break.
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = newline_;
    // A CR break before an empty LF line would read back as one CRLF break.
    bool beforeBareLf = at < lines_.size() && lines_[at].text.empty() && lines_[at].end == "\n";
    std::string end = newline_ == "\r" && beforeBareLf ? "\r\n" : newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(text), std::nullopt, std::move(end)});
}

// The first matching header wins; its section runs to the next header of any name or to the file's
// end.
std::optional<IniFile::Range> IniFile::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Parsed l = classify(lines_[i].text);
        if (l.kind != Parsed::Section || !sameName(l.name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && classify(lines_[end].text).kind != Parsed::Section)
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
    std::optional<Range> r = findSection(section);
    if (!r)
        return std::nullopt;
    for (std::size_t i = r->header + 1; i < r->end; ++i) {
        Parsed l = classify(lines_[i].text);
        if (l.kind == Parsed::Key && sameName(l.name, key))
            return std::string(l.value);
    }
    return std::nullopt;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + oneLine(value);
    std::optional<Range> r = findSection(section);
    if (!r) {
        // A blank line is put before a new section unless the file is empty or already ends in a
        // blank line.
        if (!lines_.empty() && !trim(lines_.back().text).empty())
            insertLine(lines_.size(), "");
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), std::move(entry));
        return;
    }
    // last tracks the section's last non-blank line, so a new key goes before the section's
    // trailing blank lines.
    std::size_t last = r->header;
    for (std::size_t i = r->header + 1; i < r->end; ++i) {
        Parsed l = classify(lines_[i].text);
        if (l.kind == Parsed::Key && sameName(l.name, key)) {
            lines_[i].text = std::move(entry);
            // Dropping raw makes text() encode the new text instead of writing the old bytes.
            lines_[i].raw.reset();
            return;
        }
        if (!trim(lines_[i].text).empty())
            last = i;
    }
    insertLine(last + 1, std::move(entry));
}

std::string IniFile::text() const {
    std::string out = mark_;
    // Unchanged lines give back their bytes as read; changed or added lines and every break are
    // encoded in the file's encoding.
    for (const Line& l : lines_)
        out += (l.raw ? *l.raw : encode(l.text)) + encode(l.end);
    return out;
}

}  // namespace dv
