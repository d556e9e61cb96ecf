# Plays the running game as a screen reader user would, over the accessibility bus: finds the
# board's cells by name, deals with the menu's press action, presses a cell and listens for
# what changed. Exits non-zero with a message on the first thing that is not as expected.
import sys
import time

import pyatspi


def fail(message):
    print(f"accessibility check: {message}", file=sys.stderr)
    sys.exit(1)


def find_all(acc, pred, found=None):
    found = [] if found is None else found
    if pred(acc):
        found.append(acc)
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            find_all(child, pred, found)
    return found


def find(app, pred, what):
    hits = find_all(app, pred)
    if not hits:
        fail(f"no {what} on the bus")
    return hits[0]


def cells(app):
    board = find(app, lambda a: a.getRoleName() == "panel" and a.name == "盤", "board named 盤")
    return {board.getChildAtIndex(i).name.split(" ")[0]: board.getChildAtIndex(i)
            for i in range(board.childCount)}


desk = pyatspi.Registry.getDesktop(0)
# The bus says nothing when an application joins it, so it is looked at until the game is
# there: at once on an idle machine; the bound is only for a game that never comes.
deadline = time.time() + 90
app = None
while time.time() < deadline and app is None:
    for i in range(desk.childCount):
        candidate = desk.getChildAtIndex(i)
        if candidate is not None and candidate.name == "Tumblet":
            app = candidate
    if app is None:
        time.sleep(0.05)
if app is None:
    fail("the game never appeared on the accessibility bus")

board = cells(app)
if len(board) != 9:
    fail(f"a 3x3 board shows {len(board)} cells")
target = find(app, lambda a: a.getRoleName() == "panel" and a.name == "完成図", "target named 完成図")
if target.childCount != 9:
    fail(f"the target shows {target.childCount} cells")
for name, cell in board.items():
    if cell.getRoleName() != "push button":
        fail(f"cell {name} is a {cell.getRoleName()}, not a push button")

heard = []
pyatspi.Registry.registerEventListener(lambda ev: heard.append(ev.source.name),
                                       "object:property-change:accessible-name")
start = find(app, lambda a: a.name == "スタート", "スタート item")
start.queryAction().doAction(0)
counter = find(app, lambda a: a.getRoleName() == "label" and a.name.startswith("回数 "), "counter")
give_up = find(app, lambda a: a.name == "ギブアップ", "ギブアップ item")
# The deal has ended when ギブアップ is offered.
deadline = time.time() + 10
while not give_up.getState().contains(pyatspi.STATE_SENSITIVE) and time.time() < deadline:
    time.sleep(0.1)
if not give_up.getState().contains(pyatspi.STATE_SENSITIVE):
    fail("after スタート the deal never ended")
if counter.name != "回数 0":
    fail(f"after スタート the counter reads {counter.name!r}")
before = {name: cell.name for name, cell in cells(app).items()}


def piece(name):
    """The piece a board cell's name tells: "2行3列 キャラクタ 一致"."""
    return name.split(" ")[1]


def flipped_by(row, column, plus):
    """The cells a press flips on the 3x3 board, by the game's rule."""
    steps = [(0, -1), (0, 1), (-1, 0), (1, 0)] if plus else [(-1, -1), (-1, 1), (1, -1), (1, 1)]
    return {f"{row + dr}行{column + dc}列" for dr, dc in steps
            if 1 <= row + dr <= 3 and 1 <= column + dc <= 3}


def completes(flips):
    """Whether pressing leaves every cell a キャラクタ, the 3x3 target the game starts with."""
    return all((piece(before[name]) == "キャラクタ") != (name in flips) for name in before)


# Whatever the deal gave: the first cell, from the centre on, whose press leaves the game in play,
# so the press is heard as a move rather than ending in the completion box.
for row, column in [(2, 2), (1, 1), (1, 2), (2, 1)]:
    name = f"{row}行{column}列"
    expected = flipped_by(row, column, piece(before[name]) == "キャラクタ")
    if not completes(expected):
        break
centre = cells(app)[name]
# What the deal sent is whatever came before the press: the bus keeps one sender's events in
# order, so nothing of the deal can come after the press's own.
dealt = len(heard)
centre.queryAction().doAction(0)


def press_heard():
    return heard[dealt:]


def press_told():
    """The press's news has all come: each flipped cell and the count."""
    return {n.split(" ")[0] for n in press_heard() if "行" in n} >= expected and "回数 1" in press_heard()


deadline = time.time() + 5
while time.time() < deadline and not press_told():
    time.sleep(0.05)
# A deal tells the reader each cell it changed once, and the count, which read 0 before the
# deal too, at most once, as play begins.
deal_heard = heard[:dealt]
counts = [n for n in deal_heard if n.startswith("回数")]
renamed = [n.split(" ")[0] for n in deal_heard if "行" in n]
others = [n for n in deal_heard if n not in counts and "行" not in n]
# The board started as the target, all キャラクタ: the cells the deal changed are its コマ.
changed_by_deal = {n for n in before if piece(before[n]) == "コマ"}
if counts not in ([], ["回数 0"]) or len(renamed) != len(set(renamed)) or set(renamed) != changed_by_deal or others:
    fail(f"a deal sent the names {deal_heard}, having changed {sorted(changed_by_deal)}")
after = {name: cell.name for name, cell in cells(app).items()}
changed = {name for name in after if after[name] != before[name]}
if changed != expected:
    fail(f"pressing {name} changed {sorted(changed)}, expected {sorted(expected)}")
if counter.name != "回数 1":
    fail(f"after one press the counter reads {counter.name!r}")
# Each flipped cell once and the count once: a name told twice is a reader saying it twice.
heard_cells = sorted(n.split(" ")[0] for n in press_heard() if "行" in n)
if heard_cells != sorted(expected) or press_heard().count("回数 1") != 1:
    fail(f"a listener heard {press_heard()}, expected each flipped cell and the count once")
print(f"accessibility check: passed ({len(deal_heard)} changes heard from the deal, {len(press_heard())} from the press)")
