#!/usr/bin/env python3
"""Writes the list of the program's functions that short runs execute, run by run, for the
linker to lay them out side by side (nuvestra/start_order.txt):

    tools/start-order.py build/nuvestra nuvestra/start_order.txt

A short run then reads its code from a few neighbouring pages instead of from pages all over
the program's text, each of which costs a page fault. The runs are the ones a user starts most:
--version, a chart as text and as JSON, a report and a few ephemeris rows. Each is watched by
valgrind's callgrind (Debian: valgrind). A list that has grown stale (a function renamed or
gone) only lays the code out less well: the linker skips names it does not know.

Run it again after a large change of the code a chart runs through, and commit the list."""
import os
import re
import subprocess
import sys
import tempfile

RECORD = "Bench 12.3.1973.21:4324(55.45,37.35)"
RUNS = [
    ["--version"],
    ["--chart", RECORD],
    ["--chart", RECORD, "--json"],
    ["--report", RECORD],
    ["--ephemeris", "Bench 1.1.2000.0:00(0,0)", "--step", "1", "--count", "3", "--format", "csv", "--jobs", "1"],
]

# The C runtime's start-up code, which every run executes before callgrind names a function.
RUNTIME_START = ["_start", "deregister_tm_clones", "register_tm_clones", "__do_global_dtors_aux", "frame_dummy"]

ENTRY = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")


def functions_run(profile, program):
    """The program's functions in the profile, in the order the profile names them first."""
    objects, functions, names, current = {}, {}, [], None
    with open(profile, errors="replace") as f:
        for line in f:
            m = ENTRY.match(line.rstrip("\n"))
            if not m:
                continue
            kind, index, name = m.groups()
            table = objects if kind.endswith("ob") else functions
            if name is not None:
                table[index] = name
            if kind == "ob":
                current = objects.get(index)
            elif kind == "fn" and current and os.path.realpath(current) == program:
                names.append(functions.get(index, ""))
    return names


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: tools/start-order.py PROGRAM OUTPUT")
    program, output = os.path.realpath(sys.argv[1]), sys.argv[2]
    data = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "data")
    order, seen = list(RUNTIME_START), set(RUNTIME_START)
    with tempfile.TemporaryDirectory() as scratch:
        for k, args in enumerate(RUNS):
            profile = os.path.join(scratch, f"run{k}")
            subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}",
                            program, *args], cwd=data, check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            # The functions this run adds to the earlier ones', by name: within a run the order
            # matters little (they all lie side by side), and a list written anew then differs
            # from the last one only where the code did.
            added = set()
            for name in functions_run(profile, program):
                name = re.sub(r"'\d+$", "", name)  # callgrind's mark of a recursive call
                if name and not name.startswith("0x") and not name.startswith("(") and name not in seen:
                    added.add(name)
            seen |= added
            order.extend(sorted(added))
    with open(output, "w") as f:
        f.write("# The functions short runs of nuvestra execute, the first run's first, each run's by name;\n"
                "# the linker lays them out side by side. Written by tools/start-order.py: do not edit.\n")
        f.write("".join(name + "\n" for name in order))
    print(f"{len(order)} functions in {output}")


if __name__ == "__main__":
    main()
