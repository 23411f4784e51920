// The sentences a screen reader says on its own, built from the game's events.
#include "access/Anunciador.h"

#include "game/Texts.h"

namespace dv {

namespace {

// Spells the first two characters of a code, so "34" becomes "3 e 4".
std::string pedra(const std::string& code) {
    return std::string(1, code[0]) + " e " + code[1];
}

// Words separated by blanks, as the line writes its tiles.
int pedrasNaLinha(const std::string& linha) {
    int n = 0;
    bool inWord = false;
    for (char c : linha) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        n += !blank && !inWord;
        inWord = !blank;
    }
    return n;
}

}  // namespace

// Saves the previous hook and puts itself in its place; the destructor puts the previous hook
// back. Every handler forwards to antes_ without checking it, so a watcher must already be set.
Anunciador::Anunciador(Frmmain& f, Fala fala) : f_(f), fala_(std::move(fala)), antes_(f.events) {
    f_.events = this;
}

Anunciador::~Anunciador() {
    f_.events = antes_;
}

void Anunciador::redeal(Seat s, const std::string& message) {
    antes_->redeal(s, message);
    fala_(message);
}

// Forwards first. A refused move is spoken only when it has a message. The human seat's moves and
// codes that are not two characters long stay silent. A line of exactly one tile means the move
// opened the hand.
void Anunciador::move(const MoveEvent& e) {
    antes_->move(e);
    if (!e.accepted) {
        if (!e.message.empty())
            fala_(e.message);
        return;
    }
    if (e.seat == Seat::Jog || e.code.size() != 2)
        return;
    const std::string& nome = f_.nomeLabel(e.seat).Caption;
    if (pedrasNaLinha(f_.g.Linha) == 1)
        fala_(nome + " abriu com " + pedra(e.code));
    else
        fala_(nome + " jogou " + pedra(e.code) + " na ponta " +
              (e.lado == "Esquerdo" ? "esquerda" : "direita"));
}

void Anunciador::pass(Seat s) {
    antes_->pass(s);
    if (s != Seat::Jog)
        fala_(f_.nomeLabel(s).Caption + " passou");
}

void Anunciador::handEnd(const std::string& message) {
    antes_->handEnd(message);
    fala_(message);
}

void Anunciador::matchEnd(Seat s, const std::string& message) {
    antes_->matchEnd(s, message);
    // The closing question is read after the message.
    fala_(message + " " + f_.FrmFim.LblPergunta.Caption);
}

}  // namespace dv
