#!/usr/bin/env python3
"""Serves the browser build on the loopback until interrupted.

  serve.py DIR [--port N] [--services URL]

"/" is the page. Files with a precompressed copy beside them (NAME.br, NAME.gz) are
sent compressed when the browser accepts it. Nothing is cached by the browser
without asking again (the service worker keeps the offline copy). With --services
the page is pointed at that ad-settings and more-games service.
"""
import argparse
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".json": "application/json",
    ".wds": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    services = ""
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def serve(self, body):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/":
            path = "/weddingday.html"
        name = os.path.normpath(urllib.parse.unquote(path)).lstrip("/")
        file = os.path.join(self.root, name)
        if name.startswith("..") or not os.path.isfile(file):
            return self.answer(404, b"not found\n", "text/plain", body)
        content_type = TYPES.get(os.path.splitext(name)[1], "application/octet-stream")
        encoding = None
        accepted = self.headers.get("Accept-Encoding", "")
        for token, suffix in ENCODINGS:
            if token in accepted and os.path.isfile(file + suffix):
                file, encoding = file + suffix, token
                break
        with open(file, "rb") as f:
            data = f.read()
        if name == "weddingday.html" and self.services:
            # The page learns the service's address before the game starts.
            with open(os.path.join(self.root, name), "rb") as f:
                data = f.read().replace(b"<script>", b"<script>var weddingdayServices = \"%s\";" %
                                        self.services.encode(), 1)
            encoding = None
        self.answer(200, data, content_type, body, encoding)

    def answer(self, status, data, content_type, body, encoding=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if body:
            self.wfile.write(data)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build on 127.0.0.1.")
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--services", default="")
    args = parser.parse_args()
    Handler.root = os.path.abspath(args.dir)
    Handler.services = args.services
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    try:
        print("Serving at http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    except BrokenPipeError:
        pass  # whoever started us has stopped reading; serving goes on
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
