#!/usr/bin/env python3
"""Serves the web site on 127.0.0.1 (./web serve): tools/web/serve.py SITE_DIR [PORT].

As a real host should: the gzip copy a build made beside a file (name.gz) goes to
a browser that takes gzip, with Content-Encoding and Vary; every file has its
type (application/wasm for the game's code, so the browser compiles it while it
downloads) and is checked again on each visit (Cache-Control: no-cache, with an
ETag), so a new build is seen at once and an unchanged file costs a 304.
tools/web/test.py serves through the same handler.
"""

import functools
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    quiet = False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?", 1)[0] + "/")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        kind = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
        packed = path + ".gz"
        takes_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        gzipped = (takes_gzip and os.path.isfile(packed)
                   and os.path.getmtime(packed) >= os.path.getmtime(path))
        sent = packed if gzipped else path
        st = os.stat(sent)
        tag = f'"{st.st_mtime_ns:x}-{st.st_size:x}{"-gz" if gzipped else ""}"'
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        f = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", kind)
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Last-Modified", self.date_time_string(int(st.st_mtime)))
        self.end_headers()
        return f


def serve(site, port=0, quiet=True):
    """Starts serving site on 127.0.0.1:port (0: a free one) on a thread; returns the
    server, whose `site` may be changed to serve another build at the same address."""

    class Handler(SiteHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=server.site, **kwargs)

        def send_head(self):
            # Asked again for each request: a kept-alive connection outlives a change.
            self.directory = server.site
            return super().send_head()

    Handler.quiet = quiet
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.site = site
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: tools/web/serve.py SITE_DIR [PORT]")
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
