"""VELARA in headless Chromium: the page built by `make web`, served on
127.0.0.1, driven with real key and mouse events through the DevTools
protocol. The pictures must equal the headless backend's of the same
instant, pixel for pixel; Menu Save must survive a reload; a printout must
give a PNG page.

usage: browser_test.py --site DIR --velara-script PATH --data DIR --work DIR
"""

import argparse
import functools
import http.server
import os
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

CLOCK = "1990-01-01T11:59:59"
VIEW_ANGLE_HINT = "Press Retrn to Change View Angle for Zenith Display"
# The native pictures of the same instant, from the headless backend.
NATIVE_SCRIPT = """\
wait "V E L A R A"
snap menu.png
keys 1
wait "Updating: Real Time"
wait " 1/01/1990  12:00:00    "
snap horizon.png
keys <Esc>
wait "View Dir - S"
keys <Esc>y
expect-exit 0
"""


class Failure(Exception):
    pass


def wait_for(what, condition, timeout=30.0, interval=0.1):
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


class Session:
    def __init__(self, browser, work):
        self.browser = browser
        self.work = work

    def text(self):
        return self.browser.evaluate("window.velara ? window.velara.screenText() : ''") or ""

    def wait_text(self, text, timeout=30.0):
        print(f"browser_test: waiting for \"{text}\"", file=sys.stderr, flush=True)
        try:
            wait_for(f'"{text}" on the text screen', lambda: text in self.text(), timeout)
        except Failure as failure:
            raise Failure(f"{failure}; the screen shows:\n{self.text()}") from None

    def canvas_size(self):
        return tuple(self.browser.evaluate(
            "(() => { const c = document.getElementById('screen'); return [c.width, c.height]; })()"))

    def wait_picture(self, name, reference, timeout=30.0):
        """Screenshots until one equals the reference picture."""
        height, width = len(reference), len(reference[0])
        deadline = time.time() + timeout
        while True:
            shot = None
            if self.canvas_size() == (width, height):
                shot = self.browser.screenshot(width, height)
                if shot == reference:
                    return
            if time.time() > deadline:
                if shot is not None:
                    with open(os.path.join(self.work, name + ".actual.png"), "wb") as f:
                        f.write(devtools.encode_png(shot))
                    differing = sum(1 for a, b in zip(shot, reference) for p, q in zip(a, b) if p != q)
                    raise Failure(f"{name}: {differing} pixels differ from the native picture "
                                  f"(browser's in {name}.actual.png)")
                raise Failure(f"{name}: the canvas never had the native picture's size {width}x{height}")
            time.sleep(0.2)

    def keys(self, keys):
        devtools.press(self.browser, keys)

    def select_setup_item(self, hint):
        """Moves along the setup bar until the item's hint shows."""
        for _ in range(12):
            if hint in self.text():
                return
            self.keys("<Right>")
            time.sleep(0.15)
        self.wait_text(hint, timeout=2)


def native_pictures(velara_script, data, work):
    run = os.path.join(work, "native")
    shutil.rmtree(run, ignore_errors=True)
    os.makedirs(os.path.join(run, "data"))
    os.makedirs(os.path.join(run, "out"))
    for name in ("starfile", "cometfil"):
        shutil.copy(os.path.join(data, name), os.path.join(run, "data", name))
    script = os.path.join(run, "pictures.script")
    with open(script, "w") as f:
        f.write(NATIVE_SCRIPT)
    subprocess.run([velara_script, "--data", os.path.join(run, "data"), "--out", os.path.join(run, "out"),
                    "--clock", CLOCK, "--script", script, "--", "-s"], check=True, timeout=120)
    pictures = {}
    for name in ("menu", "horizon"):
        with open(os.path.join(run, "out", name + ".png"), "rb") as f:
            pictures[name] = devtools.decode_png(f.read())
    return pictures


def serve(site):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def run_checks(session, base, pictures):
    browser = session.browser
    page = base + f"?clock={CLOCK}&args=-s&scale=1"

    # The menu and the Horizon equal the native program's pictures.
    browser.navigate(page)
    session.wait_text("V E L A R A")
    session.wait_picture("menu", pictures["menu"])
    session.keys("1")
    session.wait_picture("horizon", pictures["horizon"])
    session.keys("<Esc>")
    session.wait_text("View Dir - S")

    # A form opened with Enter takes a new value; Menu Save keeps it.
    session.select_setup_item(VIEW_ANGLE_HINT)
    session.keys("<Enter>")
    session.wait_text("Zenith View Angle")
    session.keys("75<Esc>")
    session.wait_text("View Angle 75.0")
    session.select_setup_item("Press Retrn to Save Menu Parameters to File MENU.SAV")
    session.keys("<Enter>")
    session.wait_text("Menu Setup Saved")
    session.keys("x")
    session.wait_text("Select a Displays")
    wait_for("the settings in the browser's storage",
             lambda: browser.evaluate("localStorage.getItem('velara/menu.sav') !== null"), timeout=5)

    # After a reload the program starts from the saved file; a changed value
    # comes back with Restore.
    browser.navigate(page)
    session.wait_text("View Angle 75.0")
    session.select_setup_item(VIEW_ANGLE_HINT)
    session.keys("<Enter>")
    session.wait_text("Zenith View Angle")
    session.keys("30<Esc>")
    session.wait_text("View Angle 30.0")
    session.select_setup_item("Press Retrn to Restore Menu Parameters from File MENU.SAV")
    session.keys("<Enter>")
    session.wait_text("Menu Setup Restored")
    session.keys("x")
    session.wait_text("View Angle 75.0")

    # l in the Horizon prints it: the page offers a PNG page of paper size.
    session.keys("1")
    wait_for("the Horizon", lambda: session.canvas_size() == (640, 480))
    tones_before = browser.evaluate("velara.stats.tones")
    session.keys("l")
    wait_for("a printout", lambda: browser.evaluate(
        "velara.printouts.some(p => p.type === 'image/png' && !p.pending)"), timeout=120, interval=0.5)
    size = browser.evaluate("""(async () => {
        const page = velara.printouts.find(p => p.type === 'image/png');
        const bytes = new Uint8Array(await (await fetch(page.url)).arrayBuffer());
        const signature = Array.from(bytes.slice(0, 8)).join(',');
        const bitmap = await createImageBitmap(new Blob([bytes]));
        return [signature, bitmap.width, bitmap.height];
    })()""", await_promise=True)
    if size != ["137,80,78,71,13,10,26,10", 1836, 2376]:
        raise Failure(f"the printout page is not a letter-size PNG: {size}")
    # The printout ends with five beeps of three notes each, played by the page.
    wait_for("the printout's beeps",
             lambda: browser.evaluate("velara.stats.tones") - tones_before == 15, timeout=10)
    session.keys("<Esc>")
    session.wait_text("View Dir - S")

    # The shell key: no shell in the browser, a key goes back to the menu.
    session.keys("^")
    session.wait_text("There is no command shell in the browser.")
    session.keys("x")
    session.wait_text("Select a Displays")

    # The mouse: a click on the right third of the menu's last line asks
    # for the exit (driver row 112 of 200 is picture row 224 of 400); both
    # buttons together answer Y.
    def mouse(kind, button, buttons):
        return ("Input.dispatchMouseEvent", {"type": kind, "x": 500, "y": 226, "button": button,
                                             "buttons": buttons, "clickCount": 1})

    browser.call(*mouse("mouseMoved", "none", 0))
    browser.call(*mouse("mousePressed", "left", 1))
    browser.call(*mouse("mouseReleased", "left", 0))
    session.wait_text("Exit Velara? (Y/N)")
    browser.call_together([mouse("mousePressed", "left", 1), mouse("mousePressed", "right", 3)])
    browser.call_together([mouse("mouseReleased", "right", 1), mouse("mouseReleased", "left", 0)])
    try:
        wait_for("the program to end", lambda: browser.evaluate("velara.stats.finished") == 0, timeout=10)
    except Failure as failure:
        raise Failure(f"{failure}: ended with {browser.evaluate('velara.stats.finished')}, "
                      f"the screen shows:\n{session.text()}") from None

    # Ctrl+C in a display: the break message, then the end with status 130.
    browser.navigate(page)
    session.wait_text("V E L A R A")
    session.keys("1")
    wait_for("the Horizon", lambda: session.canvas_size() == (640, 480))
    session.keys("<Ctrl-C>")
    session.wait_text("Ctrl-Break Terminated Program at Your Request.")
    wait_for("the end after the break", lambda: browser.evaluate("velara.stats.finished") == 130, timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--velara-script", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    for name in ("index.html", "velara.js", "velara.wasm", "velara.data"):
        if not os.path.exists(os.path.join(args.site, name)):
            print(f"browser_test: {name} is missing from {args.site} (make web)", file=sys.stderr)
            return 1

    pictures = native_pictures(args.velara_script, args.data, args.work)
    server = serve(args.site)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = devtools.Browser(os.path.join(args.work, "profile"))
    try:
        run_checks(Session(browser, args.work), base, pictures)
    except Failure as failure:
        print(f"browser_test: {failure}", file=sys.stderr)
        return 1
    finally:
        browser.close()
        server.shutdown()
    print("browser_test: menu and Horizon equal the native pictures; save, reload, restore; printout; "
          "shell key; mouse; Ctrl+C")
    return 0


if __name__ == "__main__":
    sys.exit(main())
