# Times programs from exec to their main window being mapped on the X display in $DISPLAY,
# and reads their resident memory one second later. Used by scripts/bench.sh:
#   python3 bench_map.py RUNS TITLE NAME=PROGRAM [NAME=PROGRAM ...]
# Debian's python3 (python3-xlib). Runs alternate between the programs, so both meet the same machine; prints medians.
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def one_run(screen, root, program, title):
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    deadline = start + 30
    while mapped is None and time.perf_counter() < deadline:
        if not screen.pending_events():
            time.sleep(0.0005)
            continue
        event = screen.next_event()
        if event.type == X.MapNotify:
            try:
                name = event.window.get_wm_name()
            except Exception:
                name = None
            if name == title:
                mapped = time.perf_counter() - start
    time.sleep(1)
    memory = resident_kb(child.pid)
    child.terminate()
    child.wait()
    return mapped, memory


def main():
    runs = int(sys.argv[1])
    title = sys.argv[2]
    programs = [arg.split("=", 1) for arg in sys.argv[3:]]
    screen = display.Display()
    root = screen.screen().root
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    for _ in range(runs):
        for name, program in programs:
            mapped, kb = one_run(screen, root, program, title)
            if mapped is None:
                print(f"{name}: its window never mapped", file=sys.stderr)
                sys.exit(1)
            times[name].append(mapped * 1000)
            memory[name].append(kb / 1024)
    for name, _ in programs:
        print(f"{name:8} exec to mapped: median {statistics.median(times[name]):6.1f} ms "
              f"(best {min(times[name]):6.1f}); resident 1 s later: median {statistics.median(memory[name]):5.1f} MB")
    if len(programs) == 2:
        (a, _), (b, _) = programs
        print(f"ratio {a}/{b}: mapped {statistics.median(times[a]) / statistics.median(times[b]):.2f}x, "
              f"resident {statistics.median(memory[a]) / statistics.median(memory[b]):.2f}x  ({runs} runs each)")


main()
