/*
 * Drives the dealing of a hand through the headless platform and checks who takes tiles, in what
 * order, and how the table looks afterwards. NewHandTable hooks a Takes recorder into the game's
 * events so that takes and deals are logged. Its humanTakes helper plays the human's part: it
 * clicks the first available face-down tile and lets 200 ms of virtual time pass for the slide.
 * The other tests cover how the 28 tiles are laid, clicks that arrive during a slide, a second
 * deal while one is running or while tiles are still down, and the step count of DeslizaPedra.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Fixture.h"
#include "game/MessageBoxes.h"
#include "game/NewHand.h"
#include "game/Scoring.h"
#include "game/Texts.h"

using namespace dv;

namespace {

// Records the seat id of each take in call order and counts deal notifications, so turn order can
// be compared as plain strings.
struct Takes : GameEvents {
    std::vector<std::string> order;
    int deals = 0;
    void take(Seat s) override { order.emplace_back(seatId(s)); }
    void deal() override { ++deals; }
};

struct NewHandTable : test::Table {
    Takes takes;
    NewHandTable() {
        // Set before any deal so that every take reaches the recorder.
        f.events = &takes;
        f.opcoes.Loaded = true;
        for (Control& t : f.PedrasEm)
            t.MousePointer = Cursor::Hand;
    }
    // Clicks face-down tiles like a player, one at a time, until the human
    // has seven; returns the number of clicks that took something.
    int humanTakes() {
        int clicks = 0;
        // The cap of 28 passes bounds the loop if the seventh slot never shows. A pass counts even
        // when no tile was clickable, and each pass takes the lowest-numbered tile that is both
        // visible and enabled.
        while (!f.Jog[7].Visible && clicks < 28) {
            for (int i = 0; i < 28; ++i) {
                if (f.PedrasEm[i].Visible && f.PedrasEm[i].Enabled) {
                    PedrasEm_Click(f, i);
                    break;
                }
            }
            // Lets the slide started by the click finish before the next pass checks the seventh
            // slot.
            plat.runUntil(plat.now() + 200);
            ++clicks;
        }
        return clicks;
    }
};

}  // namespace

TEST(NewHand, SeatsTakeInTurnOrderFromTheLastWinner) {
    // Each case gives the last winner, the seats expected to have taken before the human's first
    // click, the clicks the human needs, and the full take order. When Com1 won, the human takes
    // last and one click fills all seven slots.
    struct Case {
        const char* vencedor;
        std::vector<std::string> beforeHuman;
        int clicks;
        std::vector<std::string> order;
    } cases[] = {
        {"", {}, 7, {"Jog", "Com1", "Com2", "Com3"}},
        {"Jog", {}, 7, {"Jog", "Com1", "Com2", "Com3"}},
        {"Com1", {"Com1", "Com2", "Com3"}, 1, {"Com1", "Com2", "Com3", "Jog"}},
        {"Com2", {"Com2", "Com3"}, 7, {"Com2", "Com3", "Jog", "Com1"}},
        {"Com3", {"Com3"}, 7, {"Com3", "Jog", "Com1", "Com2"}},
    };
    for (const Case& c : cases) {
        NewHandTable t;
        t.f.g.Vencedor = c.vencedor;
        t.f.g.PontosCom3 = 1;  // somebody has scored: the winner opens
        NovaMao(t.f, false);
        EXPECT_EQ(t.takes.order, c.beforeHuman) << c.vencedor;
        EXPECT_EQ(t.humanTakes(), c.clicks) << c.vencedor;
        EXPECT_EQ(t.takes.order, c.order) << c.vencedor;
        // All four hands are served, no face-down tile is left, and slots 1 to 7 of every seat are
        // showing.
        EXPECT_EQ(t.f.g.MaosServidas, 4);
        for (const Control& p : t.f.PedrasEm)
            EXPECT_FALSE(p.Visible);
        for (Seat s : kSeats) {
            for (int i = 1; i <= 7; ++i)
                EXPECT_TRUE(t.f.row(s)[i].Visible);
        }
    }
}

TEST(NewHand, NewMatchResetsPointsAndTheHumanTakesFirst) {
    NewHandTable t;
    t.f.g.PontosCom2 = 3;
    t.f.LblCom2P.Caption = "3 pts";
    t.f.g.Vencedor = "Com2";
    PicNovoJogo_Click(t.f);
    EXPECT_EQ(t.f.g.PontosCom2, 0);
    EXPECT_EQ(t.f.LblCom2P.Caption, "0 pts");
    EXPECT_EQ(t.f.g.Vencedor, "");
    EXPECT_TRUE(t.takes.order.empty());
    EXPECT_TRUE(t.f.g.PodePegar);
    EXPECT_FALSE(t.f.PicNovoJogo.Enabled);
    // The human's tiles show their faces, the others their backs.
    EXPECT_EQ(t.f.Jog[1].Picture, faceE(codeValue(t.f.g.MaoJog[1])));
    EXPECT_EQ(t.f.Com1[1].Picture.kind, ImageKind::BackD);
    EXPECT_EQ(t.f.Com2[1].Picture.kind, ImageKind::BackE);
}

TEST(NewHand, TableTilesAreLaidRowByRowWithTheShuffleSound) {
    NewHandTable t;
    const double start = t.plat.now();
    PoemPedras(t.f);
    // Laying costs 30 virtual ms per tile, so 28 × 30 = 840 in all, and four shuffle sounds play
    // over the whole table.
    EXPECT_EQ(t.plat.now() - start, 28 * 30);
    int shuffles = 0;
    for (const auto& s : t.plat.sounds)
        shuffles += s.path.ends_with("/embaralha.wav");
    EXPECT_EQ(shuffles, 4);
    // The last tile ends up at the same left edge as the first.
    EXPECT_EQ(t.f.PedrasEm[0].Left, 3630);
    EXPECT_EQ(t.f.PedrasEm[7].Left, 7950);
    EXPECT_EQ(t.f.PedrasEm[27].Top, 5805);
    EXPECT_EQ(t.f.PedrasEm[27].Left, 3630);
}

TEST(NewHand, ClicksDuringASlideOrOnTheTileJustTakenAreIgnored) {
    NewHandTable t;
    NovaMao(t.f, true);
    // A second click 3 ms after the first arrives while the first tile slides.
    t.plat.after(0, [&] { PedrasEm_Click(t.f, 5); });
    // Because the slide yields to the platform, the input due at 3 ms is delivered while the first
    // click is still running. It is dropped: tile 9 stays on the table and only slot 1 fills.
    t.plat.after(3, [&] { PedrasEm_Click(t.f, 9); });
    t.plat.runUntil(t.plat.now() + 500);
    EXPECT_EQ(t.f.g.CasaPegaJog, 2);
    EXPECT_TRUE(t.f.Jog[1].Visible);
    EXPECT_FALSE(t.f.Jog[2].Visible);
    EXPECT_TRUE(t.f.PedrasEm[9].Visible);
    EXPECT_EQ(t.f.g.UltimaPedraMesa, 5);
    // The tile just taken, clicked again, brings nothing.
    PedrasEm_Click(t.f, 5);
    EXPECT_FALSE(t.f.Jog[2].Visible);
    // A click on another tile slides it within the call, so slot 2 shows as soon as the call
    // returns.
    PedrasEm_Click(t.f, 9);
    EXPECT_TRUE(t.f.Jog[2].Visible);
}

TEST(NewHand, NewGameDoesNothingWhileFaceDownTilesAreOnTheTable) {
    NewHandTable t;
    NovaMao(t.f, true);
    ASSERT_TRUE(t.f.PedrasEm[0].Visible);
    t.f.PicNovoJogo.Enabled = true;
    PicNovoJogo_Click(t.f);
    // The deal count stays at the one NovaMao reported, and the button keeps its enabled state.
    EXPECT_EQ(t.takes.deals, 1);
    EXPECT_TRUE(t.f.PicNovoJogo.Enabled);
}

TEST(NewHand, NoSecondDealStartsInsideARunningOne) {
    NewHandTable t;
    t.f.PicNovoJogo.Enabled = true;
    // Both arrive at the first yield of the deal, before any tile is shown.
    t.plat.after(0, [&] { PicNovoJogo_Click(t.f); });
    t.plat.after(0, [&] { PicOK_Click(t.f); });
    NovaMao(t.f, false);
    // Neither the new-game click nor the OK, though both are delivered inside the running deal,
    // starts another deal.
    EXPECT_EQ(t.takes.deals, 1);
    EXPECT_TRUE(t.f.PicNovoJogo.Enabled);
    int shown = 0;
    for (const Control& p : t.f.PedrasEm)
        shown += p.Visible;
    // The running deal still lays all 28 tiles, as it would have with no click.
    EXPECT_EQ(shown, 28);
}

TEST(NewHand, ANewDealClosesThePreviousResult) {
    NewHandTable t;
    t.f.FrmBox1.Visible = true;
    t.f.FrmFim.Visible = true;
    PicNovoJogo_Click(t.f);
    EXPECT_FALSE(t.f.FrmBox1.Visible);
    EXPECT_FALSE(t.f.FrmFim.Visible);
}

TEST(DeslizaPedra, TakesHalfTheStepsAndEndsWithTheSlotInPlace) {
    struct Case {
        int velocidade;
        int steps;
    } cases[] = {{2, 1}, {3, 1}, {15, 7}, {39, 19}};
    for (const Case& c : cases) {
        NewHandTable t;
        // The step count is Velocidade halved by integer division: 2 and 3 give 1, 15 gives 7, 39
        // gives 19. The slide yields once more after the last step.
        t.f.g.Velocidade = static_cast<std::int16_t>(c.velocidade);
        Control& tile = t.f.PedrasEm[0];
        tile.move(6000, 4000);
        tile.Visible = true;
        Control& slot = t.f.Jog[1];
        slot.move(3000, 1000);
        std::vector<double> lefts;
        for (int k = 0; k < c.steps; ++k) {
            // One sample is scheduled per step, 5 ms apart, and exactly that many must fire before
            // the slide ends.
            t.plat.after(5 * k + 1, [&] { lefts.push_back(tile.Left); });
        }
        const long long yields = t.plat.yields;
        DeslizaPedra(t.f, slot, tile);
        EXPECT_EQ(t.plat.yields - yields, c.steps + 1) << c.velocidade;
        ASSERT_EQ(lefts.size(), static_cast<std::size_t>(c.steps));
        if (c.velocidade == 3) {
            // Moving from 6000 toward 3000, two thirds of the 3000 is 2000, which leaves the tile
            // at 4000.
            EXPECT_DOUBLE_EQ(lefts[0], 4000);  // two thirds of the way
        }
        // At the end the moving tile is hidden and put back where it started, and the slot shows
        // at its own place with the take sound.
        EXPECT_FALSE(tile.Visible);
        EXPECT_EQ(tile.Left, 6000);
        EXPECT_TRUE(slot.Visible);
        EXPECT_EQ(slot.Left, 3000);
        EXPECT_EQ(slot.Top, 1000);
        EXPECT_TRUE(t.plat.sounds.back().path.find("/pega") != std::string::npos);
    }
}
