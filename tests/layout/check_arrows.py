#!/usr/bin/env python3
"""Every include of another library's header has a link behind it, and the build allows no other.

    check_arrows.py SOURCE_DIR ARROWS_FILE PATHS_FILE

ARROWS_FILE is what the build wrote: for each library folder, the libraries it links and those
it passes on to its dependents (its public links). A file of folder F may include a header of
folder G when F links G, or links a library that passes G on; a header of F, which F's
dependents include too, only when F passes G on itself. Exit 1 with each include no link allows.

PATHS_FILE holds each folder's include paths: those its own files see and those it gives its
dependents. Through them a folder must reach the headers of exactly the folders its links allow,
so the compiler refuses what this check would; exit 1 with each folder reached otherwise.
"""
import os
import re
import sys

source, arrows_file, paths_file = sys.argv[1], sys.argv[2], sys.argv[3]
links, passes = {}, {}
for line in open(arrows_file, encoding="utf-8"):
    folder, kind, listed = line.rstrip("\n").split(" ", 2)
    names = set()
    for entry in listed.split(";"):
        # Links a static library keeps to itself are marked LINK_ONLY: not passed on.
        if kind == "passes" and entry.startswith("$<LINK_ONLY:"):
            continue
        entry = entry.removeprefix("$<LINK_ONLY:").removesuffix(">")
        if entry.startswith("tumblet_"):
            names.add(entry.removeprefix("tumblet_"))
    (links if kind == "links" else passes)[folder] = names
folders = set(links)
if not folders:
    sys.exit(f"include arrows: {arrows_file} names no library")


def passed_on(folder, seen=None):
    """The folders whose headers a dependent of `folder` reaches through it."""
    seen = set() if seen is None else seen
    for other in passes.get(folder, ()):
        if other not in seen:
            seen.add(other)
            passed_on(other, seen)
    return seen


def reachable(folder):
    reach = set(links[folder])
    for other in links[folder]:
        reach |= passed_on(other)
    return reach


include = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/[^"]+"', re.M)
faults = []
checked = 0
for folder in sorted(folders):
    allowed_in_sources = reachable(folder) | {folder}
    allowed_in_headers = passed_on(folder) | {folder}
    for name in sorted(os.listdir(os.path.join(source, folder))):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(source, folder, name)
        allowed = allowed_in_headers if name.endswith(".h") else allowed_in_sources
        for other in include.findall(open(path, encoding="utf-8").read()):
            checked += 1
            if other in folders and other not in allowed:
                why = "its dependents are not passed" if name.endswith(".h") and other in allowed_in_sources else "no link reaches"
                faults.append(f"{folder}/{name} includes a header of {other}/, which {why}")


def read_paths():
    seen, shown = {}, {}
    for line in open(paths_file, encoding="utf-8"):
        folder, kind, listed = line.rstrip("\n").split(" ", 2)
        (seen if kind == "sees" else shown)[folder] = [d for d in listed.split(";") if d]
    return seen, shown


def one_header(folder):
    return next(n for n in sorted(os.listdir(os.path.join(source, folder))) if n.endswith(".h"))


def reached_through(directories):
    """The library folders whose headers an include "G/Name.h" finds on these paths."""
    return {other for other in folders
            if any(os.path.isfile(os.path.join(d, other, one_header(other))) for d in directories)}


seen_paths, shown_paths = read_paths()
for folder in sorted(folders):
    for what, directories, allowed in (
            ("its own files", seen_paths[folder], reachable(folder) | {folder}),
            ("its dependents", shown_paths[folder], passed_on(folder) | {folder})):
        allowed &= folders
        reached = reached_through(directories)
        for other in sorted(reached - allowed):
            faults.append(f"{folder}'s include paths let {what} reach the headers of {other}/, "
                          "which no link allows")
        for other in sorted(allowed - reached):
            faults.append(f"{folder}'s include paths keep the headers of {other}/ from {what}, "
                          "though a link allows them")
for fault in faults:
    print(f"include arrows: {fault}", file=sys.stderr)
if faults:
    sys.exit(1)
print(f"include arrows: {checked} includes of library headers, each with a link behind it; "
      f"the include paths of {len(folders)} libraries reach just what their links allow")
