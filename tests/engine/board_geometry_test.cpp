// Where each placement step lays a tile, which face it gets and how it moves
// the arm's marker and direction words, from a marker and a tile alone.
#include <gtest/gtest.h>

#include "board/Placement.h"
#include "board/Slide.h"
#include "board_helpers.h"

using namespace dv;
using test::Rect;

namespace {

// A lying tile at (L, T), 840 twips wide and 420 tall.
constexpr Rect kLying(double L, double T) {
    return {L, T, 840, 420};
}
// A standing tile, 420 twips wide and 840 tall.
constexpr Rect kStanding(double L, double T) {
    return {L, T, 420, 840};
}

// References into the model for one arm: its end marker, the opposite arm's marker, and its
// heading and pending-turn words. A case can then set and check either arm the same way.
struct Arm {
    Control& marker;
    Control& other;
    std::string& rumo;
    std::string& curva;
};

// Any lado other than "Direito", even an empty one, gives the left arm.
Arm armOf(Frmmain& f, const std::string& lado) {
    if (lado == "Direito")
        return {f.PicDir, f.PicEsq, f.g.RumoDireito, f.g.CurvaDireita};
    return {f.PicEsq, f.PicDir, f.g.RumoEsquerdo, f.g.CurvaEsquerda};
}

// Settings are marked loaded with sound on, so each placement records its one sound. The line is
// reset by newLine, and PrimeiraPedra is cleared so that steps follow the arm's heading instead of
// the first-tile placement.
struct Table : test::Table {
    Table() {
        f.opcoes.Loaded = true;
        f.opcoes.ChSomValue = 1;
        test::newLine(f);
        f.g.PrimeiraPedra = false;
    }
    // Slot 1 of the seat, at rest, holding the tile that PedraAtual names.
    Control& tile(Seat s, const std::string& pedra) {
        // PedraAtual keeps its blank as the join left it: " 34" for the right arm, "43 " for the
        // left. The slot gets the trimmed code.
        f.g.PedraAtual = pedra;
        return test::restInHand(f, s, 1, std::string(trim(pedra)));
    }
    // The arm of lado with this heading, pending turn and end marker.
    void arm(const std::string& lado, const char* rumo, const char* curva, const Rect& m) {
        // Lado picks the arm that ColocaPedra extends. The heading, the pending turn and the
        // marker are written into the model through the Arm's references.
        f.g.Lado = lado;
        Arm a = armOf(f, lado);
        a.rumo = rumo;
        a.curva = curva;
        test::setRect(a.marker, m);
    }
};

// One placement: the arm's state before, the tile and its seat, the step name ColocaPedra must
// return, and the state it must leave.
struct Case {
    const char* what;
    const char* lado;
    const char* rumo;
    const char* curva;
    Rect marker;
    const char* pedra;  // as the join left it
    Seat seat;
    // The name ColocaPedra returns for the step it ran.
    const char* step;
    // Where the tile and the arm's marker must both end, since the marker always moves onto the
    // newest tile.
    Rect at;
    // The picture the placed tile shows; faceE is standing and faceD is lying.
    Image face;
    // The return runs and the west and east corners write the code reversed with the blank in
    // front: "53 " becomes " 35".
    const char* pedraAfter;
    const char* rumoAfter;
    // A non-empty word arms the turn, so the next placement runs that corner step.
    const char* curvaAfter;
};

// clang-format off
const Case kCases[] = {
    // Middle row, right arm.
    {"right row after the first tile", "Direito", "Leste", "", kLying(5580, 4290), " 34", Seat::Com1,
     "PoeLeste", kLying(6420, 4290), faceD(34), " 34", "Leste", ""},
    {"right row tile ending at 8940 does not turn", "Direito", "Leste", "", kLying(7260, 4290), " 34",
     Seat::Com1, "PoeLeste", kLying(8100, 4290), faceD(34), " 34", "Leste", ""},
    {"right row tile ending at 9780 arms the turn", "Direito", "Leste", "", kLying(8100, 4290), " 34",
     Seat::Com1, "PoeLeste", kLying(8940, 4290), faceD(34), " 34", "Leste", "Sul"},
    {"double stands across the right row", "Direito", "Leste", "", kLying(7260, 4290), " 44", Seat::Jog,
     "PoeLeste", kStanding(8100, 4080), faceE(44), " 44", "Leste", ""},
    {"lying tile after a standing double passes 9165", "Direito", "Leste", "", kStanding(8100, 4080), " 45",
     Seat::Jog, "PoeLeste", kLying(8520, 4290), faceD(45), " 45", "Leste", "Sul"},
    {"human's standing tile ends lying on the row", "Direito", "Leste", "", kLying(5580, 4290), " 62",
     Seat::Jog, "PoeLeste", kLying(6420, 4290), faceD(62), " 62", "Leste", ""},
    {"right edge exactly on 9165 does not turn", "Direito", "Leste", "", kLying(7485, 4290), " 34",
     Seat::Com1, "PoeLeste", kLying(8325, 4290), faceD(34), " 34", "Leste", ""},
    // Middle row, left arm.
    {"left row after the first tile", "Esquerdo", "Oeste", "", kLying(5580, 4290), "43 ", Seat::Com3,
     "PoeOeste", kLying(4740, 4290), faceD(43), "43 ", "Oeste", ""},
    {"left row tile at 2220 arms the turn", "Esquerdo", "Oeste", "", kLying(3060, 4290), "43 ",
     Seat::Com3, "PoeOeste", kLying(2220, 4290), faceD(43), "43 ", "Oeste", "Norte"},
    {"double stands across the left row at M.L - 420", "Esquerdo", "Oeste", "", kLying(5580, 4290),
     "33 ", Seat::Com3, "PoeOeste", kStanding(5160, 4080), faceE(33), "33 ", "Oeste", ""},
    {"left edge exactly on 2775 does not turn", "Esquerdo", "Oeste", "", kLying(3615, 4290), "43 ",
     Seat::Com3, "PoeOeste", kLying(2775, 4290), faceD(43), "43 ", "Oeste", ""},
    // South run.
    {"south run below a standing tile", "Direito", "Sul", "", kStanding(9780, 4290), " 21", Seat::Com2,
     "PoeSul", kStanding(9780, 5130), faceE(21), " 21", "Sul", ""},
    {"south tile ending at 6810 arms the turn", "Direito", "Sul", "", kStanding(9780, 5130), " 21",
     Seat::Com2, "PoeSul", kStanding(9780, 5970), faceE(21), " 21", "Sul", "Oeste"},
    {"double lies across the south run", "Direito", "Sul", "", kStanding(9780, 4290), " 22", Seat::Com2,
     "PoeSul", kLying(9570, 5130), faceD(22), " 22", "Sul", ""},
    {"south tile after a lying double arms the turn", "Direito", "Sul", "", kLying(9570, 5130), " 23",
     Seat::Com2, "PoeSul", kStanding(9780, 5550), faceE(23), " 23", "Sul", "Oeste"},
    {"bottom edge exactly on 6105 does not turn", "Direito", "Sul", "", kStanding(9780, 4425), " 21",
     Seat::Com2, "PoeSul", kStanding(9780, 5265), faceE(21), " 21", "Sul", ""},
    // North run.
    {"north tile at 2190 arms the turn", "Esquerdo", "Norte", "", kStanding(1800, 3030), "12 ",
     Seat::Com2, "PoeNorte", kStanding(1800, 2190), faceE(12), "12 ", "Norte", "Leste"},
    {"double lies across the north run", "Esquerdo", "Norte", "", kStanding(1800, 3030), "11 ",
     Seat::Com2, "PoeNorte", kLying(1590, 2610), faceD(11), "11 ", "Norte", "Leste"},
    {"north tile above a lying double", "Esquerdo", "Norte", "", kLying(1590, 2610), "01 ", Seat::Com2,
     "PoeNorte", kStanding(1800, 1770), faceE(1), "01 ", "Norte", "Leste"},
    {"top edge exactly on 2835 does not turn", "Esquerdo", "Norte", "", kStanding(1800, 3675), "12 ",
     Seat::Com2, "PoeNorte", kStanding(1800, 2835), faceE(12), "12 ", "Norte", ""},
    // Return runs: the code is turned end for end and written back.
    {"bottom return run shows the reversed face", "Direito", "LesteB", "", kLying(9360, 6810), " 35",
     Seat::Com1, "PoeLesteB", kLying(8520, 6810), faceD(53), " 53", "LesteB", ""},
    {"double stands across the bottom run", "Direito", "LesteB", "", kLying(8520, 6810), " 55",
     Seat::Com1, "PoeLesteB", kStanding(8100, 6600), faceE(55), " 55", "LesteB", ""},
    {"bottom tile after a standing double", "Direito", "LesteB", "", kStanding(8100, 6600), " 56",
     Seat::Com1, "PoeLesteB", kLying(7260, 6810), faceD(65), " 65", "LesteB", ""},
    {"bottom run crossing the left edge arms nothing", "Direito", "LesteB", "", kLying(2775, 6810), " 35",
     Seat::Com1, "PoeLesteB", kLying(1935, 6810), faceD(53), " 53", "LesteB", ""},
    {"top return run shows the reversed face", "Esquerdo", "OesteT", "", kLying(1800, 1770), "53 ",
     Seat::Com3, "PoeOesteT", kLying(2640, 1770), faceD(35), " 35", "OesteT", ""},
    {"double stands across the top run", "Esquerdo", "OesteT", "", kLying(2640, 1770), "66 ",
     Seat::Com3, "PoeOesteT", kStanding(3480, 1560), faceE(66), " 66", "OesteT", ""},
    {"top tile after a standing double", "Esquerdo", "OesteT", "", kStanding(3480, 1560), "46 ",
     Seat::Com3, "PoeOesteT", kLying(3900, 1770), faceD(64), " 64", "OesteT", ""},
    // DobraSul.
    {"south corner beside a lying row tile", "Direito", "Leste", "Sul", kLying(8940, 4290), " 14",
     Seat::Jog, "DobraSul", kStanding(9780, 4290), faceE(14), " 14", "Sul", ""},
    {"south corner below a standing double", "Direito", "Leste", "Sul", kStanding(8940, 4080), " 14",
     Seat::Jog, "DobraSul", kStanding(8940, 4920), faceE(14), " 14", "Sul", ""},
    {"double as the south corner", "Direito", "Leste", "Sul", kLying(8940, 4290), " 44", Seat::Jog,
     "DobraSul", kStanding(9780, 4080), faceE(44), " 44", "Sul", ""},
    // DobraOeste.
    {"west corner under a standing column tile", "Direito", "Sul", "Oeste", kStanding(9780, 5970), " 35",
     Seat::Com1, "DobraOeste", kLying(9360, 6810), faceD(53), " 53", "LesteB", ""},
    {"double as the west corner", "Direito", "Sul", "Oeste", kStanding(9780, 5970), " 33", Seat::Com1,
     "DobraOeste", kLying(9570, 6810), faceD(33), " 33", "LesteB", ""},
    {"west corner beside a lying double", "Direito", "Sul", "Oeste", kLying(9570, 5130), " 35",
     Seat::Com1, "DobraOeste", kLying(8730, 5130), faceD(53), " 53", "LesteB", ""},
    // DobraNorte.
    {"north corner beside a lying row tile", "Esquerdo", "Oeste", "Norte", kLying(2220, 4290), "26 ",
     Seat::Jog, "DobraNorte", kStanding(1800, 3870), faceE(26), "26 ", "Norte", ""},
    {"north corner above a standing double", "Esquerdo", "Oeste", "Norte", kStanding(2640, 4080), "26 ",
     Seat::Jog, "DobraNorte", kStanding(2640, 3240), faceE(26), "26 ", "Norte", ""},
    {"double as the north corner", "Esquerdo", "Oeste", "Norte", kLying(2220, 4290), "66 ", Seat::Jog,
     "DobraNorte", kStanding(1800, 4080), faceE(66), "66 ", "Norte", ""},
    // DobraLeste.
    {"east corner over a standing column tile", "Esquerdo", "Norte", "Leste", kStanding(1800, 2190),
     "02 ", Seat::Com2, "DobraLeste", kLying(1800, 1770), faceD(20), " 20", "OesteT", ""},
    {"double as the east corner", "Esquerdo", "Norte", "Leste", kStanding(1800, 2190), "00 ",
     Seat::Com2, "DobraLeste", kLying(1590, 1770), faceD(0), " 00", "OesteT", ""},
    {"east corner beside a lying double", "Esquerdo", "Norte", "Leste", kLying(1590, 2610), "02 ",
     Seat::Com2, "DobraLeste", kLying(2430, 2610), faceD(20), " 20", "OesteT", ""},
};
// clang-format on

}  // namespace

// Each case gets a fresh table. The other arm's marker is put at a rectangle no step uses, so a
// step that moves the wrong marker is caught.
TEST(Placement, LaysEachStepByItsOffsets) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Table t;
        Frmmain& f = t.f;
        t.arm(c.lado, c.rumo, c.curva, c.marker);
        // The opposite of c.lado, used to place and later check the other arm's marker.
        const std::string otherLado = std::string(c.lado) == "Direito" ? "Esquerdo" : "Direito";
        const Rect otherBefore{1000, 1000, 840, 420};
        test::setRect(armOf(f, otherLado).marker, otherBefore);
        Control& tile = t.tile(c.seat, c.pedra);

        // Slot 1 of the seat's row holds the tile that tile() rested there.
        EXPECT_STREQ(ColocaPedra(f, 1, f.row(c.seat)), c.step);

        Arm a = armOf(f, c.lado);
        EXPECT_EQ(test::rectOf(tile), c.at);
        EXPECT_EQ(tile.Picture, c.face);
        EXPECT_EQ(test::rectOf(a.marker), c.at);
        // Only the arm being extended may change.
        EXPECT_EQ(test::rectOf(a.other), otherBefore);
        EXPECT_EQ(f.g.PedraAtual, c.pedraAfter);
        EXPECT_EQ(a.rumo, c.rumoAfter);
        EXPECT_EQ(a.curva, c.curvaAfter);
        // Exactly one sound plays per placement, and its path names the play sound.
        ASSERT_EQ(t.plat.sounds.size(), 1u);
        EXPECT_NE(t.plat.sounds[0].path.find("/joga"), std::string::npos);
    }
}

// Whatever the lado and any markers left over, a first non-double lies at (5580, 4290). A double
// stands at (5790, 4080), on the same centre: 5580 + 420 = 5790 + 210 = 6000, and 4290 + 210 =
// 4080 + 420 = 4500. Both markers take the tile's rectangle, and neither arm has a turn pending.
TEST(Placement, FirstTileIsCentredAndStartsBothArms) {
    struct First {
        const char* lado;
        const char* pedra;
        Seat seat;
        const char* step;
        Rect at;
        Image face;
    } cases[] = {
        {"Direito", " 34", Seat::Jog, "PoeLeste", kLying(5580, 4290), faceD(34)},
        {"Direito", " 34", Seat::Com1, "PoeLeste", kLying(5580, 4290), faceD(34)},
        {"Esquerdo", " 34", Seat::Com3, "PoeOeste", kLying(5580, 4290), faceD(34)},
        {"Direito", " 55", Seat::Jog, "PoeLeste", kStanding(5790, 4080), faceE(55)},
        {"Direito", " 55", Seat::Com1, "PoeLeste", kStanding(5790, 4080), faceE(55)},
        {"Esquerdo", " 55", Seat::Com2, "PoeOeste", kStanding(5790, 4080), faceE(55)},
    };
    for (const First& c : cases) {
        SCOPED_TRACE(std::string(c.lado) + c.pedra);
        Table t;
        Frmmain& f = t.f;
        f.g.PrimeiraPedra = true;
        f.g.Lado = c.lado;
        // Markers left over from the last hand must not matter.
        test::setRect(f.PicDir, kLying(300, 300));
        test::setRect(f.PicEsq, kStanding(9000, 7000));
        Control& tile = t.tile(c.seat, c.pedra);
        EXPECT_STREQ(ColocaPedra(f, 1, f.row(c.seat)), c.step);
        EXPECT_EQ(test::rectOf(tile), c.at);
        EXPECT_EQ(tile.Picture, c.face);
        EXPECT_EQ(test::rectOf(f.PicDir), c.at);
        EXPECT_EQ(test::rectOf(f.PicEsq), c.at);
        // The first placement clears the flag, so the next tile follows an arm.
        EXPECT_FALSE(f.g.PrimeiraPedra);
        EXPECT_EQ(f.g.CurvaDireita, "");
        EXPECT_EQ(f.g.CurvaEsquerda, "");
    }
}

// From the first tile, four tiles go down one arm 840 twips apart. Only the fourth arms the turn:
// on the right it ends at 9780, past 9165, and on the left it starts at 2220, before 2775. The
// first tile never moves.
TEST(Placement, MiddleRowsRunFromTheFirstTileToTheirTurns) {
    struct Run {
        const char* lado;
        const char* pedra;
        double lefts[4];
        const char* turn;
    } runs[] = {
        {"Direito", " 12", {6420, 7260, 8100, 8940}, "Sul"},
        {"Esquerdo", "12 ", {4740, 3900, 3060, 2220}, "Norte"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.lado);
        Table t;
        Frmmain& f = t.f;
        f.g.PrimeiraPedra = true;
        // The first tile always goes in with the right arm's lado, and both arms start from it.
        f.g.Lado = "Direito";
        Control& first = t.tile(Seat::Com1, " 01");
        ColocaPedra(f, 1, f.Com1);
        EXPECT_EQ(test::rectOf(first), kLying(5580, 4290));
        f.g.Lado = r.lado;
        for (int k = 0; k < 4; ++k) {
            f.g.PedraAtual = r.pedra;
            // Each tile comes from a fresh slot, so earlier placed tiles stay on the line.
            Control& tile = test::restInHand(f, Seat::Com3, k + 1, "12");
            ColocaPedra(f, k + 1, f.Com3);
            EXPECT_EQ(test::rectOf(tile), kLying(r.lefts[k], 4290));
            Arm a = armOf(f, r.lado);
            EXPECT_EQ(a.curva, k == 3 ? r.turn : "") << "tile " << k;
        }
        EXPECT_EQ(test::rectOf(first), kLying(5580, 4290));
    }
}

// With a turn pending, the next placement is the corner step; the one after follows the new
// heading's run. After DobraSul at (9780, 4290), for example, PoeSul stands the next tile 840
// lower, at 5130.
TEST(Placement, CornerRunsOnceThenTheNewHeadingContinues) {
    struct Pair {
        const char* lado;
        const char* rumo;
        const char* curva;
        Rect marker;
        const char* corner;
        const char* next;
        Rect nextAt;
    } pairs[] = {
        {"Direito", "Leste", "Sul", kLying(8940, 4290), "DobraSul", "PoeSul",
         kStanding(9780, 5130)},
        {"Direito", "Sul", "Oeste", kStanding(9780, 5970), "DobraOeste", "PoeLesteB",
         kLying(8520, 6810)},
        {"Esquerdo", "Oeste", "Norte", kLying(2220, 4290), "DobraNorte", "PoeNorte",
         kStanding(1800, 3030)},
        {"Esquerdo", "Norte", "Leste", kStanding(1800, 2190), "DobraLeste", "PoeOesteT",
         kLying(2640, 1770)},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.corner);
        Table t;
        Frmmain& f = t.f;
        t.arm(p.lado, p.rumo, p.curva, p.marker);
        t.tile(Seat::Com2, " 12");
        EXPECT_STREQ(ColocaPedra(f, 1, f.Com2), p.corner);
        // The corner step may have written PedraAtual back reversed, so it is set again before the
        // second tile.
        f.g.PedraAtual = " 12";
        Control& next = test::restInHand(f, Seat::Com2, 2, "12");
        EXPECT_STREQ(ColocaPedra(f, 2, f.Com2), p.next);
        EXPECT_EQ(test::rectOf(next), p.nextAt);
    }
}

// For lado, heading and turn words that name no step, ColocaPedra returns an empty name, the tile
// stays where it rested and the platform records no yield.
TEST(Placement, NothingIsPlacedForUnknownWords) {
    struct Words {
        const char* lado;
        const char* rumo;
        const char* curva;
    } cases[] = {
        {"Direito", "", ""},     {"Direito", "Norte", ""}, {"Esquerdo", "Leste", ""},
        {"Esquerdo", "Sul", ""}, {"", "Leste", ""},        {"Direito", "", "Norte"},
        {"Esquerdo", "", "Sul"},
    };
    for (const Words& w : cases) {
        SCOPED_TRACE(std::string(w.lado) + "/" + w.rumo + "/" + w.curva);
        Table t;
        Frmmain& f = t.f;
        f.g.Lado = w.lado;
        // Both arms get the same words, so whichever arm lado selects, it sees them.
        f.g.RumoDireito = f.g.RumoEsquerdo = w.rumo;
        f.g.CurvaDireita = f.g.CurvaEsquerda = w.curva;
        Control& tile = t.tile(Seat::Jog, " 12");
        const Rect before = test::rectOf(tile);
        EXPECT_STREQ(ColocaPedra(f, 1, f.Jog), "");
        EXPECT_EQ(test::rectOf(tile), before);
        EXPECT_EQ(t.plat.yields, 0);
    }
}

// Timers sample the tile's picture through the flight. The tile keeps its hand face, standing for
// the human, in every case shown except the east corner, where it already shows the reversed lying
// face: "02 " flies as faceD(20).
TEST(Placement, ATileFliesWithItsHandFaceExceptTheEastCorner) {
    struct Flight {
        const char* lado;
        const char* rumo;
        const char* curva;
        Rect marker;
        const char* pedra;
        Image inFlight;
    } cases[] = {
        {"Direito", "Leste", "", kLying(5580, 4290), " 62", faceE(62)},
        {"Direito", "Sul", "Oeste", kStanding(9780, 5970), " 35", faceE(35)},
        {"Esquerdo", "Norte", "Leste", kStanding(1800, 2190), "02 ", faceD(20)},
    };
    for (const Flight& c : cases) {
        SCOPED_TRACE(c.pedra);
        Table t;
        Frmmain& f = t.f;
        t.arm(c.lado, c.rumo, c.curva, c.marker);
        Control& tile = t.tile(Seat::Jog, c.pedra);
        std::vector<Image> seen;
        // The fixture sets Velocidade to 15, so samples fall at 5, 10, ... 75, one per step.
        for (int k = 1; k <= f.g.Velocidade; ++k)
            t.plat.after(5 * k, [&] { seen.push_back(tile.Picture); });
        ColocaPedra(f, 1, f.Jog);
        // Every timer must have fired while ColocaPedra ran.
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(f.g.Velocidade));
        for (const Image& img : seen)
            EXPECT_EQ(img, c.inFlight);
    }
}

// The sample at 5 x 15 reads the Top at the last step of the flight. The human's tile aims at its
// standing top, 4080, and reaches 7595 - 3510 = 4085 by integer steps, then settles lying at 4290.
// Com1's tile comes from 5940 and lands on 4290 exactly.
TEST(Placement, HumansTileAimsAtItsStandingCentreThenSettles) {
    struct Aim {
        Seat seat;
        double lastTopInFlight;
    } cases[] = {
        // (7595 - 4080) / 15 rounds down to 234 twips a step.
        {Seat::Jog, 7595 - 15 * 234},
        // A lying tile aims straight at 4290: (5940 - 4290) / 15 = 110.
        {Seat::Com1, 4290},
    };
    for (const Aim& c : cases) {
        Table t;
        Frmmain& f = t.f;
        t.arm("Direito", "Leste", "", kLying(5580, 4290));
        Control& tile = t.tile(c.seat, " 45");
        double top = 0;
        t.plat.after(5 * f.g.Velocidade, [&] { top = tile.Top; });
        ColocaPedra(f, 1, f.row(c.seat));
        EXPECT_EQ(top, c.lastTopInFlight);
        EXPECT_EQ(tile.Top, 4290);
    }
}

// A code is a double whichever side its blank is on; an empty code is not a double.
TEST(EhBucha, ReadsTheTwoDigitsWhateverTheBlanks) {
    struct Case {
        const char* pedra;
        bool bucha;
    } cases[] = {{" 55", true}, {"55 ", true}, {" 56", false}, {"65 ", false}, {"", false}};
    for (const Case& c : cases) {
        Table t;
        t.f.g.PedraAtual = c.pedra;
        // The code is printed in quotes so that its blank shows in a failure message.
        EXPECT_EQ(EhBucha(t.f), c.bucha) << '"' << c.pedra << '"';
    }
}
