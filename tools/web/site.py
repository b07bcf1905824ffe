#!/usr/bin/env python3
"""Puts the web site together (./web build): tools/web/site.py BUILD_DIR SITE_DIR.

From the page emscripten linked in BUILD_DIR (pizza-kitchen.html, .js, .wasm,
.data) it makes SITE_DIR, the folder to hand to a web server: index.html, the
game's files, the web app manifest, the icons (the splash's logo on the
palette's cheese, drawn by rsvg-convert at the sizes browsers ask for), the
service worker with every file's SHA-256, and a gzip copy beside each file that
compresses (for servers that send pre-compressed files, as ./web serve does).
Files whose contents did not change keep their dates.
"""

import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WEB = os.path.join(ROOT, "src", "app", "web")
LOGO = os.path.join(ROOT, "data", "art", "splash", "Logo.svg")
CHEESE = "#ffc93c"
# name -> (size in pixels, share of the side the logo takes, round background).
# A maskable icon's logo stays inside the middle 80% circle the launcher may cut to.
ICONS = {
    "icon-192.png": (192, 0.84, True),
    "icon-512.png": (512, 0.84, True),
    "maskable-192.png": (192, 0.70, False),
    "maskable-512.png": (512, 0.70, False),
    "apple-touch-icon.png": (180, 0.78, False),
}
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest")


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def logo_parts():
    """The logo's viewBox and inside, with each tag's repeated attributes made one
    (the game's SVG reader takes the last; an XML reader refuses them)."""
    svg = read(LOGO).decode()

    def one_of_each(tag):
        attrs = dict(re.findall(r'([\w:-]+)="([^"]*)"', tag.group(2)))
        return "<" + tag.group(1) + "".join(f' {k}="{v}"' for k, v in attrs.items()) + tag.group(3)

    svg = re.sub(r'<([\w:]+)((?:\s+[\w:-]+="[^"]*")*)\s*(/?>)', one_of_each, svg)
    m = re.search(r"<svg\b([^>]*)>(.*)</svg>", svg, re.S)
    box = re.search(r'viewBox="([^"]+)"', m.group(1)).group(1)
    return box, m.group(2)


def icon_svg(size, share, round_background):
    box, inside = logo_parts()
    w, h = (float(v) for v in box.split()[2:])
    scale = 100 * share / max(w, h)
    ww, hh = w * scale, h * scale
    back = (f'<circle cx="50" cy="50" r="50" fill="{CHEESE}"/>' if round_background
            else f'<rect width="100" height="100" fill="{CHEESE}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 100 100">{back}<svg x="{50 - ww / 2:.3f}" y="{50 - hh / 2:.3f}" '
            f'width="{ww:.3f}" height="{hh:.3f}" viewBox="{box}">{inside}</svg></svg>')


def icons(site):
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        sys.exit("web: no rsvg-convert for the icons: install librsvg2-bin (tools/setup-deps --web)")
    with tempfile.TemporaryDirectory() as tmp:
        for name, (size, share, round_background) in ICONS.items():
            svg = os.path.join(tmp, name + ".svg")
            with open(svg, "w") as f:
                f.write(icon_svg(size, share, round_background))
            png = os.path.join(tmp, name)
            subprocess.run([rsvg, svg, "-o", png], check=True)
            write_if_changed(os.path.join(site, "icons", name), read(png))


def gzip_copy(path):
    """path.gz, made again only when path is newer (gzip -9, no name or time inside)."""
    packed = path + ".gz"
    if os.path.exists(packed) and os.path.getmtime(packed) >= os.path.getmtime(path):
        return
    with open(packed + ".part", "wb") as out:
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as z:
            z.write(read(path))
    os.replace(packed + ".part", packed)


def main(build, site):
    os.makedirs(site, exist_ok=True)
    write_if_changed(os.path.join(site, "index.html"), read(os.path.join(build, "pizza-kitchen.html")))
    for name in ("pizza-kitchen.js", "pizza-kitchen.wasm", "pizza-kitchen.data"):
        write_if_changed(os.path.join(site, name), read(os.path.join(build, name)))
    write_if_changed(os.path.join(site, "pizza-kitchen.webmanifest"),
                     read(os.path.join(WEB, "pizza-kitchen.webmanifest")))
    icons(site)

    files = ["index.html", "pizza-kitchen.js", "pizza-kitchen.wasm", "pizza-kitchen.data",
             "pizza-kitchen.webmanifest"] + [f"icons/{n}" for n in ICONS]
    hashes = {n: hashlib.sha256(read(os.path.join(site, n))).hexdigest() for n in files}
    version = hashlib.sha256("".join(f"{n} {h}\n" for n, h in hashes.items()).encode()).hexdigest()[:16]
    worker = read(os.path.join(WEB, "sw.js")).decode()
    worker = worker.replace("__FILES__", json.dumps(hashes, indent=2)).replace("__VERSION__", version)
    write_if_changed(os.path.join(site, "sw.js"), worker.encode())

    for name in files + ["sw.js"]:
        if name.endswith(COMPRESSED) or name == "sw.js":
            gzip_copy(os.path.join(site, name))
    print(f"web: site {version}: {len(files) + 1} files in {site}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: tools/web/site.py BUILD_DIR SITE_DIR")
    main(sys.argv[1], sys.argv[2])
