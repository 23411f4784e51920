// Keys on the table window reach the game's keyboard: each key event is
// mapped onto the keyboard's own keys and handled inside the platform's
// dispatch, as a click is. Keys the game does not take go on to the widget
// (typing in the options' name boxes). Qt's focus follows the game's: the
// name box the game focuses gets the typing, the table gets everything else.
#pragma once

#include <QObject>
#include <optional>

#include "keyboard/Teclado.h"

class QKeyEvent;

namespace dv {

class DesktopPlatform;
class OpcoesPanel;
class TableWindow;

struct TeclaComModificadores {
    Tecla tecla;
    Modificadores mods;
};

// The game's key for a Qt key event; none for keys the game never answers.
std::optional<TeclaComModificadores> teclaDe(const QKeyEvent& e);

class KeyInput : public QObject {
  public:
    KeyInput(Teclado& teclado, DesktopPlatform& plat, TableWindow& table, OpcoesPanel* opcoes);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    bool key(QKeyEvent& e);
    // Gives Qt's focus to the name box the game focuses, or to the table.
    void followFocus();
    int nameBoxOf(const QObject* o) const;

    Teclado& teclado_;
    DesktopPlatform& plat_;
    TableWindow& table_;
    OpcoesPanel* opcoes_;
};

}  // namespace dv
