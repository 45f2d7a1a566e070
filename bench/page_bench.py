#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the benchmarks (bench).
#
# The learner's page in headless Chromium, each figure paired in the same run:
#   page_bytes_17, page_bytes_10922   the pages zol-pack page writes
#   page_first_paint_ratio            first contentful paint of the built-in
#                                     test's page over a page showing one label
#                                     (median of the runs' ratios)
#   page_action_ratio_max             at 10922 a side, "Избрах", "Върни",
#                                     "Оцени" and "Обясни" each over plain DOM
#                                     code making the same element changes
#                                     (medians; the largest of the four)
#   page_bench.py ZOL-PACK PAGE-17 PAGE-10922 RUNS
import statistics
import sys
import os
import time

from selenium import webdriver

zol_pack, page_17, page_10922, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

ONE_LABEL = """<!DOCTYPE html><html lang="bg"><head><meta charset="utf-8"><title>ZOL</title></head>
<body style="margin:0;background:#3a6ea5"><div style="position:absolute;left:300px;top:100px;background:#ffc080;
font:12pt 'Times New Roman','Liberation Serif',serif">Оставащи:</div></body></html>"""

PAINT = """const p = performance.getEntriesByName('first-contentful-paint')[0];
return p ? p.startTime : null;"""

# The changes each command makes to the page's elements, as plain DOM code:
# rows out of the two lists, a row into the pairs, a caption, and so on.
PLAIN = """
document.body.innerHTML = '';
const make = (tag) => document.body.appendChild(document.createElement(tag));
const list = (n, prefix) => { const s = make('select'); s.size = 2;
  for (let i = 0; i < n; ++i) { const o = document.createElement('option'); o.textContent = prefix + ' ' + i; s.appendChild(o); }
  return s; };
window.plain = { left: list(10922, 'ляв израз'), right: list(10922, 'десен израз'), pairs: list(0, ''),
  label: make('div'), text: make('textarea'), verdict: make('input'), buttons: [make('button'), make('button'), make('button')] };
"""
ACTIONS = {
    "record": """const p = window.plain; const l = p.left.options[0].textContent, r = p.right.options[0].textContent;
        const o = document.createElement('option'); o.textContent = l + ' ' + r; p.pairs.appendChild(o);
        p.left.options[0].remove(); p.right.options[0].remove(); p.label.textContent = 'Остават: 10921';
        p.left.selectedIndex = -1; p.right.selectedIndex = -1;""",
    "withdraw": """const p = window.plain; const t = p.pairs.options[0].textContent; p.pairs.options[0].remove();
        const a = document.createElement('option'); a.textContent = 'ляв израз 0'; p.left.insertBefore(a, p.left.options[0]);
        const b = document.createElement('option'); b.textContent = 'десен израз 0'; p.right.insertBefore(b, p.right.options[0]);
        p.label.textContent = 'Остават: 10922';""",
    "evaluate": """const p = window.plain; p.label.textContent = 'Верни: 0%'; p.buttons[0].disabled = true;
        p.buttons[1].disabled = true; p.buttons[2].disabled = true; p.pairs.selectedIndex = 0;
        p.verdict.value = 'НЕ'; p.verdict.style.background = '#ff0000'; p.verdict.style.display = 'block';
        p.verdict.setAttribute('aria-label', 'Грешно. Верни: 0%'); p.text.value = '';""",
    "explain": """const p = window.plain; p.text.value = '"ляв израз 1" е във връзка с "десен израз 1"';
        p.text.scrollTop = 0; p.buttons[2].disabled = true;""",
}
TIMED = """const t0 = performance.now(); (function() { %s })(); document.body.offsetHeight;
return performance.now() - t0;"""


def driver():
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--window-size=1024,768", "--disable-gpu"):
        options.add_argument(argument)
    return webdriver.Chrome(options=options)


def first_paint(d, url):
    d.get(url)
    for _ in range(200):
        painted = d.execute_script(PAINT)
        if painted is not None:
            return painted
        d.execute_script("return new Promise(r => requestAnimationFrame(() => r()))")
    raise RuntimeError("no first paint: " + url)


def page_action(d, name):
    """One command on the page at 10922 a side, from a state that allows it."""
    control = lambda c: f"document.querySelector('[data-window=ZOL] [data-control=\"{c}\"]')"
    select = lambda c, i: (f"{{ const s = {control(c)}; s.selectedIndex = {i}; "
                           "s.dispatchEvent(new Event('change')); }")
    d.get("file://" + page_10922)
    # The runner starts after the page's first frame, in place of the window drawn at pack time.
    for _ in range(500):
        if d.execute_script("return !document.getElementById('zol-prerendered') && "
                            "!!document.querySelector('[data-window=ZOL] [data-control=\"Slowo(0)\"]')"):
            break
        time.sleep(0.02)
    d.execute_script(select("Slowo(0)", 0) + select("Slowo(1)", 0))
    if name == "record":
        return d.execute_script(TIMED % f"{control('Uprawl(0)')}.click()")
    d.execute_script(f"{control('Uprawl(0)')}.click()")
    if name == "withdraw":
        d.execute_script(select("Slowo(2)", 0))
        return d.execute_script(TIMED % f"{control('Uprawl(1)')}.click()")
    if name == "evaluate":
        return d.execute_script(TIMED % f"{control('Uprawl(2)')}.click()")
    d.execute_script(f"{control('Uprawl(2)')}.click()")
    return d.execute_script(TIMED % f"{control('Uprawl(3)')}.click()")


def plain_action(d, name):
    d.get("about:blank")
    d.execute_script(PLAIN)
    if name in ("withdraw", "evaluate", "explain"):
        d.execute_script(ACTIONS["record"])
    return d.execute_script(TIMED % ACTIONS[name])


def main():
    d = driver()
    try:
        label = os.path.join(os.path.dirname(page_17), "one-label.html")
        with open(label, "w", encoding="utf-8") as out:
            out.write(ONE_LABEL)
        ratios = []
        for _ in range(runs):
            page = first_paint(d, "file://" + page_17)
            plain = first_paint(d, "file://" + label)
            ratios.append(page / plain)
        print(f"first paint: page / one label, medians of {runs}: {statistics.median(ratios):.2f}", file=sys.stderr)
        action_ratios = {}
        for name in ACTIONS:
            page, plain = [], []
            for _ in range(runs):
                page.append(page_action(d, name))
                plain.append(plain_action(d, name))
            action_ratios[name] = statistics.median(page) / statistics.median(plain)
            print(f"{name}: page {statistics.median(page):.2f} ms, plain DOM {statistics.median(plain):.2f} ms,"
                  f" ratio {action_ratios[name]:.2f}", file=sys.stderr)
    finally:
        d.quit()
    print(f"page_bytes_17 {os.path.getsize(page_17)}")
    print(f"page_bytes_10922 {os.path.getsize(page_10922)}")
    print(f"page_first_paint_ratio {statistics.median(ratios):.2f}")
    print(f"page_action_ratio_max {max(action_ratios.values()):.2f}")


main()
