// UTF-8 decoding and encoding, and conversions from Windows-1252 and UTF-16.
#include "text/Utf8.h"

#include <array>

namespace dv {

namespace {

// Continuation bytes have the form 10xxxxxx; masking the top two bits with 0xC0 and comparing with
// 0x80 tests for exactly that form.
bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Lead byte: sequence length and the smallest code point it may encode, so
// that overlong forms are refused.
struct Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

// Any byte not matched here gets length 0 and is substituted by the caller: continuation bytes
// 0x80..0xBF, 0xC0 and 0xC1 (which could only start overlong two-byte forms), and 0xF5..0xFF. For
// example, 0xE2 gives length 3, payload bits 0x2 and minimum 0x800.
Lead leadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {2, char32_t(b & 0x1F), 0x80};
    if (b >= 0xE0 && b <= 0xEF)
        return {3, char32_t(b & 0x0F), 0x800};
    if (b >= 0xF0 && b <= 0xF4)
        return {4, char32_t(b & 0x07), 0x10000};
    return {0, 0, 0};
}

}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    // The caller must keep pos below text.size(); nothing here checks it.
    auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    Lead lead = leadOf(b);
    // A sequence cut off by the end of the text advances only one byte, so the bytes after it are
    // decoded again on their own.
    if (lead.length == 0 || pos + lead.length > text.size()) {
        ++pos;
        return kReplacement;
    }
    char32_t c = lead.bits;
    for (int k = 1; k < lead.length; ++k) {
        auto next = static_cast<unsigned char>(text[pos + k]);
        // Moving past just the lead byte lets the byte that broke the sequence be read as the
        // start of the next one.
        if (!isContinuation(next)) {
            ++pos;
            return kReplacement;
        }
        // Example: E2 82 AC starts with bits 0x2, becomes (0x2 << 6) | 0x02 = 0x82, then (0x82 <<
        // 6) | 0x2C = 0x20AC.
        c = (c << 6) | (next & 0x3F);
    }
    // Example: E0 80 80 decodes to 0, below the minimum 0x800, so it is overlong. ED A0 80 gives
    // the surrogate 0xD800, and F4 90 80 80 gives 0x110000; all three are refused.
    if (c < lead.minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += lead.length;
    return c;
}

bool isValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        char32_t c = nextCodePoint(text, pos);
        // A literal U+FFFD takes three bytes; a substitution takes one.
        if (c == kReplacement && pos - start == 1)
            return false;
    }
    return true;
}

// The byte count comes from the range of c. Example: 0xE9 is below 0x800, so it becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Each bad byte in invalid text counts as one code point, and the loop stops at the end of the
// text when count exceeds what is there.
std::size_t prefixBytes(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n)
        nextCodePoint(text, pos);
    return pos;
}

std::string windows1252ToUtf8(std::string_view text) {
    // 0x80..0x9F; the rest of the code page equals Latin-1.
    static constexpr std::array<char32_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    // Each byte of 0x80 or more grows to two or three bytes, so reserving a quarter more only
    // saves reallocations for mostly ASCII text.
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        auto b = static_cast<unsigned char>(ch);
        // Example: 0xE9 is outside 0x80..0x9F and becomes U+00E9, written as C3 A9; 0x80 is looked
        // up and becomes U+20AC.
        appendUtf8(out, b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char32_t(b));
    }
    return out;
}

std::string lineToUtf8(std::string_view bytes) {
    // ASCII-only text is valid UTF-8, so it is copied unchanged.
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

// The caller must ensure i + 1 < bytes.size().
char16_t utf16UnitAt(std::string_view bytes, std::size_t i, bool bigEndian) {
    auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    return static_cast<char16_t>(hi << 8 | lo);
}

namespace {

void appendUnit(std::string& out, char32_t unit, bool bigEndian) {
    char hi = static_cast<char>(unit >> 8);
    char lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
}

bool isHighSurrogate(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLowSurrogate(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t u = utf16UnitAt(bytes, i, bigEndian);
        // i + 3 < size guarantees that a second full unit follows before it is read as the low
        // half.
        if (isHighSurrogate(u) && i + 3 < bytes.size() &&
            isLowSurrogate(utf16UnitAt(bytes, i + 2, bigEndian))) {
            char32_t low = utf16UnitAt(bytes, i + 2, bigEndian);
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
        } else {
            appendUtf8(out, isHighSurrogate(u) || isLowSurrogate(u) ? kReplacement : u);
        }
    }
    // With an odd length, one byte is left over after the loop.
    if (i < bytes.size())
        appendUtf8(out, kReplacement);
    return out;
}

std::string utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Invalid input bytes arrive here as kReplacement, so each one becomes a U+FFFD unit.
        char32_t c = nextCodePoint(text, pos);
        if (c < 0x10000) {
            appendUnit(out, c, bigEndian);
        } else {
            // Example: for 0x1F600, 0x1F600 - 0x10000 = 0xF600; the top ten bits 0x3D give D83D
            // and the low ten bits 0x200 give DE00.
            appendUnit(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            appendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        }
    }
    return out;
}

}  // namespace dv
