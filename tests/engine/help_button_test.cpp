// The help button: the help beside the program goes to the desktop, and when
// the desktop cannot open it the table says so for two seconds.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "game/Shell.h"

using namespace dv;

TEST(HelpButton, SaysOnTheTableWhenTheHelpCannotBeOpened) {
    struct Case {
        bool desktopOpens;
        std::string message;
    } cases[] = {{true, ""}, {false, kAjudaIndisponivel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktopOpens);
        test::Table t;
        t.plat.documentsOpen = c.desktopOpens;
        Image4_Click(t.f);
        ASSERT_EQ(t.plat.documents.size(), 1u);
        EXPECT_EQ(t.plat.documents[0], t.f.programDir + "/ajudadomino.chm");
        EXPECT_EQ(t.f.LblMessM.Caption, c.message);
        t.plat.runUntil(t.plat.now() + 2000);
        EXPECT_EQ(t.f.LblMessM.Caption, "");
    }
}
