# Runs the game under Orca and plays it by keys as a blind player would, checking after each
# key what Orca said (read from the speech log speechlog.py writes). Exits non-zero with what
# was heard at the first step that did not sound as it should.
#   orca_check.py PROGRAM WORKDIR     (inside a session bus, with DISPLAY set)
import json
import os
import re
import statistics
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


# Orca would not start beside another one it can see: a check that heard nothing is no pass.
if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
    fail("another Orca runs for this user where this check can see it, so its own would not start")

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
# Where the game stands: D with the count, and Orca's Where am I with the cell and its key.
press("d", r"notification 回数 \d+ すべて一致", "D after the completed game")
press("KP_Enter", r"\d行\d列 (キャラクタ|コマ) 一致 push button", "Where am I on the board")

# The settings by keys, and back to the board.
press("F10", r"スタート", "F10 again")
press("Right", r"設定", "Right onto 設定")
press("Left", r"スタート|ゲーム メニュー", "Left from 設定: back to ゲーム")
press("Right", r"設定", "Right onto 設定 again")
press("Return", r"Tumblet", "設定 chosen")
press("Escape", r"\d行\d列", "the settings closed: the board again")
# The cursor is where the last hint put it; an arrow away from the edge moves it.
row, column = int(hint.group(1)), int(hint.group(2))
key, column = ("Left", column - 1) if column == 3 else ("Right", column + 1)
press(key, rf"{row}行{column}列", f"{key} after the settings")


# Ten dealt games over the three sizes solved by ear without the hint, settings included, as a blind player would:
# the target is told as the pattern is chosen, the board by the deal's news; the plan is the
# player's own reckoning (tumblet-distances, beside the game: how far a board is from the
# target, never the game's hint key); the cursor moved by the fewest keys, each cell heard as it
# is reached. The keys are counted against the inputs a sighted player gives the same games:
# a click on 設定, on the size and the pattern when they change, on OK, on ゲーム and スタート,
# one a move, and OK on the completion box.
GAMES = [(3, 2), (3, 4), (3, 5), (4, 5), (4, 3), (4, 1), (5, 3), (5, 5), (5, 1), (4, 2)]
MOVING = ("Down", "Up", "Right", "Left", "Home", "End", "Prior", "Next", "ctrl+Home", "ctrl+End")
distances_tool = os.path.join(os.path.dirname(os.path.abspath(program)), "tumblet-distances")


def cells_in(text, size):
    return [(int(r) - 1) * size + int(c) - 1 for r, c in re.findall(r"(\d)行(\d)列", text)]


def after(board, cell, size):
    """The board (bit i set: cell i holds the diagonal piece) after a click on the cell."""
    r, c = divmod(cell, size)
    steps = [(-1, -1), (-1, 1), (1, -1), (1, 1)] if board >> cell & 1 else [(0, -1), (0, 1), (-1, 0), (1, 0)]
    for dr, dc in steps:
        if 0 <= r + dr < size and 0 <= c + dc < size:
            board ^= 1 << ((r + dr) * size + c + dc)
    return board


def moved(at, key, size):
    r, c = divmod(at, size)
    last = size - 1
    r, c = {"Down": (min(r + 1, last), c), "Up": (max(r - 1, 0), c), "Right": (r, min(c + 1, last)),
            "Left": (r, max(c - 1, 0)), "Home": (r, 0), "End": (r, last), "Prior": (0, c), "Next": (last, c),
            "ctrl+Home": (0, 0), "ctrl+End": (last, last)}[key]
    return r * size + c


def moving_keys(at, cell, size):
    """The fewest arrows, Home, End, Page Up, Page Down, Ctrl+Home and Ctrl+End that take the
    cursor to the cell."""
    routes, frontier = {at: []}, [at]
    while cell not in routes:
        nxt = []
        for here_ in frontier:
            for key in MOVING:
                there = moved(here_, key, size)
                if there not in routes:
                    routes[there] = routes[here_] + [key]
                    nxt.append(there)
        frontier = nxt
    return routes[cell]


def click_keys(at, cell, size):
    """The keys of one move: a moving route's last key taken with Shift clicks where it lands;
    else the cell's row and column as two digits, or nothing, then Space."""
    route = moving_keys(at, cell, size)
    digits = [str(cell // size + 1), str(cell % size + 1), "space"]
    if not route:
        return ["space"]
    shifted = route[:-1] + ["shift+" + route[-1]]
    return shifted if len(shifted) <= len(digits) else digits


class Reckoning:
    """How far boards are from one target, asked of tumblet-distances and remembered."""

    def __init__(self, size, pattern):
        self.tool = subprocess.Popen([distances_tool, str(size), str(pattern)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.target = int(self.tool.stdout.readline())
        self.known = {}

    def distance(self, board):
        if board not in self.known:
            self.tool.stdin.write(f"{board}\n")
            self.tool.stdin.flush()
            self.known[board] = int(self.tool.stdout.readline())
        return self.known[board]

    def close(self):
        self.tool.stdin.close()
        self.tool.wait()


def fewest_keys(board, cursor, size, reckoning):
    """The clicks of a shortest solution that needs the fewest keys."""
    memo = {}

    def best(b, at):
        left = reckoning.distance(b)
        if left == 0:
            return 0, []
        if (b, at) not in memo:
            options = []
            for cell in range(size * size):
                nb = after(b, cell, size)
                if reckoning.distance(nb) == left - 1:
                    cost, rest = best(nb, cell)
                    options.append((len(click_keys(at, cell, size)) + cost, [cell] + rest))
            memo[(b, at)] = min(options)
        return memo[(b, at)]

    return best(board, cursor)[1]


ear = {"keys": 0, "characters": []}


def key(name, pattern, what):
    """A key of the player's, counted, with the characters Orca said for it."""
    since = len(heard())
    found = press(name, pattern, what)
    ear["keys"] += 1
    ear["characters"].append(sum(len(line) for line in heard()[since:]))
    return found


def choose_by_digit(pattern_of, wanted, what):
    """The wanted option's number, as a player who knows it presses it; returns where in the
    speech the key's began."""
    since = len(heard())
    key(wanted, pattern_of, f"{what}: {wanted}")
    return since


sighted = 0
size_now, pattern_now = 3, 1
cursor = None
for size, pattern in GAMES:
    game = f"{size}x{size} Pattern{pattern}"
    key("s", r"Size 盤の大きさ", f"{game}: S opened 設定, the size group named")
    sighted += 2
    told = None
    if size != size_now:
        since = choose_by_digit(rf"^{size} X {size}", str(size), f"{game}: the size")
        # A size is heard with its pattern's target: the pattern kept needs no more keys.
        told = wait_for(r"Pattern\d (すべてキャラクタ.*|コマ \d+マス.*)$", since, f"{game}: the size's target told").group(1)
        sighted += 1
    if pattern != pattern_now or told is None:
        # Ctrl and a digit choose the pattern from the size group, and tell its target; the
        # pattern chosen already is chosen again to hear it.
        since = choose_by_digit(r"Pattern 完成図", f"ctrl+{pattern}", f"{game}: the pattern")
        wait_for(rf"^Pattern{pattern}\b", since, f"{game}: the pattern named")
        told = wait_for(r"(すべてキャラクタ.*|コマ \d+マス.*)$", since, f"{game}: the pattern's target told").group(1)
        sighted += pattern != pattern_now
    size_now, pattern_now = size, pattern
    reckoning = Reckoning(size, pattern)
    heard_target = sum(1 << c for c in cells_in(told.split("ほかは")[0], size)) if "すべて" not in told else 0
    if heard_target != reckoning.target:
        fail(f"{game}: the target heard, {heard_target}, is not the pattern's, {reckoning.target}")
    since = len(heard())
    reached = key("Return", r"(\d)行(\d)列", f"{game}: OK, the board again")
    # Back on the board, the cell is what the player is on; the board was named when met.
    if any("盤" in line for line in heard()[since:]):
        fail(f"{game}: back on the board from 設定, the board's name was said again: {heard()[since:]}")
    cursor = (int(reached.group(1)) - 1) * size + int(reached.group(2)) - 1
    key("F10", r"スタート", f"{game}: F10 to deal")
    differ = key("Return", r"notification ゲーム開始 回数 0 (不一致 \d+マス.*)", f"{game}: the deal, its cells told").group(1)
    sighted += 2
    board = reckoning.target
    for cell in cells_in(differ, size):
        board ^= 1 << cell
    plan = fewest_keys(board, cursor, size, reckoning)
    reckoning.close()
    for step, cell in enumerate(plan):
        keys = click_keys(cursor, cell, size)
        for i, name in enumerate(keys):
            if name[0].isdigit() and i == 0:
                # The row's digit moves nothing yet: the column's names the cell.
                subprocess.run(["xdotool", "key", name], check=True)
                ear["keys"] += 1
                continue
            if i < len(keys) - 1:
                cursor = moved(cursor, name, size) if not name.isdigit() else cell
                key(name, rf"{cursor // size + 1}行{cursor % size + 1}列", f"{game}: {name} towards cell {cell}")
                continue
            cursor = cell
            last = step == len(plan) - 1
            key(name, r"おめでどう" if last else rf"notification \dマス反転( \d行\d列)+ 回数 {step + 1} ",
                f"{game}: click {step + 1} of {len(plan)}")
    key("Return", r"\d行\d列", f"{game}: the completion box closed")
    sighted += len(plan) + 1
    print(f"orca check: {game} by ear, {len(plan)} moves")

# The last game again by the hint, H and Space a move: the ear's plan was the fewest moves.
press("F10", r"スタート", "F10 to replay")
press("Down", r"リプレイ", "Down onto リプレイ")
press("Return", r"notification ゲーム開始 回数 0", "the replay")
by_hint = 0
while True:
    left = int(press("h", r"notification ヒント .* あと (\d+) 手", "a hint on the replay").group(1))
    by_hint += 1
    if left == 1:
        press("space", r"おめでどう", "the replay completed by the hint")
        break
    press("space", r"notification \dマス反転", "a hinted move on the replay")
if len(plan) != by_hint:
    fail(f"by ear the last game took {len(plan)} moves, by the hint {by_hint}: not the fewest")
press("Return", r"\d行\d列", "the replay's completion box closed")

# The help by ear: a link followed by the keys leaves the player on the page it opens (the
# contents tree only marks the page), and Shift+Tab tells each link it reaches.
press("F10", r"スタート", "F10 for the help")
press("Left", r"ヘルプ メニュー 目次", "Left onto the help menu's 目次")
press("Return", r"目次 tree", "the help opened on its contents")
press("Tab", r"page tab list", "Tab onto the tabs")
press("Tab", r"read only text", "Tab onto the page")
press("Tab", r"リンク 遊び方", "Tab onto the page's first link")
since = len(heard())
press("Return", r"ページ 遊び方", "the link followed")
if any("tree" in line for line in heard()[since:]):
    fail(f"a link followed by the keys was told as a move to the contents tree: {heard()[since:]}")
press("shift+Tab", r"リンク 解き方のこつ", "Shift+Tab onto the page's last link")
press("shift+Tab", r"リンク キャラクタと反転ポイント", "Shift+Tab onto the link before it")
print(f"orca check: by ear {ear['keys']} keys, a sighted player {sighted} inputs "
      f"({ear['keys'] / sighted:.2f}x); characters heard a key: median {statistics.median(ear['characters']):.0f}, "
      f"in all {sum(ear['characters'])}")
print(f"orca check: passed ({count} moves, {len(heard())} utterances)")
stop_all()
