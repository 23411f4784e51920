// The platform hears of each new match, the moment when a sound server that
// was missing is looked for again; a new-game click that starts nothing is
// not a new match.
#include "Fixture.h"
#include "game/NewHand.h"

namespace dv::test {
namespace {

TEST(MatchStart, ThePlatformHearsOfEachNewMatchOnly) {
    Table t;
    PicNovoJogo_Click(t.f);
    EXPECT_EQ(t.plat.matchesStarted, 1);
    // Tiles still lie on the table: the click is refused.
    PicNovoJogo_Click(t.f);
    EXPECT_EQ(t.plat.matchesStarted, 1);
}

}  // namespace
}  // namespace dv::test
