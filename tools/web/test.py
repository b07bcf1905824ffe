#!/usr/bin/env python3
"""./web test: plays the page in headless Chromium, as a child on a tablet would.

Serves build/web-site on 127.0.0.1 (a free port, gzip as ./web serve sends it),
loads the page at device pixel ratio 2, and with real touch events goes splash ->
policies -> main menu -> map -> level 1 until the first customer's order bubble
shows. On the way: the canvas has the screen's own pixels (twice the page's width
and height, and again after a change of ratio), the menu and the level are shot
at a phone's landscape and a tablet's shape too, and a hidden tab is quiet. Then
a reload keeps the coins and the level (the store on IndexedDB); the browser finds
nothing against installing the app; its service worker controls the page, and
with the network off a reload starts the game with the saved coins, and a new
build on the server replaces the cache whole and keeps them. Last, a start the
game refuses, and a data package whose download breaks off, show their messages in
place of the loading bar. Any other error in
the console, a page exception or a game error line fails the run; so does a first
visit that downloads more than 3 MB. The screenshots go to build/web-screens;
--update-screens also writes docs/screens/web-menu.png and web-level1.png.
Prints the sizes sent, the time to the first drawn frame and the frames the menu
draws a second (a still screen, the policies, must draw none).
"""

import gzip
import importlib.util
import os
import re
import shutil
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, CdpError  # noqa: E402
from page import BUBBLE, HEIGHT, RATIO, WIDTH, Failure, Page  # noqa: E402
from serve import serve  # noqa: E402

# tools/web/site.py, which puts a site together (Python's own "site" has that name).
_spec = importlib.util.spec_from_file_location(
    "pk_site", os.path.join(os.path.dirname(os.path.abspath(__file__)), "site.py"))
site_maker = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(site_maker)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PAGE_DIR = os.path.join(ROOT, "build", "web-site")
BUILD_DIR = os.path.join(ROOT, "build", "web")
SCREENS = os.path.join(ROOT, "build", "web-screens")
TRACKED_SCREENS = os.path.join(ROOT, "docs", "screens")
SHAPES = {"phone": (915, 412), "tablet": (1024, 768)}
MOST_SENT = 3_000_000  # bytes a first visit may download
UPDATE_SCREENS = "--update-screens" in sys.argv[1:]

# Before the page's own script: the game is started with a settings file whose
# "fit" it refuses, as a build with a wrong setting would be.
REFUSED_START = """
(function () {
  var held;
  Object.defineProperty(window, 'Module', { configurable: true,
    get: function () { return held; },
    set: function (m) {
      held = m;
      m.arguments = ['--settings', '/tmp/refused.json'];
      m.preRun = [function () { FS.writeFile('/tmp/refused.json', '{"fit": "sideways"}'); }];
    } });
})();
"""
SITE_FILES = ("index.html", "pizza-kitchen.js", "pizza-kitchen.wasm", "pizza-kitchen.data",
              "sw.js", "pizza-kitchen.webmanifest")


def sizes():
    total = 0
    rows = []
    for name in SITE_FILES:
        with open(os.path.join(PAGE_DIR, name), "rb") as f:
            raw = f.read()
        packed = len(gzip.compress(raw, 9))
        total += packed
        rows.append(f"  {name:26} {len(raw) / 1e6:6.2f} MB, gzip {packed / 1e6:6.2f} MB")
    rows.append(f"  {'in all (gzip)':26} {total / 1e6:6.2f} MB")
    return rows


def sent_bytes(page, since):
    """What the page's requests downloaded since event `since`: bytes in all, and by file."""
    urls, by_file = {}, {}
    for e in page.b.events[since:]:
        p = e.get("params", {})
        if e["method"] == "Network.responseReceived":
            r = p["response"]
            urls[p["requestId"]] = (r["url"], r.get("headers", {}), r.get("fromServiceWorker"))
        elif e["method"] == "Network.loadingFinished" and p["requestId"] in urls:
            url, headers, _ = urls[p["requestId"]]
            name = url.split("?")[0].rsplit("/", 1)[-1] or "index.html"
            enc = {k.lower(): v for k, v in headers.items()}.get("content-encoding", "")
            by_file[name] = (by_file.get(name, (0, ""))[0] + p.get("encodedDataLength", 0), enc)
    return sum(n for n, _ in by_file.values()), by_file


def canvas_is_sharp(page, what):
    """The canvas has the screen's own pixels: the page's size times devicePixelRatio."""
    expr = ("(() => { const c = document.getElementById('canvas'); const r = devicePixelRatio;"
            " return c.width === Math.floor(innerWidth * r) && c.height === Math.floor(innerHeight * r)"
            " ? [innerWidth, innerHeight, r, c.width, c.height] : null; })()")
    try:
        return page.wait_value(expr, timeout=5)
    except Failure:
        got = page.b.evaluate("[innerWidth, innerHeight, devicePixelRatio,"
                              " document.getElementById('canvas').width,"
                              " document.getElementById('canvas').height]")
        raise Failure(f"{what}: the canvas is not at the screen's pixels"
                      f" ([innerWidth, innerHeight, ratio, canvas.width, canvas.height] = {got})")


def shapes(page, screen):
    """The screen at a phone's landscape and a tablet's shape, at ratio 2, then back."""
    for shape, (w, h) in SHAPES.items():
        page.metrics(w, h, RATIO)
        canvas_is_sharp(page, f"{screen} on a {shape}")
        time.sleep(0.8)  # laid out again and drawn
        page.screenshot(os.path.join(SCREENS, f"web-{screen}-{shape}.png"))
    page.metrics(WIDTH, HEIGHT, RATIO)
    canvas_is_sharp(page, f"{screen} back at {WIDTH}x{HEIGHT}")
    time.sleep(0.5)


def ratio_followed(page):
    """A move to a screen of another density changes only the ratio; the canvas follows."""
    page.metrics(WIDTH, HEIGHT, 1)
    canvas_is_sharp(page, "at ratio 1")
    page.metrics(WIDTH, HEIGHT, RATIO)
    shown = canvas_is_sharp(page, f"back at ratio {RATIO}")
    print(f"web test: sharp: [innerWidth, innerHeight, ratio, canvas.width, canvas.height] = {shown}")


def shot(page, name):
    """A screenshot in build/web-screens; with --update-screens also the tracked one
    in docs/screens, one pixel per page unit as before."""
    page.screenshot(os.path.join(SCREENS, name))
    if UPDATE_SCREENS:
        page.screenshot(os.path.join(TRACKED_SCREENS, name), scale=1 / RATIO)


def frames_drawn(page, seconds=3.0):
    before = page.b.evaluate("window.pkFramesDrawn")
    time.sleep(seconds)
    return (page.b.evaluate("window.pkFramesDrawn") - before) / seconds


def play(page):
    """The way a child goes on a first visit, up to the first customer's order."""
    first = page.load()
    page.wait_line("scene Policies", timeout=10)
    # Once its buttons have come in, nothing moves there: nothing is drawn.
    time.sleep(2.0)
    still = frames_drawn(page, 1.5)
    if still:
        raise Failure(f"the still policies screen drew {still:.1f} frames a second")
    page.tap_until("policies play", "scene MainMenu")
    time.sleep(1.5)  # the menu's buttons wake after a second
    ratio_followed(page)
    menu_rate = frames_drawn(page)
    shot(page, "web-menu.png")
    shapes(page, "menu")
    hidden_tab_is_quiet(page)
    page.tap_until("menu play", "scene CreatingElements", wait=3)
    # The kitchen opens with its question; the cross goes to the map.
    # With the mouse, as on a laptop: its position converts as a finger's does.
    page.tap_until("kitchen no", "scene MapScene", wait=2, mouse=True)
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
    shot(page, "web-level1.png")
    shapes(page, "level1")
    return first, menu_rate


def hidden_tab_is_quiet(page):
    """Another tab in front: the game's sound stops, and goes on when it is back."""
    state = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
    if page.b.evaluate(state) != "running":
        raise Failure(f"the sound did not start with the first touches ({page.b.evaluate(state)})")
    other = page.b.call("Target.createTarget", url="about:blank")["targetId"]
    try:
        page.wait_value("document.hidden && (%s) === 'suspended'" % state, timeout=10)
        drawn = frames_drawn(page, 1.0)
        if drawn:
            raise Failure(f"the hidden tab drew {drawn:.0f} frames a second")
    finally:
        page.b.call("Target.closeTarget", targetId=other)
    page.b.call("Page.bringToFront")
    page.wait_value("!document.hidden && (%s) === 'running'" % state, timeout=10)


def kept_after_reload(page, offline=False):
    """The store is on IndexedDB: a reload finds what the visit wrote, and shows it;
    offline, the page's files come from its service worker."""
    before = page.stored()
    for key in ("TotalCoins", "LevelCompletedNo"):
        if key not in before:
            raise Failure(f"the store has no {key} after the visit: {before}")
    page.check()
    page.load(reload=True)
    after = page.stored()
    if after != before:
        raise Failure(f"the reload found other progress: before {before}, after {after}")
    print(f"web test: progress kept over a reload{' offline' if offline else ''}: {after}")


def installable(page):
    """Nothing against installing the app, and its service worker has the page."""
    errors = page.b.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
    if errors:
        raise Failure(f"the browser would not install the app: {errors}")
    manifest = page.b.call("Page.getAppManifest")
    if manifest.get("errors"):
        raise Failure(f"the manifest has errors: {manifest['errors']}")
    page.wait_value("navigator.serviceWorker.controller !== null", timeout=20)
    caches = page.b.evaluate("caches.keys()", await_promise=True)
    kept = [c for c in caches if c.startswith("pizza-kitchen-")]
    if len(kept) != 1:
        raise Failure(f"expected the one cache of this build, found {caches}")
    print(f"web test: installable; the service worker controls the page from {kept[0]}")


def offline(page):
    page.b.call("Network.emulateNetworkConditions", offline=True, latency=0,
                downloadThroughput=-1, uploadThroughput=-1)
    try:
        kept_after_reload(page, offline=True)
    finally:
        page.b.call("Network.emulateNetworkConditions", offline=False, latency=0,
                    downloadThroughput=-1, uploadThroughput=-1)


def updated(page, server):
    """A new build on the server: its worker fetches and checks it whole and takes over
    once no page runs the old one; the old build's cache goes, the progress stays."""
    before = page.stored()
    tmp = tempfile.mkdtemp(prefix="pk-web-next-")
    try:
        build = os.path.join(tmp, "build")
        os.makedirs(build)
        for name in ("pizza-kitchen.js", "pizza-kitchen.wasm", "pizza-kitchen.data"):
            os.symlink(os.path.join(BUILD_DIR, name), os.path.join(build, name))
        with open(os.path.join(BUILD_DIR, "pizza-kitchen.html"), "rb") as f:
            html = f.read().replace(b"</body>", b"<!-- the next build --></body>")
        with open(os.path.join(build, "pizza-kitchen.html"), "wb") as f:
            f.write(html)
        site_maker.main(build, os.path.join(tmp, "site"))
        with open(os.path.join(tmp, "site", "sw.js")) as f:
            cache = "pizza-kitchen-" + re.search(r"pizza-kitchen-([0-9a-f]+)", f.read()).group(1)
        server.site = os.path.join(tmp, "site")
        # The reload finds the new worker, which installs beside the page's own.
        page.load(reload=True)
        page.wait_value("navigator.serviceWorker.getRegistration().then(r => !!(r && r.waiting))",
                        timeout=30, await_promise=True)
        now = page.b.evaluate("caches.keys()", await_promise=True)
        if page.b.evaluate("document.body.innerHTML.includes('the next build')"):
            raise Failure("the page ran the new build's page before the old one was gone")
        for _ in range(5):  # the old page gone, the new worker takes over
            page.b.call("Page.navigate", url="about:blank")
            time.sleep(0.5)
            page.load()
            if page.b.evaluate("document.body.innerHTML.includes('the next build')"):
                break
        else:
            raise Failure("the new build never took over")
        page.wait_value(f"caches.keys().then(k => k.length === 1 && k[0] === '{cache}')",
                        timeout=10, await_promise=True)
        after = page.stored()
        if after != before:
            raise Failure(f"the new build found other progress: before {before}, after {after}")
        print(f"web test: a new build replaced the cache whole ({now} -> {cache}); progress kept")
    finally:
        server.site = PAGE_DIR
        shutil.rmtree(tmp, ignore_errors=True)


def refused(page):
    """A start the game refuses: its message in place of the loading bar."""
    page.expected += ["pizza-kitchen: setting fit", "the game stopped: pizza-kitchen: setting fit"]
    script = page.b.call("Page.addScriptToEvaluateOnNewDocument", source=REFUSED_START)["identifier"]
    try:
        page.b.call("Page.reload", ignoreCache=False)
        shown = page.wait_value(
            "(() => { const s = document.getElementById('stopped');"
            " return s && !s.hidden && !document.getElementById('loading') &&"
            " [document.getElementById('stopped-title').textContent,"
            "  document.getElementById('stopped-detail').textContent]; })()", timeout=30)
        if "could not start" not in shown[0] or 'got "sideways"' not in shown[1]:
            raise Failure(f"the refused start showed {shown}")
        time.sleep(0.3)
        page.screenshot(os.path.join(SCREENS, "web-refused.png"))
        print(f"web test: a refused start shows: {shown[0]} / {shown[1]}")
    finally:
        page.b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script)


def cut_off(page):
    """The data package's download breaks off: the page says so, not a loading bar."""
    page.expected += ["pizza-kitchen.data", "the game stopped: ", "net::ERR_INTERNET_DISCONNECTED"]
    page.b.call("Network.setBypassServiceWorker", bypass=True)
    page.b.call("Fetch.enable", patterns=[{"urlPattern": "*pizza-kitchen.data*"}])
    seen = len(page.b.events)
    try:
        page.b.call("Page.reload", ignoreCache=True)
        deadline = time.time() + 30
        while time.time() < deadline:
            page.pump()
            paused = [e for e in page.b.events[seen:] if e["method"] == "Fetch.requestPaused"]
            if paused:
                page.b.call("Fetch.failRequest", requestId=paused[0]["params"]["requestId"],
                            errorReason="InternetDisconnected")
                break
            time.sleep(0.05)
        else:
            raise Failure("the page never asked for its data package")
        shown = page.wait_value(
            "(() => { const s = document.getElementById('stopped');"
            " return s && !s.hidden && !document.getElementById('loading') &&"
            " document.getElementById('stopped-title').textContent; })()", timeout=20)
        if "could not be downloaded" not in shown:
            raise Failure(f"a download cut off showed '{shown}'")
        print(f"web test: a download cut off shows: {shown}")
    finally:
        page.b.call("Fetch.disable")
        page.b.call("Network.setBypassServiceWorker", bypass=False)


def main():
    if not os.path.isfile(os.path.join(PAGE_DIR, "index.html")):
        print("web test: no site in build/web-site: run ./web build", file=sys.stderr)
        return 2
    server = serve(PAGE_DIR)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    browser = Browser(WIDTH, HEIGHT)
    try:
        page = Page(browser, url)
        start = len(browser.events)
        first, menu_rate = play(page)
        sent, by_file = sent_bytes(page, start)
        if sent > MOST_SENT:
            raise Failure(f"the first visit downloaded {sent / 1e6:.2f} MB (at most {MOST_SENT / 1e6:.0f}):"
                          f" {by_file}")
        kept_after_reload(page)
        installable(page)
        offline(page)
        updated(page, server)
        page.check()
        # The page was on the screen all along: the game must not have paused itself.
        paused = [t for _, t in page.lines if "in the background" in t]
        if paused:
            raise Failure("the game paused while its page was shown: " + paused[0])
        refused(page)
        cut_off(page)
        page.check()
        print(f"web test: first frame drawn {first / 1000:.2f} s after the page began loading")
        print(f"web test: the main menu drew {menu_rate:.1f} frames a second")
        print(f"web test: the first visit downloaded {sent / 1e6:.2f} MB: " +
              ", ".join(f"{n} {b / 1e6:.2f} MB{' ' + e if e else ''}" for n, (b, e) in sorted(by_file.items())))
        warnings = sorted({t for level, t in page.lines if "warn" in (level or "")})
        for w in warnings:
            print(f"web test: the console warned: {w[:160]}")
    except (Failure, CdpError) as e:
        where = traceback.extract_tb(e.__traceback__)
        steps = " <- ".join(f.name for f in reversed(where) if f.filename == __file__)
        print(f"web test: FAILED: {e} (in {steps})", file=sys.stderr)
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
    print(f"web test: screenshots in {os.path.relpath(SCREENS, ROOT)}")
    if UPDATE_SCREENS:
        print("web test: docs/screens/web-menu.png and web-level1.png updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
