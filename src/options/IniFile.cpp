// Line classification and the lookup and update of keys in an INI text.
#include "options/IniFile.h"

namespace dv {

namespace {

constexpr std::string_view kBlanks = " \t\r";

// From the first to the last non-blank inclusive, e.g. "  a b \t" gives "a b"; a line of blanks
// only gives an empty view.
std::string_view trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII A-Z is folded, so bytes of other letters, UTF-8 included, must match exactly.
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

struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;
    std::string_view value;
};

// Order matters: a leading '[' makes a section even without ']', and a ';' line is a comment. A
// line with no '=', or with nothing before it, is Other. The value is everything after the first
// '=', so "a=b=c" gives key "a", value "b=c".
Parsed classify(std::string_view raw) {
    std::string_view s = trim(raw);
    if (s.starts_with('[')) {
        std::size_t close = s.find(']');
        // The length close - 1 counts from index 1: "[opc]" has close 4 and gives substr(1, 3) =
        // "opc".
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

// set passes every value through this, so an entry can never split into two lines on the next
// parse.
std::string oneLine(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return out;
}

}  // namespace

// newline_ comes from the first break only: CRLF if '\r' precedes the first '\n', else it stays
// LF. Empty text gives no lines, and a final '\n' adds no empty Line, so text() returns the input
// unchanged.
IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
        ini.newline_ = "\r\n";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t brk = text.find('\n', pos);
        if (brk == text.npos) {
            ini.lines_.push_back({std::string(text.substr(pos)), ""});
            break;
        }
        // brk > pos keeps an empty line from reading the previous line's last byte as its CR.
        bool crlf = brk > pos && text[brk - 1] == '\r';
        std::size_t stop = crlf ? brk - 1 : brk;
        ini.lines_.push_back({std::string(text.substr(pos, stop - pos)), crlf ? "\r\n" : "\n"});
        pos = brk + 1;
    }
    return ini;
}

void IniFile::insertLine(std::size_t at, std::string text) {
    // Whatever comes before a new line must end in a line break.
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(text), newline_});
}

// The first matching header wins; its range runs to the next header of any name, or to the end of
// the lines.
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
    // Lines after the header only; the first key with a matching name wins.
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
        // A blank line separates the new section unless the file is empty or already ends in a
        // blank line.
        if (!lines_.empty() && !trim(lines_.back().text).empty())
            insertLine(lines_.size(), "");
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        insertLine(lines_.size(), std::move(entry));
        return;
    }
    // last tracks the last non-blank line, comments included, so a new key goes before the blank
    // lines that end the section: header 0, key 1, blank 2, next header 3 puts it at 2.
    std::size_t last = r->header;
    for (std::size_t i = r->header + 1; i < r->end; ++i) {
        Parsed l = classify(lines_[i].text);
        if (l.kind == Parsed::Key && sameName(l.name, key)) {
            lines_[i].text = std::move(entry);
            return;
        }
        if (!trim(lines_[i].text).empty())
            last = i;
    }
    insertLine(last + 1, std::move(entry));
}

// Each line is joined with its own ending, so lines set does not touch come out as they were read.
std::string IniFile::text() const {
    std::string out;
    for (const Line& l : lines_)
        out += l.text + l.end;
    return out;
}

}  // namespace dv
