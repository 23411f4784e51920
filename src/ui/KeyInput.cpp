/*
 * Filters key, mouse and focus events for the table window, the four name boxes and the sound box.
 * A key press becomes the game's key through teclaDe and runs inside the platform's dispatch. A
 * focus-in on a name box moves the game's focus there. After every platform sync, followFocus
 * moves Qt's focus back to match the game's, so the two foci stay in step in both directions.
 */
#include "ui/KeyInput.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "ui/DesktopPlatform.h"
#include "ui/OpcoesPanel.h"
#include "ui/TableWindow.h"

namespace dv {

namespace {

// Backtab is what Qt reports for Shift+Tab, so both map to Tab, and teclaDe sets shift for it.
// Letters are matched by key code, so typing n or N gives the same game key.
std::optional<Tecla> teclaDoCodigo(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Tecla::Tab;
        case Qt::Key_Left:
            return Tecla::Esquerda;
        case Qt::Key_Right:
            return Tecla::Direita;
        case Qt::Key_Up:
            return Tecla::Cima;
        case Qt::Key_Down:
            return Tecla::Baixo;
        case Qt::Key_Home:
            return Tecla::Home;
        case Qt::Key_End:
            return Tecla::End;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Tecla::Enter;
        case Qt::Key_Space:
            return Tecla::Espaco;
        case Qt::Key_Escape:
            return Tecla::Esc;
        case Qt::Key_F1:
            return Tecla::F1;
        case Qt::Key_N:
            return Tecla::N;
        case Qt::Key_O:
            return Tecla::O;
        case Qt::Key_P:
            return Tecla::P;
        case Qt::Key_V:
            return Tecla::V;
        case Qt::Key_H:
            return Tecla::H;
        case Qt::Key_Q:
            return Tecla::Q;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<TeclaComModificadores> teclaDe(const QKeyEvent& e) {
    // Alt and the logo key belong to the desktop.
    if (e.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    std::optional<Tecla> t = teclaDoCodigo(e.key());
    if (!t)
        return std::nullopt;
    Modificadores m;
    // Backtab counts as shifted even when the event's modifiers do not include Shift.
    m.shift = (e.modifiers() & Qt::ShiftModifier) || e.key() == Qt::Key_Backtab;
    m.ctrl = e.modifiers() & Qt::ControlModifier;
    return TeclaComModificadores{*t, m};
}

// Parented to the table window, so it is destroyed with it. The name boxes and the sound box are
// filtered as well, so the game sees their keys before the widgets do.
KeyInput::KeyInput(Teclado& teclado, DesktopPlatform& plat, TableWindow& table, OpcoesPanel* opcoes)
    : QObject(&table), teclado_(teclado), plat_(plat), table_(table), opcoes_(opcoes) {
    table.setFocusPolicy(Qt::StrongFocus);
    table.installEventFilter(this);
    if (opcoes) {
        for (int k = 0; k < 4; ++k)
            opcoes->nameBox(k)->installEventFilter(this);
        opcoes->soundBox()->installEventFilter(this);
    }
    // The existing sync handler is kept and run first, so installing this filter does not replace
    // whatever else follows a sync.
    std::function<void()> before = plat.onSync;
    plat.onSync = [this, before] {
        if (before)
            before();
        followFocus();
    };
}

// Returns -1 for any object that is not a name box, and always -1 when there is no options panel.
int KeyInput::nameBoxOf(const QObject* o) const {
    for (int k = 0; opcoes_ && k < 4; ++k) {
        if (o == opcoes_->nameBox(k))
            return k;
    }
    return -1;
}

bool KeyInput::eventFilter(QObject* watched, QEvent* e) {
    // The key is swallowed only when the game takes it; otherwise it goes on to the widget, which
    // is how typing reaches a name box.
    if (e->type() == QEvent::KeyPress)
        return key(static_cast<QKeyEvent&>(*e));
    // A mouse press hides the focus ring; the next key the game takes shows it again.
    if (e->type() == QEvent::MouseButtonPress)
        table_.showFocusRing(false);
    // A click into a name box moves the game's focus there too.
    if (int k = nameBoxOf(watched); k >= 0 && e->type() == QEvent::FocusIn) {
        Control& box = table_.model().opcoes.cNome[k];
        Foco& foco = teclado_.foco();
        const std::vector<Control*> v = foco.focaveis(Painel::Opcoes);
        // The game's focus moves only while the options panel is in front and the box is one of
        // its focusable controls.
        if (foco.painelDaFrente() == Painel::Opcoes &&
            std::find(v.begin(), v.end(), &box) != v.end())
            foco.poe(box);
    }
    return false;
}

bool KeyInput::key(QKeyEvent& e) {
    std::optional<TeclaComModificadores> t = teclaDe(e);
    // While the platform is closing, every key goes on to the widget untouched.
    if (!t || plat_.closing())
        return false;
    bool taken = false;
    plat_.dispatch([&] { taken = teclado_.tecla(t->tecla, t->mods); });
    if (taken)
        table_.showFocusRing(true);
    return taken;
}

void KeyInput::followFocus() {
    const Control* c = teclado_.foco().atual();
    // A name box gets Qt's focus only while it is visible. If the focused box is hidden, the loop
    // ends without returning and focus falls to the table instead.
    for (int k = 0; opcoes_ && k < 4; ++k) {
        QLineEdit* box = opcoes_->nameBox(k);
        if (c == &table_.model().opcoes.cNome[k] && box->isVisible()) {
            if (!box->hasFocus())
                box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Focus moves only when some other child widget holds it. If the table already has focus, or
    // nothing has it, focus is left as it is.
    QWidget* w = table_.focusWidget();
    if (w && w != &table_)
        table_.setFocus(Qt::OtherFocusReason);
}

}  // namespace dv
