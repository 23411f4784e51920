#!/usr/bin/env python3
"""Reads a simulator log: every "no" to the end-of-match question must be
followed by a click on the new-game button that starts a match and by the
first deal of the next match, with all points at zero.

usage: answers_lead_on.py LOGFILE
"""
import json
import sys


def main():
    events = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
    match, declined, bad = 0, 0, 0
    for i, e in enumerate(events):
        if e["ev"] == "deal":
            match = e["match"]
        if e["ev"] != "answer" or e["yes"]:
            continue
        declined += 1
        after = events[i + 1:i + 3]
        wanted = [{"ev": "newGame", "enabled": True},
                  {"ev": "deal", "match": match + 1, "hand": 1, "points": [0, 0, 0, 0]}]
        if len(after) < 2 or after[0] != wanted[0] or any(after[1].get(k) != v for k, v in wanted[1].items()):
            bad += 1
            print(f"event {i + 1}: a 'no' followed by {after}")
    print(f"{declined} matches declined, {bad} without a new match after them")
    return 0 if declined > 0 and bad == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
