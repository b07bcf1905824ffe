"""The game's page in headless Chromium, as tools/web/test.py drives it: a finger's
taps at named places, the console read for the game's lines and errors, waits,
screenshots and their pixels, the progress store read back through SQLite.
"""

import base64
import os
import sqlite3
import tempfile
import time
import zlib

from cdp import CdpError


# The page plays at 16:9 with a phone's density; the other shapes are looked at.
WIDTH, HEIGHT, RATIO = 1280, 720, 2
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


def navigating(error):
    """A question the page could not answer because a load replaced it meanwhile."""
    return "navigated or closed" in str(error) or "context was destroyed" in str(error)


class Failure(Exception):
    pass


class Page:
    def __init__(self, browser, url):
        self.b = browser
        self.url = url
        self.lines = []  # (level, text) of everything the console said
        self.seen = 0
        self.b.call("Runtime.enable")
        self.b.call("Log.enable")
        self.b.call("Page.enable")
        self.b.call("Network.enable")
        self.metrics(WIDTH, HEIGHT, RATIO)
        self.b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        # Counts the animation frames in which the game drew anything (WebGL's draws).
        self.b.call("Page.addScriptToEvaluateOnNewDocument", source=COUNT_FRAMES)
        self.expected = []  # errors a check brought about on purpose

    def metrics(self, width, height, ratio):
        self.b.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                    deviceScaleFactor=ratio, mobile=False)

    def pump(self):
        try:
            self.b.call("Runtime.evaluate", expression="0")  # the events meanwhile come with it
        except CdpError as e:
            if not navigating(e):
                raise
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
            # A clip the page's mixer cannot read is an error here: its clips are all packed.
            if (level in ("error", "exception", "assert", "browser-error") or text.startswith("error:")
                    or "cannot load sound" in text):
                if not any(e in text for e in self.expected):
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

    def wait_value(self, expression, timeout=20, await_promise=False):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.check()
            try:
                v = self.b.evaluate(expression, await_promise=await_promise)
            except CdpError as e:  # asked while a reload replaced the page: ask again
                if not navigating(e):
                    raise
                v = None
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

    def tap(self, name, mouse=False):
        """A finger (or, with mouse, a click) on the named place, in page units."""
        fx, fy = TAPS[name]
        x, y = fx * WIDTH, fy * HEIGHT
        if mouse:
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                self.b.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                            buttons=1 if kind == "mousePressed" else 0, clickCount=1)
                time.sleep(0.05)
            return
        self.b.call("Input.dispatchTouchEvent", type="touchStart",
                    touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(0.08)
        self.b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.05)

    def tap_until(self, name, line, tries=12, wait=1.0, mouse=False):
        """Taps until the console says line: a button may be asleep at first."""
        start = len(self.lines)
        for _ in range(tries):
            self.tap(name, mouse)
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

    def screenshot(self, path, scale=None):
        """The page as shown; scale 0.5 makes one pixel of each page unit."""
        extra = {}
        if scale:
            w, h = self.b.evaluate("[innerWidth, innerHeight]")
            extra["clip"] = {"x": 0, "y": 0, "width": w, "height": h, "scale": scale}
        data = self.b.call("Page.captureScreenshot", format="png", **extra)["data"]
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


COUNT_FRAMES = """
(function () {
  window.pkFramesDrawn = 0;
  var stamp = 0, counted = -1;
  (function tick() { stamp++; requestAnimationFrame(tick); })();
  [window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(function (kind) {
    if (!kind) return;
    ['drawArrays', 'drawElements', 'clear'].forEach(function (name) {
      var draw = kind.prototype[name];
      kind.prototype[name] = function () {
        if (counted !== stamp) { counted = stamp; window.pkFramesDrawn++; }
        return draw.apply(this, arguments);
      };
    });
  });
})();
"""
