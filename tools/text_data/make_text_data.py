#!/usr/bin/env python3
"""Writes the shipped text data files data/Pars.prs and data/Degrees.psv in code page 866 with
CR LF line ends, from their readable UTF-8 sources beside this script (*.txt)."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent.parent / "data"
FILES = {"Pars.prs.txt": "Pars.prs", "Degrees.psv.txt": "Degrees.psv"}


def main():
    for source, target in FILES.items():
        lines = (HERE / source).read_text(encoding="utf-8").splitlines()
        text = "".join(line.rstrip() + "\r\n" for line in lines)
        out = DATA / target
        out.write_bytes(text.encode("cp866"))
        print(f"wrote {out} ({out.stat().st_size} bytes, {len(lines)} lines)")


if __name__ == "__main__":
    main()
