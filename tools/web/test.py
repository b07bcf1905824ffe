#!/usr/bin/env python3
"""./web test: plays the page in headless Chromium, as a child on a tablet would.

Serves build/web on 127.0.0.1 (a free port), loads the page, and with real touch
events goes splash -> policies -> main menu -> map -> level 1 until the first
customer's order bubble shows. Then it reloads the page and checks that the coins
and the level were kept (the store on IndexedDB), and writes docs/screens/web-menu.png
and docs/screens/web-level1.png. Any error in the console, a page exception or a
game error line fails the run. Prints the page's file sizes (gzip) and the time to
the first drawn frame.
"""

import base64
import functools
import gzip
import http.server
import os
import sqlite3
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, CdpError  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PAGE_DIR = os.path.join(ROOT, "build", "web")
SCREENS = os.path.join(ROOT, "docs", "screens")
WIDTH, HEIGHT = 1280, 720
STORE = "/libsdl/studio/pizza-kitchen/progress.db"

# Where a finger goes on each screen, as fractions of the page (the layout at 16:9).
TAPS = {
    "policies play": (0.684, 0.576),
    "menu play": (0.5625, 0.646),
    "kitchen no": (0.617, 0.722),
    "map level 1": (0.141, 0.819),
    "ad close": (0.945, 0.083),
    "targets ok": (0.637, 0.632),
}
# Where the first customer's order bubble shows (x, y, width, height).
BUBBLE = (730 / 1280, 110 / 720, 200 / 1280, 180 / 720)


class Failure(Exception):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve():
    handler = functools.partial(QuietHandler, directory=PAGE_DIR)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, browser, url):
        self.b = browser
        self.url = url
        self.lines = []  # (level, text) of everything the console said
        self.seen = 0
        self.b.call("Runtime.enable")
        self.b.call("Log.enable")
        self.b.call("Page.enable")
        self.b.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                    deviceScaleFactor=1, mobile=False)
        self.b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

    def pump(self):
        self.b.call("Runtime.evaluate", expression="0")
        for e in self.b.events[self.seen:]:
            method, p = e["method"], e.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
                self.lines.append((p.get("type"), text))
            elif method == "Runtime.exceptionThrown":
                d = p.get("exceptionDetails", {})
                text = d.get("exception", {}).get("description") or d.get("text")
                self.lines.append(("exception", text))
            elif method == "Log.entryAdded":
                entry = p.get("entry", {})
                self.lines.append(("browser-" + entry.get("level", ""), entry.get("text", "")))
        self.seen = len(self.b.events)

    def errors(self):
        bad = []
        for level, text in self.lines:
            if level in ("error", "exception", "assert", "browser-error") or text.startswith("error:"):
                bad.append(f"{level}: {text}")
        return bad

    def check(self):
        self.pump()
        bad = self.errors()
        if bad:
            raise Failure("the console has errors:\n  " + "\n  ".join(bad))

    def wait_line(self, text, timeout=20, after=0):
        """Waits for a console line that contains text; returns its index."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.check()
            for i in range(after, len(self.lines)):
                if text in self.lines[i][1]:
                    return i
            time.sleep(0.05)
        raise Failure(f"no console line with '{text}' after {timeout} s; the console said:\n  " +
                      "\n  ".join(f"{l}: {t}" for l, t in self.lines[-30:]))

    def wait_value(self, expression, timeout=20):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.check()
            v = self.b.evaluate(expression)
            if v:
                return v
            time.sleep(0.05)
        raise Failure(f"'{expression}' stayed false for {timeout} s")

    def load(self, reload=False):
        start = len(self.lines)
        if reload:
            self.b.call("Page.reload", ignoreCache=False)
        else:
            self.b.call("Page.navigate", url=self.url)
        self.wait_line("scene Splash", timeout=30, after=start)
        return self.wait_value("Module.firstFrameMs", timeout=30)

    def tap(self, name):
        fx, fy = TAPS[name]
        x, y = fx * WIDTH, fy * HEIGHT
        self.b.call("Input.dispatchTouchEvent", type="touchStart",
                    touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(0.08)
        self.b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.05)

    def tap_until(self, name, line, tries=12, wait=1.0):
        """Taps until the console says line: a button may be asleep at first."""
        start = len(self.lines)
        for _ in range(tries):
            self.tap(name)
            try:
                return self.wait_line(line, timeout=wait, after=start)
            except Failure:
                continue
        raise Failure(f"tapping '{name}' never led to '{line}'")

    def pixels(self, box, scale=0.1):
        """The screen inside box (x, y, w, h as fractions of the page), made small:
        a list of (r, g, b)."""
        x, y, w, h = box
        shot = self.b.call("Page.captureScreenshot", format="png", clip={
            "x": x * WIDTH, "y": y * HEIGHT, "width": w * WIDTH, "height": h * HEIGHT,
            "scale": scale})
        return png_pixels(base64.b64decode(shot["data"]))

    def wait_change(self, box, share, what, timeout=20):
        """Waits until `share` of the box's pixels differ from how they are now."""
        before = self.pixels(box)
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.check()
            now = self.pixels(box)
            changed = sum(max(abs(a - b) for a, b in zip(p, q)) > 40 for p, q in zip(before, now))
            if changed >= share * len(now):
                return
            time.sleep(0.1)
        raise Failure(f"{what} did not show within {timeout} s")

    def screenshot(self, path):
        data = self.b.call("Page.captureScreenshot", format="png")["data"]
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def stored(self):
        """The page's progress store, as SQLite reads it."""
        text = self.b.evaluate(
            "(() => { try { const d = FS.readFile('%s');"
            " let s = ''; for (const b of d) s += String.fromCharCode(b); return btoa(s); }"
            " catch (e) { return ''; } })()" % STORE)
        if not text:
            return {}
        with tempfile.NamedTemporaryFile(suffix=".db", delete=False) as f:
            f.write(base64.b64decode(text))
        try:
            db = sqlite3.connect(f.name)
            return dict(db.execute("SELECT key, value FROM progress"))
        finally:
            db.close()
            os.unlink(f.name)


def png_pixels(png):
    """The pixels of an 8-bit RGB or RGBA PNG, as (r, g, b), row by row."""
    chunks, i = {}, 8
    while i < len(png):
        n = int.from_bytes(png[i:i + 4], "big")
        kind = png[i + 4:i + 8]
        chunks[kind] = chunks.get(kind, b"") + png[i + 8:i + 8 + n]
        i += 12 + n
    width, height = int.from_bytes(chunks[b"IHDR"][0:4], "big"), int.from_bytes(chunks[b"IHDR"][4:8], "big")
    depth, colour = chunks[b"IHDR"][8], chunks[b"IHDR"][9]
    if depth != 8 or colour not in (2, 6):
        raise Failure(f"a screenshot in an unexpected PNG format ({depth} bits, colour type {colour})")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for k in range(stride):
            a = line[k - bpp] if k >= bpp else 0
            b, c = prev[k], prev[k - bpp] if k >= bpp else 0
            if kind == 1:
                line[k] = (line[k] + a) & 0xFF
            elif kind == 2:
                line[k] = (line[k] + b) & 0xFF
            elif kind == 3:
                line[k] = (line[k] + (a + b) // 2) & 0xFF
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[k] = (line[k] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(line)
        prev = line
    return [tuple(r[k:k + 3]) for r in rows for k in range(0, stride, bpp)]


def sizes():
    total = 0
    rows = []
    for name in ("index.html", "pizza-kitchen.js", "pizza-kitchen.wasm", "pizza-kitchen.data"):
        with open(os.path.join(PAGE_DIR, name), "rb") as f:
            raw = f.read()
        packed = len(gzip.compress(raw, 9))
        total += packed
        rows.append(f"  {name:22} {len(raw) / 1e6:6.2f} MB, gzip {packed / 1e6:6.2f} MB")
    rows.append(f"  {'in all (gzip)':22} {total / 1e6:6.2f} MB")
    return rows


def play(page):
    """The way a child goes on a first visit, up to the first customer's order."""
    first = page.load()
    page.wait_line("scene Policies", timeout=10)
    time.sleep(0.5)
    page.tap_until("policies play", "scene MainMenu")
    time.sleep(1.5)  # the menu's buttons wake after a second
    page.screenshot(os.path.join(SCREENS, "web-menu.png"))
    hidden_tab_is_quiet(page)
    page.tap_until("menu play", "scene CreatingElements", wait=3)
    # The kitchen opens with its question; the cross goes to the map.
    page.tap_until("kitchen no", "scene MapScene", wait=2)
    time.sleep(1.0)
    page.tap_until("map level 1", "scene loading", wait=2)
    page.wait_line("test ad shown", timeout=5)
    page.wait_line("scene ServingScene", timeout=15)
    time.sleep(3.2)  # the test interstitial's close button comes after 3 s
    page.tap("ad close")
    page.tap_until("targets ok", "moveInCharacter", wait=2)
    page.wait_line("order ", timeout=10)
    # The customer's thought bubble covers most of the wall above the counter.
    page.wait_change(BUBBLE, 0.4, "the order bubble")
    time.sleep(0.6)  # it grows in
    page.screenshot(os.path.join(SCREENS, "web-level1.png"))
    return first


def hidden_tab_is_quiet(page):
    """Another tab in front: the game's sound stops, and goes on when it is back."""
    state = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
    if page.b.evaluate(state) != "running":
        raise Failure(f"the sound did not start with the first touches ({page.b.evaluate(state)})")
    other = page.b.call("Target.createTarget", url="about:blank")["targetId"]
    try:
        page.wait_value("document.hidden && (%s) === 'suspended'" % state, timeout=10)
    finally:
        page.b.call("Target.closeTarget", targetId=other)
    page.b.call("Page.bringToFront")
    page.wait_value("!document.hidden && (%s) === 'running'" % state, timeout=10)


def kept_after_reload(page):
    """The store is on IndexedDB: a reload finds what the visit wrote, and shows it."""
    before = page.stored()
    for key in ("TotalCoins", "LevelCompletedNo"):
        if key not in before:
            raise Failure(f"the store has no {key} after the visit: {before}")
    page.check()
    page.load(reload=True)
    after = page.stored()
    if after != before:
        raise Failure(f"the reload found other progress: before {before}, after {after}")
    print(f"web test: progress kept over a reload: {after}")
def main():
    if not os.path.isfile(os.path.join(PAGE_DIR, "index.html")):
        print("web test: no page in build/web: run ./web build", file=sys.stderr)
        return 2
    server = serve()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = Browser(WIDTH, HEIGHT)
    try:
        page = Page(browser, url)
        first = play(page)
        kept_after_reload(page)
        page.check()
        # The page was on the screen all along: the game must not have paused itself.
        paused = [t for _, t in page.lines if "in the background" in t]
        if paused:
            raise Failure("the game paused while its page was shown: " + paused[0])
        print(f"web test: first frame drawn {first / 1000:.2f} s after the page began loading")
        warnings = sorted({t for level, t in page.lines if "warn" in (level or "")})
        for w in warnings:
            print(f"web test: the console warned: {w[:160]}")
    except (Failure, CdpError) as e:
        print(f"web test: FAILED: {e}", file=sys.stderr)
        try:
            shot = os.path.join(ROOT, "build", "web-test-failure.png")
            page.screenshot(shot)
            print(f"web test: the page at that moment: {shot}", file=sys.stderr)
        except (CdpError, OSError, NameError):
            pass
        return 1
    finally:
        browser.close()
        server.shutdown()
    print("\n".join(sizes()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
