"""Plays one hand of the real game with keys alone, choosing each key from
the game's event log: keyboard_player.py <program> <log>. Run inside an X
server; exits 0 when the log shows the hand's end."""
import json
import subprocess
import sys
import time

program, log = sys.argv[1], sys.argv[2]
SEATS = ["Jog", "Com1", "Com2", "Com3"]


def events():
    try:
        with open(log) as f:
            return [json.loads(line) for line in f if line.strip()]
    except FileNotFoundError:
        return []


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def wait_for(test, seconds):
    end = time.time() + seconds
    while time.time() < end:
        evs = events()
        if test(evs):
            return evs
        time.sleep(0.1)
    return None


def fail(why):
    print(why)
    game.kill()
    sys.exit(1)


def whose_turn(evs):
    """The seat to play after the last event, or None between moves."""
    seat = None
    for e in evs:
        if e["ev"] == "start":
            seat = e["vez"]
        elif (e["ev"] == "move" and e["accepted"]) or e["ev"] == "pass":
            seat = SEATS[(SEATS.index(e["seat"]) + 1) % 4]
        elif e["ev"] in ("handEnd", "out", "blocked"):
            return None
    return seat


def grows(n, test=lambda e: True):
    return lambda evs: len(evs) > n and any(test(e) for e in evs[n:])


game = subprocess.Popen([program], stderr=subprocess.DEVNULL)
time.sleep(5.5)  # the splash, then the options panel
key("Escape")  # Cancelar
time.sleep(0.5)
key("n")  # Novo Jogo
if not wait_for(lambda evs: any(e["ev"] == "deal" for e in evs), 10):
    fail("no deal after N")
time.sleep(2)
# Novo Jogo goes grey under the focus, which steps to Opções; the row of
# face-down tiles is the stop before it.
key("shift+Tab")
for _ in range(7):
    key("Return")
    time.sleep(0.6)
if not wait_for(lambda evs: any(e["ev"] == "start" for e in evs), 20):
    fail("no start after seven Enters on the face-down tiles")

def into_hand():
    """Tabs until the focus is on a hand tile: V flips only a hand tile, so a
    flip in the log says the focus is there; flipped back at once. False when
    the turn has gone on meanwhile (a slow machine logs a move late)."""
    for _ in range(8):
        if whose_turn(events()) != "Jog":
            return False
        n = len(events())
        key("v")
        if wait_for(grows(n, lambda e: e["ev"] == "flip"), 1):
            key("v")
            return True
        key("Tab")
    fail("Tab never reached the hand")


deadline = time.time() + 150
while time.time() < deadline:
    evs = events()
    if any(e["ev"] == "handEnd" for e in evs):
        break
    if whose_turn(evs) != "Jog":
        time.sleep(0.2)
        continue
    time.sleep(1)  # the computer's tile lands
    n = len(events())
    key("p")
    if wait_for(grows(n, lambda e: e["ev"] == "pass"), 1):
        continue
    for slot in range(8):
        # Back to the hand before each try, wherever the focus went meanwhile.
        if not into_hand():
            break
        key("Home", *["Right"] * slot)
        n = len(events())
        key("Return")
        evs = wait_for(grows(n, lambda e: e["ev"] == "move" and e["seat"] == "Jog"), 2)
        if evs and any(e["ev"] == "move" and e["seat"] == "Jog" and e["accepted"] for e in evs[n:]):
            break
time.sleep(1)
key("Return")  # OK on the box closing the hand
time.sleep(1)
key("ctrl+q")
try:
    game.wait(10)
except subprocess.TimeoutExpired:
    fail("still running after Ctrl+Q")
sys.exit(0 if any(e["ev"] == "handEnd" for e in events()) else 1)
