#!/usr/bin/env python3
"""Plays the browser build in headless chromium and checks what it showed and said.

Serves the site folder from a local server, opens the page with a short input script on its
query string, and waits for the page's report (its log and the screenshot the game wrote).
Passes when the log has the start-up lines and the picture has the city's colours; exits 77
(skipped) when there is no browser build or chromium cannot start here.

    browser_test.py SITE_DIR [--out DIR] [--frames N] [--timeout S] [--native GORSAN]

With --native (a Release build's program), the same run is timed offscreen there too, and the
frame times are printed side by side with their ratio.
"""
import argparse
import base64
import http.server
import json
import os
import re
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

SKIP = 77

# Into mission 1 on foot: walk, turn, jump, fire, so a few systems run before the picture.
INPUT_SCRIPT = """\
frame 20
key down W
frame 80
mouse delta 40 0
key down LeftShift
frame 120
key down Space
frame 124
key up Space
button down Fire1
frame 140
button up Fire1
key up LeftShift
"""

# The lines a good start writes to the console, in this order: the game, the web layer with the
# browser's quality level, the mission.
START_LINES = [r"^\[GameApp\] gorsan \S+ started$", r"^\[Web\] running in the browser: quality WebGL\w+, ",
               r"^\[GameApp\] Mission 1 started$"]


def read_png(data):
    """The pixels of an 8-bit RGB or RGBA PNG (what the game writes) as (width, height, rows)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            depth, colour, interlace = body[8], body[9], body[12]
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unexpected PNG format")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def city_colours(rows):
    """Shares of the picture that look like the city by day: sky, buildings and streets, green."""
    total = sky = grey = green = 0
    distinct = set()
    for row in rows[::2]:
        for r, g, b in row[::2]:
            total += 1
            distinct.add((r >> 3, g >> 3, b >> 3))
            if b > r + 15 and b >= g and b > 90:
                sky += 1
            elif abs(r - g) < 18 and abs(g - b) < 18 and 40 < r < 230:
                grey += 1
            elif g > r + 10 and g > b + 10:
                green += 1
    return {"sky": sky / total, "grey": grey / total, "green": green / total, "distinct": len(distinct)}


def check_picture(rows):
    shares = city_colours(rows)
    problems = []
    if shares["sky"] < 0.01:
        problems.append("almost no sky blue")
    if shares["grey"] < 0.10:
        problems.append("almost no grey of buildings and streets")
    if shares["distinct"] < 200:
        problems.append("only %d distinct colours (a blank or flat picture)" % shares["distinct"])
    return shares, problems


def check_log(lines):
    problems, at = [], 0
    for wanted in START_LINES:
        found = next((i for i in range(at, len(lines)) if re.search(wanted, lines[i])), None)
        if found is None:
            problems.append("no line with %r in the page's log" % wanted)
        else:
            at = found + 1
    return problems


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    report = None
    report_ready = threading.Event()
    page_loaded = threading.Event()


def make_handler(site):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=site, **kwargs)

        def end_headers(self):
            self.send_header("Cache-Control", "no-store")
            super().end_headers()

        def do_GET(self):
            if self.path.startswith("/gorsan.js"):
                self.server.page_loaded.set()
            super().do_GET()

        def do_POST(self):
            if self.path != "/report":
                self.send_error(404)
                return
            length = int(self.headers.get("Content-Length", "0"))
            self.server.report = json.loads(self.rfile.read(length))
            self.send_response(204)
            self.end_headers()
            self.server.report_ready.set()

        def log_message(self, *args):
            pass

    return Handler


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def play(chromium, server, profile, args, options):
    """One page load until its report; (report or None, seconds, chromium's output)."""
    server.report = None
    server.report_ready.clear()
    query = urllib.parse.urlencode(dict({"autostart": "1", "report": "1"}, **options))
    url = "http://127.0.0.1:%d/index.html?%s" % (server.server_address[1], query)
    cmd = [chromium, "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--autoplay-policy=no-user-gesture-required", "--no-first-run", "--no-default-browser-check",
           "--mute-audio", "--disable-dev-shm-usage", "--window-size=" + args.size, "--user-data-dir=" + profile, url]
    if os.geteuid() == 0:
        cmd.insert(1, "--no-sandbox")  # chromium refuses to run as root with its sandbox
    with tempfile.TemporaryFile("w+") as browser_log:
        started = time.monotonic()
        browser = subprocess.Popen(cmd, stdout=browser_log, stderr=subprocess.STDOUT)
        try:
            deadline = started + args.timeout
            while not server.report_ready.wait(0.5):
                if browser.poll() is not None or time.monotonic() > deadline:
                    break
        finally:
            if browser.poll() is None:
                browser.terminate()
                try:
                    browser.wait(10)
                except subprocess.TimeoutExpired:
                    browser.kill()
                    browser.wait()
        elapsed = time.monotonic() - started
        browser_log.seek(0)
        return server.report, elapsed, browser_log.read()


def native_frame_time(program, frames, width, height):
    """Seconds a frame of the browser test's run, in the native program drawing offscreen (frames
    after the first 40, as the page counts them)."""
    with tempfile.TemporaryDirectory(prefix="gorsan-native-") as folder:
        script = os.path.join(folder, "input.txt")
        with open(script, "w") as f:
            f.write(INPUT_SCRIPT)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")

        def run(n):
            cmd = [program, "--mission", "1", "--seed", "1", "--fixed-dt", "0.02", "--frames", str(n),
                   "--input", script, "--width", str(width), "--height", str(height), "--quiet",
                   "--save-dir", os.path.join(folder, "saves"), "--log", os.path.join(folder, "log.txt")]
            start = time.monotonic()
            subprocess.run(cmd, env=env, check=True, stdout=subprocess.DEVNULL)
            return time.monotonic() - start

        best = min(run(frames) - run(40) for _ in range(3))
        return best / (frames - 40)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--out", default=None, help="keep the screenshot and the log here")
    ap.add_argument("--frames", type=int, default=240)
    ap.add_argument("--timeout", type=float, default=300)
    ap.add_argument("--size", default="960,540")
    ap.add_argument("--native", default=None, help="time the same run in this native program")
    args = ap.parse_args()

    site = os.path.abspath(args.site)
    if not all(os.path.isfile(os.path.join(site, f)) for f in ("index.html", "gorsan.js", "gorsan.wasm", "gorsan.data")):
        print("SKIP: no browser build in %s (tools/web.sh makes it)" % site)
        return SKIP
    chromium = find_chromium()
    if not chromium:
        print("SKIP: chromium is not installed (apt-get install chromium)")
        return SKIP

    server = Server(("127.0.0.1", 0), make_handler(site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="gorsan-chromium-")
    try:
        shot_frame = args.frames - 10
        report, elapsed, browser_text = play(chromium, server, profile, args, {
            "mission": "1", "seed": "1", "fixed-dt": "0.02", "frames": str(args.frames),
            "screenshot": str(shot_frame), "input": INPUT_SCRIPT})
        if report is None:
            if not server.page_loaded.is_set():
                print("SKIP: chromium could not start here, load the page or offer WebGL2:\n%s" % browser_text[-3000:])
                return SKIP
            print("FAIL: the page sent no report within %.0f s; chromium said:\n%s" % (args.timeout, browser_text[-3000:]))
            return 1
        # The same browser profile again: what the first run saved is there at the start.
        again, _, browser_text = play(chromium, server, profile, args, {"frames": "5"})
    finally:
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    lines = report.get("log", [])
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(args.out, "browser.log"), "w") as f:
            f.write("\n".join(lines) + "\n")
    problems = []
    if report.get("exitCode") != 0:
        problems.append("the game ended with code %s" % report.get("exitCode"))
    problems += check_log(lines)
    shots = report.get("screenshots", {})
    if not shots:
        problems.append("the game wrote no screenshot")
    for path, data in shots.items():
        png = base64.b64decode(data)
        if args.out:
            with open(os.path.join(args.out, "browser-" + os.path.basename(path)), "wb") as f:
                f.write(png)
        width, height, rows = read_png(png)
        shares, picture_problems = check_picture(rows)
        print("screenshot %dx%d: sky %.0f%%, grey %.0f%%, green %.0f%%, %d colours"
              % (width, height, 100 * shares["sky"], 100 * shares["grey"], 100 * shares["green"], shares["distinct"]))
        problems += picture_problems
    saved = [f for f in report.get("savedAtEnd", []) if not f.endswith(".lock")]
    if not saved:
        problems.append("the first run left nothing in the save folders")
    if again is None:
        problems.append("the second run sent no report; chromium said:\n" + browser_text[-2000:])
    else:
        lost = sorted(set(saved) - set(again.get("savedAtStart", [])))
        if lost:
            problems.append("the second run did not find what the first saved: " + ", ".join(lost))
        print("saved by the first run and found by the second: " + ", ".join(os.path.basename(f) for f in saved))
    for line in lines:
        if line.startswith("[Web]"):
            print(line)
    if args.native and shots:
        web = next((re.search(r"([\d.]+) ms a frame in all", l) for l in lines if " ms a frame in all" in l), None)
        native = native_frame_time(args.native, args.frames, width, height)
        if web:
            web_ms = float(web.group(1))
            print("frame time, same run at %dx%d: browser %.2f ms, native offscreen %.2f ms, ratio %.1f"
                  % (width, height, web_ms, 1000 * native, web_ms / (1000 * native)))
    sizes = {f: os.path.getsize(os.path.join(site, f)) for f in ("gorsan.wasm", "gorsan.js", "gorsan.data", "index.html")}
    print("download: " + ", ".join("%s %.2f MB" % (f, n / 1e6) for f, n in sizes.items())
          + ", %.2f MB in all" % (sum(sizes.values()) / 1e6))
    print("the run took %.1f s in the browser" % elapsed)
    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        print("the page's log ends:\n  " + "\n  ".join(lines[-40:]))
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
