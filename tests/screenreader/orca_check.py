# Runs the game under Orca and plays it by keys as a blind player would, checking after each
# key what Orca said (read from the speech log speechlog.py writes). Exits non-zero with what
# was heard at the first step that did not sound as it should.
#   orca_check.py PROGRAM WORKDIR     (inside a session bus, with DISPLAY set)
import json
import os
import re
import subprocess
import sys
import time

program, work = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
log_path = os.environ["TUMBLET_SPEECH_LOG"]
processes = []


def stop_all():
    # Orca refuses to start while another Orca of the same user runs: each one is seen gone.
    for p in reversed(processes):
        p.terminate()
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def fail(message):
    print(f"orca check: {message}", file=sys.stderr)
    for name in ("orca.err", "game.err"):
        path = os.path.join(work, name)
        if os.path.exists(path) and os.path.getsize(path):
            print(f"--- {name}:", open(path, errors="replace").read()[-3000:], file=sys.stderr)
    stop_all()
    sys.exit(1)


def start(command, errors=None, **kwargs):
    err = open(os.path.join(work, errors), "w") if errors else subprocess.DEVNULL
    p = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=err, **kwargs)
    processes.append(p)
    return p


def heard():
    try:
        with open(log_path, encoding="utf-8") as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


# A reader that answers a key late (Qt's bridge then waits for D-Bus's 25 s time-out before it
# hands the key on) is slow, not wrong: each step waits well past that.
STEP_TIMEOUT = 60


def wait_for(pattern, since, what, timeout=STEP_TIMEOUT):
    """Waits until a line said after line `since` matches; returns its match."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for line in heard()[since:]:
            if m := re.search(pattern, line):
                return m
        time.sleep(0.05)
    fail(f"{what}: expected {pattern!r}, heard {heard()[since:]}")


def press(key, pattern, what, timeout=STEP_TIMEOUT):
    since = len(heard())
    subprocess.run(["xdotool", "key", key], check=True)
    return wait_for(pattern, since, what, timeout)


# A screen reader the user runs is left alone: Orca would not start beside it.
if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
    print("orca check: skipped, another Orca runs for this user", file=sys.stderr)
    sys.exit(77)

# The accessibility bus, answering before anyone looks for it.
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
for _ in range(100):
    if subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                       "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0:
        break
    time.sleep(0.1)
else:
    fail("the accessibility bus never answered")

# Orca first, so it is listening before the game takes the focus.
prefs = os.path.join(work, "orca")
os.makedirs(prefs)
with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
    json.dump({"general": {"firstStart": False, "speechServerFactory": "speechlog",
                           "speechFactoryModules": ["speechlog"], "enableSpeech": True,
                           "enableTutorialMessages": False, "enableEchoByWord": False,
                           "enableKeyEcho": False},
               "pronunciations": {}, "keybindings": {},
               "profiles": {"default": {"profile": ["Default", "default"], "firstStart": False}}}, settings)
start(["orca", "-u", prefs], "orca.err", env=dict(os.environ, PYTHONPATH=here))
# Orca is a Python program of its own: on a busy machine its start can take a while.
wait_for(r"Screen reader on", 0, "Orca starting", timeout=120)

start([program], "game.err")
wait_for(r"盤", 0, "the game's first focus")

# A deal from the keyboard.
press("F10", r"スタート", "F10")
press("Return", r"notification ゲーム開始 回数 0", "スタート chosen")

# Hints and presses to the end: each move is heard with its count, then the completion box.
count = 0
while True:
    hint = press("h", r"notification ヒント (\d)行(\d)列 (キャラクタ|コマ) (一致|不一致) あと (\d+) 手",
                 f"the hint after {count} moves")
    left = int(hint.group(5))
    count += 1
    if left == 1:
        press("space", r"おめでどう", "the completing move")
        break
    press("space", rf"notification \dマス反転( \d行\d列)+ 回数 {count} 不一致 \d+マス\.?$", f"move {count}")
press("Return", r"\d行\d列", "the completion box closed: the board again")
press("space", r"notification ゲーム中ではありません", "a press with no game in play")

# The settings by keys, and back to the board.
press("F10", r"スタート", "F10 again")
press("Right", r"設定", "Right onto 設定")
press("Left", r"スタート", "Left from 設定: back to ゲーム")
press("Right", r"設定", "Right onto 設定 again")
press("Return", r"Tumblet", "設定 chosen")
press("Escape", r"\d行\d列", "the settings closed: the board again")
# The cursor is where the last hint put it; an arrow away from the edge moves it.
row, column = int(hint.group(1)), int(hint.group(2))
key, column = ("Left", column - 1) if column == 3 else ("Right", column + 1)
press(key, rf"{row}行{column}列", f"{key} after the settings")


# A dealt 4x4 game solved by ear without the hint, as a blind player would: the target is told
# when the size is chosen, the board by the deal's news; a plan by the help's rules; the
# cursor moved by arrows, each cell heard as it is reached. Then the same game again by the
# hint, and the keys of the two routes compared.
SIZE = 4


def cells_in(text):
    return [(int(r) - 1) * SIZE + int(c) - 1 for r, c in re.findall(r"(\d)行(\d)列", text)]


def after(board, cell):
    """The board (bit i set: cell i holds the diagonal piece) after a click on the cell."""
    r, c = divmod(cell, SIZE)
    steps = [(-1, -1), (-1, 1), (1, -1), (1, 1)] if board >> cell & 1 else [(0, -1), (0, 1), (-1, 0), (1, 0)]
    for dr, dc in steps:
        if 0 <= r + dr < SIZE and 0 <= c + dc < SIZE:
            board ^= 1 << ((r + dr) * SIZE + c + dc)
    return board


def distances_from(target):
    distance = {target: 0}
    frontier = [target]
    while frontier:
        nxt = []
        for board in frontier:
            for cell in range(SIZE * SIZE):
                b = after(board, cell)
                if b not in distance:
                    distance[b] = distance[board] + 1
                    nxt.append(b)
        frontier = nxt
    return distance


def keys_to(at, cell):
    """The fewest keys that take the cursor from `at` to `cell`: arrows, Home or End within the
    row, Ctrl+Home or Ctrl+End to the corners, or the cell's row and column as two digits."""
    r, c = divmod(at, SIZE)
    tr, tc = divmod(cell, SIZE)
    if at == cell:
        return []
    routes = [(["Down" if tr > r else "Up"] * abs(tr - r)) + (["Right" if tc > c else "Left"] * abs(tc - c)),
              [str(tr + 1), str(tc + 1)]]
    if tr == r and tc in (0, SIZE - 1):
        routes.append(["Home" if tc == 0 else "End"])
    if cell in (0, SIZE * SIZE - 1):
        routes.append(["ctrl+Home" if cell == 0 else "ctrl+End"])
    return min(routes, key=len)


def fewest_keys(board, cursor, distance):
    """The clicks of a shortest solution that needs the fewest keys between them."""
    memo = {}

    def best(b, at):
        if distance[b] == 0:
            return 0, []
        if (b, at) not in memo:
            options = []
            for cell in range(SIZE * SIZE):
                nb = after(b, cell)
                if distance.get(nb) == distance[b] - 1:
                    cost, rest = best(nb, cell)
                    options.append((len(keys_to(at, cell)) + 1 + cost, [cell] + rest))
            memo[(b, at)] = min(options)
        return memo[(b, at)]

    return best(board, cursor)[1]


press("F10", r"スタート", "F10 for the game by ear")
press("Right", r"設定", "Right onto 設定 for 4x4")
press("Return", r"Size 盤の大きさ", "設定 opened: the size group named")
# Each option is heard with the target it gives, a size with its pattern's name.
since = len(heard())
press("Down", r"^4 X 4", "4x4 chosen")
wait_for(r"^Pattern\d (すべてキャラクタ|コマ \d+マス)", since, "4x4 chosen: the pattern and its target told")
press("Tab", r"OK", "Tab to OK")
since = len(heard())
press("Tab", r"Pattern 完成図", "Tab into the pattern group: named")
wait_for(r"^(すべてキャラクタ|コマ \d+マス)", since, "Tab into the pattern group: the chosen target told")
since = len(heard())
press("Down", r"^Pattern\d", "the next pattern chosen")
told = wait_for(r"^(すべてキャラクタ.*|コマ \d+マス.*)$", since, "the next pattern chosen: its target told").group(1)
diagonal = cells_in(told.split("ほかは")[0]) if "すべて" not in told else []
target = sum(1 << cell for cell in diagonal)
reached = press("Escape", r"(\d)行(\d)列", "the settings closed: the board")
cursor = (int(reached.group(1)) - 1) * SIZE + int(reached.group(2)) - 1
press("F10", r"スタート", "F10 to deal 4x4")
# The deal's news names the cells that differ, so no key is needed to learn the board.
differ = press("Return", r"notification ゲーム開始 回数 0 (不一致 \d+マス.*)", "the 4x4 deal: its cells told").group(1)
board = target
for cell in cells_in(differ):
    board ^= 1 << cell
distance = distances_from(target)
plan = fewest_keys(board, cursor, distance)
by_ear = 0
for step, cell in enumerate(plan):
    route = keys_to(cursor, cell)
    for i, key in enumerate(route):
        by_ear += 1
        if key.isdigit() and i == 0:
            # The row's digit moves nothing yet: the column's names the cell.
            subprocess.run(["xdotool", "key", key], check=True)
            continue
        if key in ("Down", "Up", "Right", "Left"):
            cursor += {"Down": SIZE, "Up": -SIZE, "Right": 1, "Left": -1}[key]
        else:
            cursor = cell
        press(key, rf"{cursor // SIZE + 1}行{cursor % SIZE + 1}列", f"{key} towards cell {cell}")
    last = step == len(plan) - 1
    press("space", r"おめでどう" if last else rf"notification \dマス反転( \d行\d列)+ 回数 {step + 1} ",
          f"click {step + 1} of {len(plan)} by ear")
    by_ear += 1
press("Return", r"\d行\d列", "the completion box closed after the game by ear")

# The same game by the hint: H and Space for each move.
press("F10", r"スタート", "F10 to replay")
press("Down", r"リプレイ", "Down onto リプレイ")
press("Return", r"notification ゲーム開始 回数 0", "the replay")
by_hint = 0
while True:
    left = int(press("h", r"notification ヒント .* あと (\d+) 手", "a hint on the replay").group(1))
    by_hint += 2
    if left == 1:
        press("space", r"おめでどう", "the replay completed by the hint")
        break
    press("space", r"notification \dマス反転", "a hinted move on the replay")
if len(plan) != by_hint // 2:
    fail(f"by ear the game took {len(plan)} moves, by the hint {by_hint // 2}: not the fewest")
# The keys of the two routes, for the record: a short game's arrows weigh more than a long one's.
print(f"orca check: by ear {by_ear} keys ({len(plan)} moves), by the hint {by_hint} keys")
print(f"orca check: passed ({count} moves, {len(heard())} utterances)")
stop_all()
