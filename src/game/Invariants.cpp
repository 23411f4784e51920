// The checks that a hand in play is whole, each returning what it found wrong.
#include "game/Invariants.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "game/Frmmain.h"
#include "game/Texts.h"

namespace dv {

namespace {

// Puts the smaller digit first, so that "52" and "25" both count as the tile "25"; codes already
// in order are returned as they are.
std::string canonical(const std::string& code) {
    return code[0] <= code[1] ? code : reversed(code);
}

// Splitting on blanks means the runs of spaces left in a text by played tiles never yield empty
// words.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// A full set has 28 different tiles. A tile in the line and also in a hand shows up as a count of
// 2, and a tile lost from both as a smaller set.
std::string tilesOnceEach(const std::vector<std::string>& line, const Frmmain& f) {
    std::map<std::string, int> seen;
    for (const std::string& t : line)
        ++seen[canonical(t)];
    for (Seat s : kSeats) {
        for (const std::string& t : words(f.g.pedras(s)))
            ++seen[canonical(t)];
    }
    if (seen.size() != 28)
        return "the hands and the line hold " + std::to_string(seen.size()) +
               " different tiles, not 28";
    for (const auto& [code, n] : seen) {
        if (n != 1)
            return "tile " + code + " is " + std::to_string(n) + " times in play";
    }
    return {};
}

// Every slot that is not in its hand counts as on the table, and its tile must be in the line. The
// sort is what makes binary_search valid. The size check then catches line tiles that have no slot
// on the table.
std::string lineMatchesTable(const std::vector<std::string>& line, const Frmmain& f) {
    std::vector<std::string> inLine;
    for (const std::string& t : line)
        inLine.push_back(canonical(t));
    std::sort(inLine.begin(), inLine.end());
    std::vector<std::string> onTable;
    for (Seat s : kSeats) {
        for (int i = 1; i <= 7; ++i) {
            if (f.naMao(s, i))
                continue;
            const std::string code = canonical(f.g.mao(s)[i]);
            onTable.push_back(code);
            if (!std::binary_search(inLine.begin(), inLine.end(), code)) {
                const Control& c = f.row(s)[i];
                return std::string(seatId(s)) + " slot " + std::to_string(i) + " (" + code +
                       ") lies at " + std::to_string(c.Left) + ", " + std::to_string(c.Top) +
                       " but is not in the line '" + f.g.Linha + "'";
            }
        }
    }
    if (onTable.size() != inLine.size()) {
        return "the line reads '" + f.g.Linha + "' but " + std::to_string(onTable.size()) +
               " tiles lie on the table";
    }
    return {};
}

// The line's words are written as laid, so each tile's second digit must equal the next tile's
// first: "25 53" passes, "25 35" fails.
std::string neighboursTouch(const std::vector<std::string>& line) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i - 1][1] != line[i][0]) {
            return "tiles " + line[i - 1] + " and " + line[i] + " touch with different digits";
        }
    }
    return {};
}

}  // namespace

// All three checks run while the list is built, before the loop; only the first non-empty message,
// in this order, is returned.
std::string VerificaInvariantes(const Frmmain& f) {
    const std::vector<std::string> line = words(f.g.Linha);
    for (const auto& check :
         {tilesOnceEach(line, f), lineMatchesTable(line, f), neighboursTouch(line)}) {
        if (!check.empty())
            return check;
    }
    return {};
}

}  // namespace dv
