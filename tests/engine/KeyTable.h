// A human's turn set up on the table, with the keyboard beside it.
#pragma once

#include <sstream>

#include "Fixture.h"
#include "Seating.h"
#include "board/Markers.h"
#include "keyboard/Teclado.h"
#include "players/Human.h"

namespace dv::test {

struct KeyTable : Table {
    Recorder rec;
    Teclado kb{f};

    explicit KeyTable(const std::array<std::array<const char*, 7>, 4>& hands = setOrderHands(),
                      const std::string& linha = "35") {
        f.events = &rec;
        f.opcoes.Loaded = true;
        f.opcoes.ChSomValue = 0;  // sounds reseed the generator from the clock
        nameSeats(f);
        seatHands(f, hands);
        f.g.Vez = "Jog";
        f.g.PontosCom1 = 1;  // past the opening of the match
        if (!linha.empty()) {
            layLine(f, linha);
            MarcaEsquerda(f, 4290, 3900, 420, 840);
            MarcaDireita(f, 4290, 7260, 420, 840);
            AtualizaMarcadores(f);
        }
    }
    void focus(Control& c) {
        kb.foco().sincroniza();
        kb.foco().poe(c);
    }
    // The mouse's drop: press, drag the tile's corner to (left, top), release.
    void drop(int slot, double left, double top) {
        Control& t = f.Jog[slot];
        Jog_MouseDown(f, slot, 1, 0, 100, 100);
        Jog_MouseMove(f, slot, 1, 0, static_cast<float>(100 + left - t.Left),
                      static_cast<float>(100 + top - t.Top));
        Jog_MouseUp(f, slot, 1, 0, 100, 100);
    }
    // Everything a key or a click may change, for comparing the two.
    std::string snapshot() const {
        std::ostringstream s;
        for (const std::string& l : rec.log)
            s << l << "\n";
        for (int i = 1; i <= 7; ++i)
            s << f.g.MaoJog[i] << "@" << f.Jog[i].Left << "," << f.Jog[i].Top << " ";
        s << "\n"
          << f.g.Linha << "|" << f.g.Vez << "|" << f.LblMessM.Caption << "|" << f.PicPassa.Visible
          << "|" << plat.documents.size() << "|" << plat.closing();
        return s.str();
    }
};

}  // namespace dv::test
