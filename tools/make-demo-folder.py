#!/usr/bin/env python3
"""Writes a folder of made-up statistics files, 24 days of practice in both formats,
for trying the program and for the screenshot in README.md."""
import random
import sys
from pathlib import Path

TEXT = "the quick brown fox jumps over the lazy dog and types again "


def keystroke(i, error_rate):
    c = TEXT[i % len(TEXT)]
    typed = random.choice("asdfjkl") if random.random() < error_rate else c
    return c, typed


def write_line_format(f, mean, error_rate):
    time = 100000
    for i in range(79 * 6):
        time += max(30, int(random.gauss(mean, mean * 0.35)))
        a, b = keystroke(i, error_rate)
        f.write(f"{i}\t{time}\t{a}\t{b}\n")


def write_session_format(f, mean, error_rate):
    # The wider session line: increment, the two characters, then the trainer's running
    # speed, arrhythmia and error count and a closing field, which the interval study reads.
    for session in range(5):
        f.write("*\n")
        errors = 0
        for i in range(120):
            a, b = keystroke(i, error_rate)
            errors += a != b
            increment = max(30, int(random.gauss(mean, mean * 0.3)))
            f.write(f"{increment}\t{a}\t{b}\t{int(60000 / mean)}\t30\t{errors}\t0\n")


def main(folder):
    random.seed(7)
    Path(folder).mkdir(parents=True, exist_ok=True)
    for day in range(24):
        mean = 60000 / (160 + day * 7 + random.uniform(-10, 10))
        error_rate = max(0.005, 0.04 - day * 0.0013)
        with open(Path(folder) / f"day{day + 1:02d}.stat", "w", newline="\n") as f:
            writer = write_line_format if day % 3 == 2 else write_session_format
            writer(f, mean, error_rate)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "demo-stats")
