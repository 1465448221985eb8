#!/usr/bin/env python3
"""Builds data/Orb.dat (6727 bytes) from the readable orb list tools/orbs/orbs.txt.

Each object has one orb per base aspect column; the orb of a pair is the mean of the two
objects' orbs, rounded half up to a tenth of a degree. Byte 217*i + 7*j + (k - 1) of the file
holds the orb of objects i and j in column k, in tenths of a degree.
"""
import pathlib
import sys

OBJECTS = 31
COLUMNS = 7


def read_orbs(path):
    orbs = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) != 2 + COLUMNS:
            sys.exit(f"{path}:{number}: expected index, name and {COLUMNS} orbs, found {len(words)} words")
        index = int(words[0])
        if not 0 <= index < OBJECTS or index in orbs:
            sys.exit(f"{path}:{number}: object index {index} out of range or repeated")
        tenths = [round(float(w) * 10) for w in words[2:]]
        if any(not 0 < t <= 255 for t in tenths):
            sys.exit(f"{path}:{number}: every orb must lie in 0.1..25.5 degrees")
        orbs[index] = tenths
    if len(orbs) != OBJECTS:
        sys.exit(f"{path}: {OBJECTS} objects expected, found {len(orbs)}")
    return orbs


def table_bytes(orbs):
    out = bytearray()
    for i in range(OBJECTS):
        for j in range(OBJECTS):
            for k in range(COLUMNS):
                out.append((orbs[i][k] + orbs[j][k] + 1) // 2)  # mean, halves rounded up
    assert len(out) == 217 * OBJECTS
    return bytes(out)


def main():
    here = pathlib.Path(__file__).resolve().parent
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here / "orbs.txt"
    target = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else here.parent.parent / "data" / "Orb.dat"
    target.write_bytes(table_bytes(read_orbs(source)))
    print(f"wrote {target} ({target.stat().st_size} bytes)")


if __name__ == "__main__":
    main()
