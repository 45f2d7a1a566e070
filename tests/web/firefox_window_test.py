#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests/web).
#
# The learner's page shows the same window in Firefox ESR as in Chromium:
# both take a headless screenshot of the built-in test's page at the same
# size, and where Chromium's page puts the window's frame and each control,
# Firefox's screenshot must show the same colours: inside each rectangle and
# in thin strips just inside and just outside each of its edges, so that a
# blank window, a missing control or one a few pixels off fails. Each strip
# is judged by its most frequent colour, which the letters' rendering (it
# differs between the browsers) does not change.
#
# Firefox is driven through its own remote protocol (Marionette, on a port
# it picks itself on the loopback address), as the window appears only once
# the WebAssembly has started; its profile is fresh and sends every request
# beyond the page's own file to a closed port.
#
#   firefox_window_test.py ZOL-PACK
# Exits 77 (skipped) when the web runner's page template was not built or
# Firefox ESR is not installed.
import base64
import collections
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver

ZOL_PACK = sys.argv[1]
del sys.argv[1:]
WIDTH, HEIGHT = 1024, 768
# How far apart two colours may be and still count as the same (each of
# red, green and blue, 0-255): the browsers' greys for a selected row that
# has no focus differ by 34, their blending of edges a little.
COLOUR_TOLERANCE = 40
# The strips along each edge are this wide.
STRIP_WIDTH = 2
# A large area is judged by about this many of its pixels, evenly spread.
SAMPLED_PIXELS = 4000

# The window's frame and each control shown, as name, [x, y, width, height]
# and how far from its edges the strips lie: past the frame's border, whose
# 3-D shading each browser draws its own way, and 2 px from a control's.
# The focus is taken away first: each browser draws its own focus ring.
RECTANGLES = """
    const box = e => { const r = e.getBoundingClientRect();
                       return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)]; };
    const main = document.querySelector('[data-window="ZOL"]');
    if (!main || !main.querySelector('[data-control="Slowo(0)"]')) return null;
    if (document.activeElement) document.activeElement.blur();
    const found = [["frame", box(main), main.clientLeft + 2]];
    for (const e of main.querySelectorAll('[data-control]'))
        if (e.offsetParent !== null) found.push([e.dataset.control, box(e), 2]);
    return found;"""


def make_page(folder):
    done = subprocess.run([ZOL_PACK, "page"], cwd=folder, capture_output=True, text=True)
    if done.returncode != 0:
        if "няма образец на страницата" in done.stderr:
            sys.exit(77)
        sys.exit(done.stderr)
    return os.path.join(folder, done.stdout.split(": ", 1)[1].splitlines()[0])


class Marionette:
    """Firefox's remote protocol: length-prefixed JSON over TCP."""

    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=30)
        self.stream = self.socket.makefile("rb")
        self.serial = 0
        self.receive()  # the greeting

    def receive(self):
        length = b""
        while not length.endswith(b":"):
            byte = self.stream.read(1)
            if not byte:
                raise ConnectionError("Firefox closed its remote connection")
            length += byte
        return json.loads(self.stream.read(int(length[:-1])))

    def call(self, command, parameters=None):
        self.serial += 1
        body = json.dumps([0, self.serial, command, parameters or {}]).encode()
        self.socket.sendall(str(len(body)).encode() + b":" + body)
        _, _, error, result = self.receive()
        if error:
            raise RuntimeError(f"{command}: {error}")
        return result.get("value") if isinstance(result, dict) else result

    def close(self):
        self.stream.close()
        self.socket.close()


# A fresh profile asks nothing and reaches nothing: every request beyond
# file: addresses goes to a proxy on a closed port of this machine.
FIREFOX_PREFERENCES = {
    "marionette.port": 0,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.socks_remote_dns": True,
    "network.trr.mode": 5,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
}


def firefox_view(page, folder):
    """Firefox's screenshot of the page (PNG bytes) and the viewport's size."""
    profile = os.path.join(folder, "firefox")
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in FIREFOX_PREFERENCES.items():
            prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    environment = dict(os.environ, HOME=folder, MOZ_HEADLESS_WIDTH=str(WIDTH), MOZ_HEADLESS_HEIGHT=str(HEIGHT))
    browser = subprocess.Popen(["firefox-esr", "--headless", "--marionette", "--no-remote", "-profile", profile],
                               env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    remote = None
    try:
        port_file = os.path.join(profile, "MarionetteActivePort")
        end = time.monotonic() + 60
        while not os.path.exists(port_file) and time.monotonic() < end and browser.poll() is None:
            time.sleep(0.1)
        with open(port_file, encoding="utf-8") as port:
            remote = Marionette(int(port.read()))
        remote.call("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"pageLoadStrategy": "normal"}}})
        remote.call("WebDriver:SetWindowRect", {"width": WIDTH, "height": HEIGHT})
        remote.call("WebDriver:Navigate", {"url": "file://" + page})
        end = time.monotonic() + 30
        while not remote.call("WebDriver:ExecuteScript", {"script": RECTANGLES, "args": []}):
            if time.monotonic() > end:
                raise AssertionError("the page's window never appeared in Firefox")
            time.sleep(0.1)
        size = remote.call("WebDriver:ExecuteScript", {"script": "return [innerWidth, innerHeight]", "args": []})
        shot = base64.b64decode(remote.call("WebDriver:TakeScreenshot", {"full": False, "hash": False}))
        return shot, size
    finally:
        if remote:
            remote.close()
        browser.terminate()
        try:
            browser.wait(timeout=20)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()


def chromium_view(page, size):
    """Chromium's screenshot of the page at the viewport's size, and where it puts each control."""
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", f"--window-size={WIDTH},{HEIGHT}", "--lang=bg",
                     "--disable-gpu"):
        options.add_argument(argument)
    driver = webdriver.Chrome(options=options)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": size[0], "height": size[1], "deviceScaleFactor": 1, "mobile": False})
        driver.get("file://" + page)
        end = time.monotonic() + 30
        while not (rectangles := driver.execute_script(RECTANGLES)):
            if time.monotonic() > end:
                raise AssertionError("the page's window never appeared in Chromium")
            time.sleep(0.05)
        shot = base64.b64decode(driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])
        return shot, rectangles
    finally:
        driver.quit()


class Image:
    """An RGB picture, decoded by ImageMagick."""

    def __init__(self, png):
        size = subprocess.run(["convert", "png:-", "-format", "%w %h", "info:"], input=png,
                              capture_output=True, check=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.pixels = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png,
                                     capture_output=True, check=True).stdout

    def main_colour(self, left, top, width, height):
        """The most frequent colour of a rectangle (None when it lies outside)."""
        step = max(1, int((width * height / SAMPLED_PIXELS) ** 0.5))
        counts = collections.Counter(
            self.pixels[3 * (y * self.width + x):3 * (y * self.width + x) + 3]
            for y in range(max(0, top), min(self.height, top + height), step)
            for x in range(max(0, left), min(self.width, left + width), step))
        return tuple(counts.most_common(1)[0][0]) if counts else None


def samples(x, y, w, h, g):
    """Where a rectangle is judged: inside it, and strips g pixels inside and outside each edge."""
    s = STRIP_WIDTH
    inner = 2 * (g + s)
    return {
        "inside": (x + inner, y + inner, w - 2 * inner, h - 2 * inner),
        "left edge, inside": (x + g, y + inner, s, h - 2 * inner),
        "right edge, inside": (x + w - g - s, y + inner, s, h - 2 * inner),
        "top edge, inside": (x + inner, y + g, w - 2 * inner, s),
        "bottom edge, inside": (x + inner, y + h - g - s, w - 2 * inner, s),
        "left edge, outside": (x - g - s, y + inner, s, h - 2 * inner),
        "right edge, outside": (x + w + g, y + inner, s, h - 2 * inner),
        "top edge, outside": (x + inner, y - g - s, w - 2 * inner, s),
        "bottom edge, outside": (x + inner, y + h + g, w - 2 * inner, s),
    }


def differences(expected, actual, rectangles):
    """Each place where actual's colour is not expected's, as text."""
    found = []
    for name, (x, y, w, h), gap in rectangles:
        for where, area in samples(x, y, w, h, gap).items():
            if area[2] <= 0 or area[3] <= 0:
                continue
            want, got = expected.main_colour(*area), actual.main_colour(*area)
            if want is None:
                continue
            if got is None or max(abs(a - b) for a, b in zip(want, got)) > COLOUR_TOLERANCE:
                found.append(f"{name} {where}: Chromium {want}, Firefox {got}")
    return found


def shifted(png, dx, dy):
    """The same picture with its content moved by dx, dy pixels (the page's blue fills the gap)."""
    return subprocess.run(["convert", "png:-", "-background", "#3a6ea5", "-page", f"{dx:+d}{dy:+d}",
                           "-flatten", "png:-"], input=png, capture_output=True, check=True).stdout


@unittest.skipUnless(shutil.which("firefox-esr"), "Firefox ESR is not installed")
class FirefoxWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        page = make_page(cls.folder.name)
        cls.firefox_png, cls.size = firefox_view(page, cls.folder.name)
        cls.chromium_png, cls.rectangles = chromium_view(page, cls.size)
        cls.firefox, cls.chromium = Image(cls.firefox_png), Image(cls.chromium_png)
        if os.environ.get("ZOL_FIREFOX_SHOT"):
            with open(os.environ["ZOL_FIREFOX_SHOT"], "wb") as out:
                out.write(cls.firefox_png)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_firefox_shows_the_window_and_each_control_where_chromium_does(self):
        self.assertEqual((self.firefox.width, self.firefox.height), (self.chromium.width, self.chromium.height))
        names = [name for name, _, _ in self.rectangles]
        self.assertIn("Slowo(0)", names)
        self.assertIn("Uprawl(0)", names)
        self.assertEqual(differences(self.chromium, self.firefox, self.rectangles), [])

    def test_the_comparison_fails_on_a_blank_or_moved_window(self):
        # The page's background alone, and the window three pixels off.
        blank = Image(subprocess.run(["convert", "-size", f"{self.chromium.width}x{self.chromium.height}",
                                      "xc:#3a6ea5", "png:-"], capture_output=True, check=True).stdout)
        self.assertNotEqual(differences(self.chromium, blank, self.rectangles), [])
        for dx, dy in ((3, 0), (0, -3)):
            with self.subTest(dx=dx, dy=dy):
                moved = Image(shifted(self.firefox_png, dx, dy))
                self.assertNotEqual(differences(self.chromium, moved, self.rectangles), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
