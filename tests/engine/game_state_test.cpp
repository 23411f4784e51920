/*
 * Checks ZeraVar and Frmmain's starting layout. ZeraVar must clear the per-hand fields set here on
 * both game state and form, leaving match points, the last winner, the turn, the double-six flag,
 * the previous line and the dealt hands alone. The form's controls must start at fixed positions
 * and sizes, with the pass button hidden, the score label at "0 pts", Timer1 running and Timer4
 * stopped.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

using namespace dv;

TEST(ZeraVar, ResetsTheHandAndKeepsTheMatch) {
    test::Table t;
    Frmmain& f = t.f;
    GameState& g = f.g;
    g.PontosCom2 = 3;
    g.Vencedor = "Com2";
    g.Vez = "Com3";
    g.SaidaDuploSeis = true;
    g.LinhaAnterior = "12 23";
    g.Linha = "12 23 34";
    g.PedrasJog = "06 13 ";
    g.TipoBatida = " Bateu e ";
    g.RumoDireito = "Sul";
    g.CurvaEsquerda = "Norte";
    g.JogoFechado = true;
    g.SomaCom1 = 9;
    g.CasaPegaJog = 4;
    g.MaosServidas = 3;
    g.UltimaPedraMesa = 12;
    g.OrigemTop = 7595;
    f.IndiceCom3 = 5;
    f.TopPedra = 7595;
    g.PrimeiraPedra = false;
    g.MaoJog[1] = "06";

    ZeraVar(f);

    EXPECT_EQ(g.Linha, "");
    EXPECT_EQ(g.PedrasJog, "");
    EXPECT_EQ(g.TipoBatida, "");
    EXPECT_EQ(g.RumoDireito, "");
    EXPECT_EQ(g.CurvaEsquerda, "");
    EXPECT_FALSE(g.JogoFechado);
    EXPECT_EQ(g.SomaCom1, 0);
    EXPECT_EQ(g.CasaPegaJog, 0);
    EXPECT_EQ(g.MaosServidas, 0);
    EXPECT_EQ(g.UltimaPedraMesa, 0);
    EXPECT_EQ(g.OrigemTop, 0);
    EXPECT_EQ(f.IndiceCom3, 0);
    EXPECT_EQ(f.TopPedra, 0);
    EXPECT_TRUE(g.PrimeiraPedra);
    // What belongs to the match, or to no hand, stays.
    EXPECT_EQ(g.PontosCom2, 3);
    EXPECT_EQ(g.Vencedor, "Com2");
    EXPECT_EQ(g.Vez, "Com3");
    EXPECT_TRUE(g.SaidaDuploSeis);
    EXPECT_EQ(g.LinhaAnterior, "12 23");
    EXPECT_EQ(g.MaoJog[1], "06");
}

// LblCom1N sits 330 right of and 60 below PicPonto[1]; PedrasEm 0, 13, 14 and 27 share Left 3630
// with Tops 1140 apart.
TEST(Frmmain, ControlsStartAtTheirPlaces) {
    test::Table t;
    Frmmain& f = t.f;
    struct Case {
        const Control& c;
        double left, top, width, height;
    } cases[] = {
        {f.Image1, 11505, 120, 300, 285},        {f.Image4, 11085, 120, 300, 270},
        {f.PicOpt, 8295, 8595, 1350, 270},       {f.PicNovoJogo, 10230, 8595, 1350, 270},
        {f.PicPonto[1], 10305, 6465, 1350, 615}, {f.LblCom1N, 10305 + 330, 6465 + 60, 990, 240},
        {f.LblMessM, 3705, 7275, 4530, 240},     {f.PicPassa, 8175, 7875, 1620, 360},
        {f.PicPassou1, 10710, 1980, 1110, 645},  {f.PicPassou2, 3540, 555, 630, 1065},
        {f.PicPassou3, 315, 6405, 1050, 630},    {f.PicLimit, 2775, 2835, 6390, 3270},
        {f.PedrasEm[0], 3630, 2385, 420, 840},   {f.PedrasEm[13], 3630, 3525, 420, 840},
        {f.PedrasEm[14], 3630, 4665, 420, 840},  {f.PedrasEm[27], 3630, 5805, 420, 840},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.c.Left, c.left) << c.c.name << c.c.index;
        EXPECT_EQ(c.c.Top, c.top) << c.c.name << c.c.index;
        EXPECT_EQ(c.c.Width, c.width) << c.c.name << c.c.index;
        EXPECT_EQ(c.c.Height, c.height) << c.c.name << c.c.index;
    }
    EXPECT_FALSE(f.PicPassa.Visible);
    EXPECT_EQ(f.LblJogP.Caption, "0 pts");
    EXPECT_TRUE(f.Timer1.enabled());
    EXPECT_FALSE(f.Timer4.enabled());
}
