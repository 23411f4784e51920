/*
 * Puts the game's accessibility tree on Qt's accessibility bus. An installed factory gives the
 * table window a TableInterface, and its children are rebuilt from ArvoreAcessivel at every query.
 * Real widgets (the name boxes and the sound box) stand in for their drawn controls; every other
 * node is a NodeInterface made once by AccessibleTable::child and kept in children_. A
 * NodeInterface holds only a panel and a control pointer and finds its node again on every
 * question. The file-scope pointers the and opcoesDaVez, set by the constructor, let the plain
 * factory function reach the live instance, and speak and afterSync send the name-change and focus
 * events.
 */
#include "ui/AccessibleTable.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <vector>

#include "access/Acessivel.h"
#include "ui/DesktopPlatform.h"
#include "ui/OpcoesPanel.h"
#include "ui/TableWindow.h"

namespace dv {

namespace {

// Set by the constructor and cleared by the destructor; the factory and every node's isValid test
// it.
AccessibleTable* the = nullptr;  // the factory is a plain function

QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

// Rotulo and Placar both map to StaticText; a value outside the listed cases gets NoRole.
QAccessible::Role papelQt(Papel p) {
    switch (p) {
        case Papel::Painel:
            return QAccessible::Dialog;
        case Papel::Botao:
            return QAccessible::Button;
        case Papel::Pedra:
            return QAccessible::Graphic;
        case Papel::Rotulo:
            return QAccessible::StaticText;
        case Papel::Placar:
            return QAccessible::StaticText;
        case Papel::Escolha:
            return QAccessible::RadioButton;
        case Papel::Deslizante:
            return QAccessible::Slider;
        case Papel::CampoDeTexto:
            return QAccessible::EditableText;
        case Papel::Caixa:
            return QAccessible::CheckBox;
    }
    return QAccessible::NoRole;
}

// The drawn controls shown now, the table's panel node left out: the window is the table.
std::vector<NoAcessivel> nosAgora() {
    // Every call rebuilds the whole tree from the model and the keyboard, so each query from Qt
    // pays for a full rebuild.
    std::vector<NoAcessivel> v = ArvoreAcessivel(the->model(), the->teclado());
    // The Mesa node without a control is removed here because filhos appends its own status-line
    // child in that place.
    std::erase_if(v, [](const NoAcessivel& n) { return !n.controle && n.painel == Painel::Mesa; });
    return v;
}

// One drawn control, found again in the game's tree at every question.
class NodeInterface : public QAccessibleInterface {
  public:
    // No copy of the node is kept, so name, value and state are never stale.
    NodeInterface(Painel p, const Control* c) : painel_(p), controle_(c) {}

    // Once the AccessibleTable is destroyed, every node held by Qt reports itself invalid.
    bool isValid() const override { return the != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return the->table().windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&the->table());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        // The Mesa node without a control is the status line: its name is the last announcement
        // stored in aviso_, and its other texts are empty.
        if (!controle_ && painel_ == Painel::Mesa)
            return t == QAccessible::Name ? texto(the->aviso()) : QString();
        std::optional<NoAcessivel> n = no();
        if (!n)
            return {};
        if (t == QAccessible::Name)
            return texto(n->nome);
        if (t == QAccessible::Value)
            return texto(n->valor);
        return {};
    }
    QRect rect() const override {
        // Only nodes with a control have a rectangle. pixelsOf gives widget-local coordinates,
        // which are mapped to the screen.
        std::optional<QRectF> r = controle_ ? the->table().pixelsOf(*controle_) : std::nullopt;
        if (!r)
            return {};
        QRect local = r->toAlignedRect();
        return {the->table().mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override {
        if (!controle_ && painel_ == Painel::Mesa)
            return QAccessible::StatusBar;
        std::optional<NoAcessivel> n = no();
        return n ? papelQt(n->papel) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        std::optional<NoAcessivel> n = no();
        if (!n) {
            // A node that is missing from the current tree is marked invisible, except the status
            // line, which the filtered tree never contains.
            s.invisible = controle_ != nullptr || painel_ != Painel::Mesa;
            return s;
        }
        s.focusable = n->focavel;
        s.focused = n->focado;
        s.disabled = !n->ativo;
        s.checkable = n->papel == Papel::Escolha || n->papel == Papel::Caixa;
        s.checked = s.checkable && n->marcado;
        // A hinted tile and the score of the seat whose turn it is stand out.
        s.selected = !s.checkable && n->marcado;
        return s;
    }

  private:
    std::optional<NoAcessivel> no() const {
        // Nodes are matched by panel and control pointer, and the first match is returned.
        for (NoAcessivel& n : nosAgora()) {
            if (n.painel == painel_ && n.controle == controle_)
                return n;
        }
        return std::nullopt;
    }

    Painel painel_;
    const Control* controle_;
};

// The table window: its children are the drawn controls, the real name boxes
// and check box in their place, and the status line.
class TableInterface : public QAccessibleWidget {
  public:
    explicit TableInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Client, "Dorvanto") {}

    // The child list is rebuilt on every call, so the count and the indices follow the tree as it
    // changes.
    int childCount() const override { return static_cast<int>(filhos().size()); }
    QAccessibleInterface* child(int i) const override {
        std::vector<QAccessibleInterface*> v = filhos();
        return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        std::vector<QAccessibleInterface*> v = filhos();
        // Comparing pointers works because child() returns the same kept interface for the same
        // node.
        auto it = std::find(v.begin(), v.end(), c);
        return it == v.end() ? -1 : static_cast<int>(it - v.begin());
    }
    QAccessibleInterface* focusChild() const override {
        // The first child whose state reports focus is taken as the focus child.
        for (QAccessibleInterface* c : filhos()) {
            if (c->state().focused)
                return c;
        }
        return nullptr;
    }

  private:
    std::vector<QAccessibleInterface*> filhos() const {
        std::vector<QAccessibleInterface*> v;
        if (!the)
            return v;
        for (const NoAcessivel& n : nosAgora()) {
            // A real widget is used when one exists, so the screen reader reaches the actual
            // editable box or check box.
            QWidget* real = realWidget(n);
            v.push_back(real ? QAccessible::queryAccessibleInterface(real)
                             : the->child(n.painel, n.controle));
        }
        // The status line always comes last while the instance exists.
        v.push_back(the->child(Painel::Mesa, nullptr));
        return v;
    }
    static QWidget* realWidget(const NoAcessivel& n);
};

OpcoesPanel* opcoesDaVez = nullptr;

// The four cNome controls map to the name boxes 0..3, and ChSom maps to the sound box; every other
// node has no real widget.
QWidget* TableInterface::realWidget(const NoAcessivel& n) {
    const Opcoes& o = the->model().opcoes;
    for (int k = 0; k < 4; ++k) {
        if (n.controle == &o.cNome[k])
            return opcoesDaVez->nameBox(k);
    }
    return n.controle == &o.ChSom ? opcoesDaVez->soundBox() : nullptr;
}

// Only the table window gets a custom interface; returning nullptr lets Qt use its defaults for
// every other object.
QAccessibleInterface* factory(const QString&, QObject* o) {
    if (the && o == &the->table())
        return new TableInterface(&the->table());
    return nullptr;
}

}  // namespace

AccessibleTable::AccessibleTable(Teclado& teclado, DesktopPlatform& plat, TableWindow& table,
                                 OpcoesPanel& opcoes)
    : teclado_(teclado),
      table_(table),
      anunciador_(table.model(), [this](const std::string& s) { speak(s); }) {
    the = this;
    opcoesDaVez = &opcoes;
    // The pt-BR accessible names for the player's name box and the three computers' name boxes.
    const char* nomes[4] = {"Seu nome", "Nome do computador 1", "Nome do computador 2",
                            "Nome do computador 3"};
    for (int k = 0; k < 4; ++k)
        opcoes.nameBox(k)->setAccessibleName(QString::fromUtf8(nomes[k]));
    opcoes.soundBox()->setAccessibleName(texto(table.model().opcoes.Label1.Caption));
    // The window was shown before this: its plain interface goes, ours comes.
    if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(&table))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    QAccessible::installFactory(factory);
    // The previous onSync is kept and run first, so the windows are synced before the focus is
    // compared.
    std::function<void()> before = plat.onSync;
    plat.onSync = [this, before] {
        if (before)
            before();
        afterSync();
    };
}

AccessibleTable::~AccessibleTable() {
    // Removing the factory stops new table interfaces; clearing the pointer makes the nodes Qt
    // still holds report invalid.
    QAccessible::removeFactory(factory);
    the = nullptr;
}

Frmmain& AccessibleTable::model() const {
    return table_.model();
}

QAccessibleInterface* AccessibleTable::child(Painel p, const Control* c) {
    // On first use, operator[] inserts a null slot, and the reference lets the new interface fill
    // it. Registering the interface gives it a unique id in Qt, and the map keeps it for reuse.
    QAccessibleInterface*& i = children_[{p, c}];
    if (!i) {
        i = new NodeInterface(p, c);
        QAccessible::registerAccessibleInterface(i);
    }
    return i;
}

void AccessibleTable::speak(const std::string& text) {
    // The text is stored even when accessibility is inactive, so the status line's name is current
    // when a reader connects later.
    aviso_ = text;
    if (!QAccessible::isActive())
        return;
    // The event names only the status line; a reader that asks for its new name gets aviso_
    // through text().
    QAccessibleEvent e(child(Painel::Mesa, nullptr), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void AccessibleTable::afterSync() {
    const Control* c = teclado_.foco().atual();
    // An event is sent only when the control changes. focused_ is updated even when the new
    // control is null or accessibility is off. Example: moving from a control to none sends
    // nothing, and moving back to it sends a Focus event.
    if (c == focused_)
        return;
    focused_ = c;
    if (!c || !QAccessible::isActive())
        return;
    // The node's panel is taken from the panel in front.
    QAccessibleEvent e(child(teclado_.foco().painelDaFrente(), c), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

}  // namespace dv
