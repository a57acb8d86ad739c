"""Figures of VELARA in headless Chromium (not a test): what the page
transfers, the time from navigation to the main menu with -s, and the
Horizon's frames and pictures sent to the canvas per second, paced and
unpaced. Run after `make web`:

    python3 bench/web_bench.py [build-web]
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser_test  # noqa: E402
import devtools  # noqa: E402

MENU_TIME = """new Promise((resolve) => {
  const look = () => (window.velara && velara.screenText().includes('Select a Displays'))
      ? resolve([performance.now(), velara.stats.sleptMs]) : setTimeout(look, 2);
  look();
})"""


def per_second(browser, seconds=5.0):
    """Frames and pictures presented a second."""
    count = "[velara.stats.frames, velara.stats.presents]"
    frames, presents = browser.evaluate(count)
    start = time.time()
    time.sleep(seconds)
    frames_after, presents_after = browser.evaluate(count)
    elapsed = time.time() - start
    return (frames_after - frames) / elapsed, (presents_after - presents) / elapsed


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    files = ["index.html", "velara.css", "velara_page.js", "velara.js", "velara.wasm", "velara.data"]
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in files}
    print("transfer on first load: %d bytes (%s)" % (sum(sizes.values()),
          ", ".join(f"{n} {s}" for n, s in sizes.items())))

    server = browser_test.serve(site)
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = os.path.join(site, "obj", "bench-profile")
    browser = devtools.Browser(profile)
    try:
        for run in range(3):
            browser.navigate(base + "?args=-s&scale=1")
            at, slept = browser.evaluate(MENU_TIME, await_promise=True)
            print(f"navigation to the main menu: {at:.0f} ms, of which the program's own pauses "
                  f"{slept} ms: {at - slept:.0f} ms beyond them")
        for hook, label in (("", "paced"), ("&unpaced=1", "unpaced")):
            browser.navigate(base + "?args=-s&scale=1" + hook)
            browser.evaluate(MENU_TIME, await_promise=True)
            devtools.press(browser, "1")
            time.sleep(2)
            frames, presents = per_second(browser)
            print(f"Horizon, {label}: {frames:.1f} frames, {presents:.1f} pictures a second")
            devtools.press(browser, "<Esc>")
    finally:
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
