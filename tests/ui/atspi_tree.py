"""Reads the game's window over the accessibility bus, as a screen reader
would: atspi_tree.py <phase>. Phase "options": the options panel after the
splash; phase "hand": a hand in play. Prints what is wrong and exits 1."""
import sys
import time

import pyatspi

phase = sys.argv[1]


def app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "Dorvanto":
                return a
        time.sleep(0.1)
    print("no Dorvanto on the bus")
    sys.exit(1)


def walk(node, out):
    for i in range(node.childCount):
        c = node.getChildAtIndex(i)
        if c is None:
            continue
        out.append(c)
        walk(c, out)
    return out


nodes = walk(app(), [])
seen = {(n.getRoleName(), n.name): n for n in nodes}
problems = []


def expect(role, name, *states):
    n = seen.get((role, name))
    if n is None:
        problems.append("missing %s %r" % (role, name))
        return
    have = n.getState()
    for s in states:
        if not have.contains(s):
            problems.append("%s %r lacks %s" % (role, name, pyatspi.stateToString(s)))


if phase == "options":
    for name in ["Cancelar", "OK", "Fechar", "Ajuda", "Opções"]:
        expect("push button", name, pyatspi.STATE_ENABLED)
    for k, name in enumerate(["Seu nome", "Nome do computador 1", "Nome do computador 2",
                              "Nome do computador 3"]):
        expect("text", name, pyatspi.STATE_EDITABLE)
    expect("check box", "Tocar Som", pyatspi.STATE_CHECKED)
    expect("slider", "Velocidade")
    expect("radio button", "Verso 1", pyatspi.STATE_CHECKED)
    expect("radio button", "Verso 2")
else:
    tiles = [n for n in nodes if n.getRoleName() == "image" and n.name.startswith("Pedra ")]
    faces = [n.name for n in tiles if n.name != "Pedra virada"]
    if len(faces) < 2:
        problems.append("fewer than two face-up tiles: %r" % faces)
    if not any(n.name == "Pedra virada" for n in tiles):
        problems.append("no face-down tile named")
    ends = [n.name for n in nodes if n.name.startswith("Ponta ")]
    # With this seed the human opens, so the line may still be empty: then
    # neither end is listed, never one alone.
    left = [e for e in ends if e.startswith("Ponta esquerda: ")]
    right = [e for e in ends if e.startswith("Ponta direita: ")]
    if len(left) != len(right) or len(ends) not in (0, 2):
        problems.append("the line's ends: %r" % ends)
    scores = [n for n in nodes if n.name in ("Jogador", "Bruno", "Carla", "Renato")
              and n.getRoleName() == "label"]
    if len(scores) != 4:
        problems.append("score boxes: %r" % [n.name for n in scores])
    focused = [n.name for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSED)]
    if len(focused) != 1:
        problems.append("focused: %r" % focused)
    for name in ["Fechar", "Ajuda", "Opções", "Novo Jogo"]:
        expect("push button", name)

for p in problems:
    print(p)
print("%s: %d nodes on the bus" % (phase, len(nodes)))
sys.exit(1 if problems else 0)
