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


def wait_for(pattern, since, what, timeout=15):
    """Waits until a line said after line `since` matches; returns its match."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for line in heard()[since:]:
            if m := re.search(pattern, line):
                return m
        time.sleep(0.05)
    fail(f"{what}: expected {pattern!r}, heard {heard()[since:]}")


def press(key, pattern, what, timeout=15):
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
wait_for(r"Screen reader on", 0, "Orca starting", timeout=30)

start([program], "game.err")
wait_for(r"盤", 0, "the game's first focus", timeout=30)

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
press("Return", r"Tumblet", "設定 chosen")
press("Escape", r"\d行\d列", "the settings closed: the board again")
# The cursor is where the last hint put it; an arrow away from the edge moves it.
row, column = int(hint.group(1)), int(hint.group(2))
key, column = ("Left", column - 1) if column == 3 else ("Right", column + 1)
press(key, rf"{row}行{column}列", f"{key} after the settings")

print(f"orca check: passed ({count} moves, {len(heard())} utterances)")
stop_all()
