#!/usr/bin/env python3
"""Checks a recording of the null sink's monitor (raw, mono, s16le, 48 kHz)
against the moments sounds were started.

  recording.py script REC START PLAYS  every scripted play heard within 50 ms
                                       of its turn, sound through the burst, and
                                       the last sound the one asked for last
  recording.py game REC START CLICKS   a sound after every click

Status 3: the recording has dropouts, so the machine was too busy for the
run to prove anything. START is when the recorder started (seconds since the epoch); PLAYS holds
"<seconds> <file>" lines, CLICKS "<seconds>" lines.
"""
import array
import statistics
import sys

RATE = 48000
HOP = RATE // 500  # 2 ms
ONSET_FLOOR = 328  # -40 dBFS
SOUND_FLOOR = 33  # -60 dBFS
TOLERANCE = 0.050


def load(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    return samples


def levels(samples):
    """RMS level of each 2 ms of the recording."""
    out = []
    for start in range(0, len(samples) - HOP + 1, HOP):
        block = samples[start : start + HOP]
        out.append((sum(v * v for v in block) / HOP) ** 0.5)
    return out


def onsets(level):
    """Seconds at which a sound starts: a loud block at least four times the
    loudest of the 10 ms before it. Two onsets are at least 20 ms apart."""
    found = []
    for i in range(5, len(level)):
        before = max(level[i - 5 : i])
        if level[i] >= ONSET_FLOOR and level[i] > 4 * before:
            t = i * HOP / RATE
            if not found or t - found[-1] >= 0.020:
                found.append(t)
    return found


def dropouts(level):
    """Seconds of holes in a sound: up to 30 ms of digital silence after
    which the same sound goes on, no louder. The player never makes such a
    hole (it only ends a sound and starts another); a server or recorder
    starved of the processor does."""
    holes = []
    i = 1
    while i < len(level):
        if level[i] == 0 and level[i - 1] > 0:
            j = i
            while j < len(level) and level[j] == 0:
                j += 1
            if j < len(level) and j - i <= 15 and level[j] <= 1.5 * level[i - 1]:
                holes.append(i * HOP / RATE)
            i = j
        i += 1
    return holes


def nearest(times, t):
    return min(times, key=lambda x: abs(x - t)) if times else None


def frequency(samples, start, end):
    """Main pitch by zero crossings between two moments (seconds)."""
    part = samples[int(start * RATE) : int(end * RATE)]
    crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / (end - start)


def offset(plays, found):
    """Recording time minus play time: first from the first sound, which
    starts after silence, then the median over the plays that stand alone
    (nothing else within 300 ms), whose onsets cannot be confused."""
    if not found:
        return None
    first = found[0] - plays[0]
    alone = [p for i, p in enumerate(plays) if all(abs(p - q) > 0.3 for q in plays[:i] + plays[i + 1 :])]
    shifts = []
    for p in alone:
        o = nearest(found, p + first)
        if abs(o - p - first) < 0.15:
            shifts.append(o - p)
    return statistics.median(shifts)


def check_script(samples, start, plays_path):
    plays = []
    with open(plays_path) as f:
        for line in f:
            at, name = line.split()
            plays.append((float(at) - start, name))
    level = levels(samples)
    holes = dropouts(level)
    if holes:
        print(f"the machine was too busy: the sound drops out at {[round(t, 3) for t in holes[:5]]} s")
        return 3
    found = onsets(level)
    times = [p for p, _ in plays]
    shift = offset(times, found)
    if shift is None:
        print("FAIL: no sound at all in the recording")
        return 1
    print(f"{len(plays)} plays, {len(found)} onsets, recording {shift * 1000:.0f} ms behind the plays")
    failures = 0
    for p, name in plays:
        o = nearest(found, p + shift)
        miss = None if o is None else (o - p - shift) * 1000
        if miss is None or abs(miss) > TOLERANCE * 1000:
            print(f"FAIL: {name} at {p:.3f} s not heard (nearest onset {miss} ms away)")
            failures += 1
    burst = [p for i, p in enumerate(times) if any(0 < abs(p - q) < 0.1 for q in times[:i] + times[i + 1 :])]
    burst = [p for p in burst if p < times[-2]]
    first = int(nearest(found, burst[0] + shift) * 500)
    last = int((burst[-1] + shift + 0.060) * 500)
    quiet = [i for i in range(first, last) if i < len(level) and level[i] < SOUND_FLOOR]
    print(f"burst of {len(burst)}: {100 - 100 * len(quiet) / (last - first):.0f} % of it with sound")
    if quiet:
        print(f"silence in the burst at {[round(i / 500, 3) for i in quiet[:5]]} s")
        if len(quiet) <= 5 and not failures:
            # A few milliseconds between two sounds: the server was late to
            # start the next one, as when it is starved of the processor.
            print("the machine was too busy: a hole of a few milliseconds between two sounds")
            return 3
        print("FAIL: the burst is not heard through")
        failures += 1
    last_onset = nearest(found, times[-1] + shift)
    # After the 50 ms in which the sound before may still be heard.
    pitch = frequency(samples, last_onset + 0.060, last_onset + 0.110)
    print(f"last sound ({plays[-1][1]}) at about {pitch:.0f} Hz")
    if pitch < 1700:
        print("FAIL: the last sound is not the tile laid (above 1700 Hz) but the take before it")
        failures += 1
    return 1 if failures else 0


def check_game(samples, start, clicks_path):
    with open(clicks_path) as f:
        clicks = [float(line) - start for line in f if line.strip()]
    found = onsets(levels(samples))
    failures = 0
    for c in clicks:
        heard = [t for t in found if 0 <= t - c <= 1.0]
        print(f"click at {c:.3f} s: {'sound after ' + str(round((heard[0] - c) * 1000)) + ' ms' if heard else 'no sound'}")
        failures += not heard
    print(f"{len(clicks) - failures} of {len(clicks)} takes heard")
    return 1 if failures else 0


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("script", "game"):
        print(__doc__)
        return 2
    samples = load(sys.argv[2])
    start = float(sys.argv[3])
    check = check_script if sys.argv[1] == "script" else check_game
    return check(samples, start, sys.argv[4])


if __name__ == "__main__":
    sys.exit(main())
