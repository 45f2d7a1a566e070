#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the tests (tests/web).
#
# The learner's page in a real browser: headless Chromium driven by Selenium
# with real pointer and key events. zol-pack page makes the pages (the
# built-in test, a test with pictures); every test fails on a console error
# or on any request beyond the page's own file and what it carries inside.
#
#   page_test.py ZOL-PACK SOURCE-DIR [QT-RECTANGLES]
# Exits 77 (skipped) when the web runner's page template was not built.
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

ZOL_PACK, SOURCE = sys.argv[1], sys.argv[2]
QT_RECTANGLES = sys.argv[3] if len(sys.argv) > 3 else None
del sys.argv[1:]


def builtin_pairs():
    """The built-in test's rows: row k of the left and of the right list belong together."""
    with open(os.path.join(SOURCE, "src/content/builtin.cpp"), encoding="utf-8") as source:
        text = source.read()
    sides = [re.findall(r'"([^"]*)"', re.search(name + r" = \{(.*?)\};", text, re.S).group(1))
             for name in ("c.danni0", "c.danni1")]
    return list(zip(*sides))


def make_pages(folder):
    pages = {}
    for key, args in (("builtin", []), ("pictures", [os.path.join(SOURCE, "examples/lica-na-figuri.toml")])):
        done = subprocess.run([ZOL_PACK, "page", *args], cwd=folder, capture_output=True, text=True)
        if done.returncode != 0:
            if "няма образец на страницата" in done.stderr:
                sys.exit(77)
            sys.exit(done.stderr)
        pages[key] = os.path.join(folder, done.stdout.split(": ", 1)[1].splitlines()[0])
    return pages


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.pages = make_pages(cls.folder.name)
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--window-size=1024,768", "--lang=bg",
                         "--force-renderer-accessibility", "--disable-gpu"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        cls.driver = webdriver.Chrome(options=options)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.folder.cleanup()

    def open(self, page="builtin"):
        self.page_url = "file://" + self.pages[page]
        self.driver.get(self.page_url)
        # The window drawn at pack time shows until the runner's live one takes its place.
        self.wait(lambda: self.driver.find_elements(By.CSS_SELECTOR, '[data-window="ZOL"] [data-control="Slowo(0)"]')
                  and not self.driver.find_elements(By.ID, "zol-prerendered"))

    def tearDown(self):
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                # The page's own file, and what it carries inside (its fonts as data: addresses).
                if url.split("#")[0] not in (self.page_url, getattr(self, "drawn_url", None)) \
                        and not url.startswith("data:"):
                    requests.append(url[:80])
        self.assertEqual(errors, [], "the console shows errors")
        self.assertEqual(requests, [], "the page asked for more than its own file")

    # ---- the learner's hands

    def wait(self, condition, seconds=5.0):
        end = time.monotonic() + seconds
        while True:
            value = condition()
            if value or time.monotonic() > end:
                return value
            time.sleep(0.02)

    def control(self, name, window="ZOL"):
        return self.driver.find_element(
            By.CSS_SELECTOR, f'[data-window="{window}"] [data-control="{name}"]')

    def window(self, name):
        found = self.driver.find_elements(By.CSS_SELECTOR, f'[data-window="{name}"]')
        return found[0] if found and found[0].is_displayed() else None

    def click(self, element):
        ActionChains(self.driver).move_to_element(element).click().perform()

    def pick(self, list_name, text):
        for option in self.control(list_name).find_elements(By.TAG_NAME, "option"):
            if option.get_attribute("textContent") == text:
                self.click(option)
                return
        self.fail(f"{list_name} has no row {text!r}")

    def press(self, *keys):
        chain = ActionChains(self.driver)
        for key in keys[:-1]:
            chain.key_down(key)
        chain.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            chain.key_up(key)
        chain.perform()

    def rows(self, list_name):
        return self.driver.execute_script(
            "return Array.from(arguments[0].options).map(o => o.textContent)", self.control(list_name))

    def text(self, name):
        element = self.control(name)
        value = element.get_attribute("value")
        return value if value is not None else element.get_attribute("textContent")

    def spoken(self, expected_start):
        """Waits for the live region to say a text beginning so; returns it."""
        said = self.wait(lambda: (lambda t: t if t.startswith(expected_start) else "")(
            self.driver.find_element(By.ID, "zol-spoken").get_attribute("textContent")))
        self.assertTrue(said, "the live region never said " + expected_start)
        return said

    def record(self, left, right, by_key=False):
        self.pick("Slowo(0)", left)
        self.pick("Slowo(1)", right)
        if by_key:
            self.press(Keys.CONTROL, Keys.ENTER)
        else:
            self.click(self.control("Uprawl(0)"))

    # ---- the tests

    def test_every_pair_right_scores_100_and_each_pair_says_right(self):
        self.open()
        pairs = builtin_pairs()
        self.assertEqual(len(pairs), 17)
        for i, (left, right) in enumerate(pairs):
            self.record(left, right, by_key=i % 2 == 1)
            self.spoken("Записано: ")
        self.assertEqual(self.rows("Slowo(0)"), [])
        self.assertEqual(self.text("Ndapis"), "Остават: 0")
        self.assertTrue(self.control("Uprawl(2)").is_enabled())
        self.press(Keys.CONTROL, "e")
        self.assertEqual(self.text("Ndapis"), "Верни: 100%")
        said = self.spoken("Верни: 100%.")
        self.assertIn("вярно", said)
        verdict = self.control("Prowerka(1)")
        self.assertEqual(verdict.get_attribute("value"), "ДА")
        self.assertEqual(verdict.get_attribute("aria-label"), "Вярно. Верни: 100%")
        self.assertFalse(self.control("Uprawl(0)").is_enabled())

    def test_a_wrong_pair_taken_back_and_made_again_is_scored_wrong(self):
        self.open()
        pairs = builtin_pairs()
        (left0, right0), (left1, right1) = pairs[0], pairs[1]
        lefts, rights = self.rows("Slowo(0)"), self.rows("Slowo(1)")
        self.record(left0, right1)
        self.assertIn(f"{left0} {right1}", self.rows("Slowo(2)"))
        self.assertEqual(self.text("Ndapis"), "Остават: 16")
        self.spoken("Записано: ")
        # Taken back: both return to their sorted places.
        self.pick("Slowo(2)", f"{left0} {right1}")
        self.press(Keys.CONTROL, Keys.BACKSPACE)
        self.spoken("Върнато: ")
        self.assertEqual(self.rows("Slowo(2)"), [])
        self.assertEqual((self.rows("Slowo(0)"), self.rows("Slowo(1)")), (lefts, rights))
        # Two pairs crossed: both wrong; the rest right.
        self.record(left0, right1)
        self.record(left1, right0, by_key=True)
        for left, right in pairs[2:]:
            self.record(left, right)
        self.click(self.control("Uprawl(2)"))
        self.assertEqual(self.text("Ndapis"), "Верни: 88%")
        self.pick("Slowo(2)", f"{left0} {right1}")
        verdict = self.control("Prowerka(1)")
        self.assertEqual(verdict.get_attribute("value"), "НЕ")
        self.assertEqual(verdict.get_attribute("aria-label"), "Грешно. Верни: 88%")
        # The explanation of a recorded pair after the evaluation.
        self.press(Keys.CONTROL, "o")
        self.assertNotEqual(self.text("Prowerka(0)"), "")

    def test_explain_before_the_evaluation_says_what_belongs_with_the_left_expression(self):
        self.open()
        left, right = builtin_pairs()[3]
        self.pick("Slowo(0)", left)
        self.pick("Slowo(1)", builtin_pairs()[5][1])
        self.click(self.control("Uprawl(3)"))
        expected = f'"{left}" е във връзка с "{right}"'
        self.assertEqual(self.text("Prowerka(0)").strip(), expected)
        # While pairing, "Обясни" records the pair too, and says so first.
        said = self.spoken(f"Записано: {left} – {builtin_pairs()[5][1]}. Остават: 16.")
        self.assertIn(expected, said)
        self.assertFalse(self.control("Uprawl(3)").is_enabled())

    def test_a_picture_shows_as_thumbnail_and_in_its_own_window(self):
        self.open("pictures")
        self.pick("Slowo(0)", "квадрат")
        thumbnail = self.control("Grafika(0)")
        drawn = self.driver.execute_script(
            "const c = arguments[0].querySelector('canvas'); return [c.width, c.height]", thumbnail)
        self.assertGreater(drawn[0], 1)
        self.click(thumbnail)
        shown = self.wait(lambda: self.window("ZOL_Graphika"))
        self.assertTrue(shown, "the picture window did not open")
        box = self.control("Graphika(0)", "ZOL_Graphika")
        size = self.driver.execute_script(
            "const c = arguments[0].querySelector('canvas'); return [c.width, c.height, arguments[0].offsetWidth]", box)
        self.assertEqual(size[0], size[2], "the picture window's box is the picture's size")
        self.press(Keys.ESCAPE)
        self.assertTrue(self.wait(lambda: self.window("ZOL_Graphika") is None))

    def test_the_colour_dialog_restyles_the_main_window(self):
        self.open()
        client = self.driver.find_element(By.CSS_SELECTOR, '[data-window="ZOL"] .zol-client')
        before = client.value_of_css_property("background-color")
        self.press(Keys.ALT, "c")
        dialog = self.wait(lambda: self.window("Cwiat"))
        self.assertTrue(dialog, "Alt+C did not open the dialog")
        self.click(self.control("Option1(0)", "Cwiat").find_element(By.TAG_NAME, "input"))
        self.click(self.control("Slider1(0)", "Cwiat"))
        self.press(Keys.END)
        self.assertEqual(self.control("Slider1(0)", "Cwiat").get_attribute("value"), "255")
        # „Запис“ by its access key, a Cyrillic letter.
        self.press(Keys.ALT, "з")
        self.assertTrue(self.wait(lambda: client.value_of_css_property("background-color") != before))

    def test_exit_says_the_test_is_over_and_starts_again(self):
        self.open()
        self.record(*builtin_pairs()[0])
        self.click(self.driver.find_element(By.CSS_SELECTOR, '[data-command="Izhod"]'))
        over = self.wait(lambda: self.driver.find_elements(By.CSS_SELECTOR, ".zol-over"))
        self.assertTrue(over)
        self.assertIn("Тестът приключи.", over[0].text)
        self.assertIsNone(self.window("ZOL"))
        self.click(over[0].find_element(By.TAG_NAME, "button"))
        self.assertTrue(self.wait(lambda: self.window("ZOL")))
        self.assertEqual(len(self.rows("Slowo(0)")), 17, "a new run starts with every expression")

    def test_a_narrow_screen_scales_the_window_as_a_whole(self):
        self.open()
        try:
            self.driver.set_window_size(420, 700)
            main = self.window("ZOL")
            self.assertTrue(self.wait(lambda: self.driver.execute_script(
                "return arguments[0].getBoundingClientRect().right <= innerWidth", main)))
            # Touch and pointer alike: a tap on the scaled list still picks its row.
            left, right = builtin_pairs()[0]
            self.record(left, right)
            self.assertEqual(self.text("Ndapis"), "Остават: 16")
        finally:
            self.driver.set_window_size(1024, 768)

    def test_the_accessibility_tree_names_every_control_in_bulgarian(self):
        self.open()
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "bg")
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        named = {(n.get("role", {}).get("value"), n.get("name", {}).get("value")) for n in nodes}
        for role, name in (("listbox", "Леви изрази"), ("listbox", "Десни изрази"),
                           ("listbox", "Въведени двойки"), ("button", "Избрах"), ("button", "Върни"),
                           ("button", "Оцени"), ("button", "Обясни"), ("textbox", "Обяснение"),
                           ("StaticText", "Оставащи:"), ("menuitem", "Exit"), ("menuitem", "Color")):
            self.assertIn((role, name), named)
        live = [n for n in nodes if any(p.get("name") == "live" and p["value"]["value"] == "polite"
                                        for p in n.get("properties", []))]
        self.assertTrue(live, "no polite live region")

    def test_tab_goes_through_the_window_in_the_designs_order_and_stays_in_it(self):
        self.open()
        focused = lambda: self.driver.execute_script(
            "const c = document.activeElement.closest('[data-control]'); return c ? c.dataset.control : null")
        self.assertEqual(focused(), "Slowo(0)", "the window starts with the focus on its first control")
        order = []
        for _ in range(8):
            self.press(Keys.TAB)
            order.append(focused())
        # "Оцени" is disabled and the verdict hidden until the evaluation; after the last, the first again.
        self.assertEqual(order, ["Slowo(1)", "Slowo(2)", "Uprawl(0)", "Uprawl(1)", "Prowerka(0)", "Uprawl(3)",
                                 "Grafika(0)", "Slowo(0)"])
        self.press(Keys.SHIFT, Keys.TAB)
        self.assertEqual(focused(), "Grafika(0)")

    def test_the_carried_fonts_decode_and_hold_the_letters_of_a_test(self):
        self.open()
        for face in ('12pt "ZOL Liberation Serif"', 'bold 12pt "ZOL Liberation Serif"',
                     '12pt "ZOL Liberation Sans"', 'bold 12pt "ZOL Liberation Sans"',
                     '12pt "ZOL Liberation Mono"'):
            with self.subTest(face=face):
                loaded = self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "document.fonts.load(arguments[0], arguments[1]).then(f => done(f.length), () => done(-1));",
                    face, "Ъгъл щ ЮЯ ё № – „“ S = a²")
                self.assertEqual(loaded, 1)

    def open_drawn_only(self, page):
        """The page without its runner's script: what the learner sees first."""
        with open(self.pages[page], encoding="utf-8") as source:
            text = source.read()
        start = text.index('<script type="text/plain" id="zol-runner">')
        start = text.index(">", start) + 1
        end = text.index("</script>", start)
        drawn = os.path.join(self.folder.name, f"drawn-only-{page}.html")
        with open(drawn, "w", encoding="utf-8") as out:
            out.write(text[:start] + text[end:])
        self.drawn_url = "file://" + drawn
        self.driver.get(self.drawn_url)
        self.assertTrue(self.driver.find_elements(By.ID, "zol-prerendered"))

    def test_the_window_drawn_at_pack_time_stands_where_the_live_one_comes(self):
        self.open_drawn_only("builtin")
        places = """return Array.from(document.querySelectorAll('.zol-window, .zol-window [data-control]'))
            .filter(e => e.offsetParent !== null || e.classList.contains('zol-window'))
            .map(e => { const r = e.getBoundingClientRect();
                        return [e.dataset.control || 'window', r.x, r.y, r.width, r.height]; });"""
        first = self.driver.execute_script(places)
        self.open()
        live = self.driver.execute_script(places)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".zol-window")), 1,
                         "after start the page holds one window")
        self.assertEqual(sorted(first), sorted(live))

    def test_a_picture_drawn_at_pack_time_shows_the_live_pixels(self):
        pixels = """const box = document.querySelector('[data-control="Grafika(0)"]');
            const shown = box.querySelector('img, canvas');
            const c = document.createElement('canvas');
            c.width = shown.width; c.height = shown.height;
            const g = c.getContext('2d'); g.drawImage(shown, 0, 0);
            const d = g.getImageData(0, 0, c.width, c.height).data;
            let sum = 0; for (let i = 0; i < d.length; ++i) sum = (sum * 31 + d[i]) % 1000000007;
            return [shown.tagName, c.width, c.height, sum];"""
        self.open_drawn_only("pictures")
        self.wait(lambda: self.driver.execute_script(
            "const i = document.querySelector('#zol-prerendered img'); return i && i.complete"))
        first = self.driver.execute_script(pixels)
        self.open("pictures")
        live = self.driver.execute_script(pixels)
        self.assertEqual(first[0], "IMG")
        self.assertGreater(first[1], 1)
        self.assertEqual(first[1:], live[1:])

    @unittest.skipUnless(QT_RECTANGLES, "no Qt rectangle dump")
    def test_every_control_stands_where_the_desktop_puts_it(self):
        self.open()
        self.press(Keys.ALT, "c")
        self.wait(lambda: self.window("Cwiat"))
        desktop = {}
        for line in subprocess.run([QT_RECTANGLES], capture_output=True, text=True, check=True).stdout.splitlines():
            window, name, *numbers = line.split()
            desktop[(window, name)] = [int(n) for n in numbers]
        page = {(r[0], r[1]): r[2:] for r in self.driver.execute_script("""
            return Array.from(document.querySelectorAll('[data-window] [data-control]'))
              .filter(e => e.offsetParent !== null)
              .map(e => [e.closest('[data-window]').dataset.window, e.dataset.control,
                         e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]);""")}
        self.assertEqual(sorted(page), sorted(desktop))
        worst = max(max(abs(a - b) for a, b in zip(page[k], desktop[k])) for k in desktop)
        print(f"rectangles: {len(desktop)} controls, largest difference {worst} px", file=sys.stderr)
        self.assertLessEqual(worst, 1)


if __name__ == "__main__":
    unittest.main(verbosity=2)
