// The event log's texts are JSON strings: quotes, backslashes and control
// characters are escaped wherever they fall, in short texts and in long ones
// whose plain stretches are copied a word at a time; other bytes pass as they
// are.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "eventlog/EventLog.h"
#include "game/Frmmain.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Random.h"

using namespace dv;

namespace {

std::string logged(const std::string& message) {
    HeadlessPlatform plat;
    Random rnd = Random::fixed(1);
    Frmmain f(plat, rnd, ".");
    std::ostringstream out;
    EventLog log(f, out);
    log.redeal(Seat::Com2, message);
    return out.str();
}

std::string expected(const std::string& json) {
    return "{\"ev\":\"redeal\",\"seat\":\"Com2\",\"message\":\"" + json + "\"}\n";
}

}  // namespace

TEST(EventLogText, ShortTextsAreEscaped) {
    EXPECT_EQ(logged(""), expected(""));
    EXPECT_EQ(logged("a\"b\\c\n"), expected("a\\\"b\\\\c\\u000a"));
}

TEST(EventLogText, EscapesAnywhereInLongTextsAreFound) {
    const std::string plain = "Dominó para quatro jogadores!";  // bytes above 0x7f
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        for (char c : {'"', '\\', '\t', '\x1f'}) {
            std::string text = plain;
            text.insert(at, 1, c);
            std::string json = plain;
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
            json.insert(at, c == '"' || c == '\\' ? std::string{'\\', c} : std::string(code));
            EXPECT_EQ(logged(text), expected(json)) << at << " " << int(c);
        }
    }
    EXPECT_EQ(logged(plain + plain), expected(plain + plain));
}
