// The drawn controls on the accessibility bus: the table window answers with
// one child per control that the game's accessibility tree lists (role, pt-BR
// name, value and state), read afresh at every question. The keyboard's focus
// moves are sent as focus events, and the game's own announcements as name
// changes of a status line, which screen readers speak.
#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "access/Anunciador.h"
#include "keyboard/Teclado.h"

class QAccessibleInterface;

namespace dv {

class DesktopPlatform;
class OpcoesPanel;
class TableWindow;

class AccessibleTable {
  public:
    AccessibleTable(Teclado& teclado, DesktopPlatform& plat, TableWindow& table,
                    OpcoesPanel& opcoes);
    ~AccessibleTable();
    AccessibleTable(const AccessibleTable&) = delete;
    AccessibleTable& operator=(const AccessibleTable&) = delete;

    Frmmain& model() const;
    Teclado& teclado() const { return teclado_; }
    TableWindow& table() const { return table_; }
    const std::string& aviso() const { return aviso_; }
    // The child for a node of the game's tree, made once and kept.
    QAccessibleInterface* child(Painel p, const Control* c);

  private:
    void speak(const std::string& text);
    void afterSync();

    Teclado& teclado_;
    TableWindow& table_;
    Anunciador anunciador_;
    std::string aviso_;
    const Control* focused_ = nullptr;
    std::map<std::pair<Painel, const Control*>, QAccessibleInterface*> children_;
};

}  // namespace dv
