#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake): the web runner.
#
# web_page.py SHELL VERSION RUNNER.js OUT.html FONT.ttf...
# Writes the web runner's page template: the shell with the runner's script
# and each font cut down to the letters a test shows (Latin, Cyrillic,
# punctuation) as a base64 @font-face. @ZOL_TITLE@, @ZOL_WINDOW@ and
# @ZOL_TEST@ stay for zol-pack page to fill in.
import base64
import io
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

UNICODES = "U+0020-007E,U+00A0-00FF,U+0400-045F,U+0490-0491,U+2010-2027,U+2030-203A,U+20AC,U+2116,U+2122"


def face(path):
    options = subset.Options()
    options.flavor = "woff"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = ["*"]
    options.hinting = False
    options.desubroutinize = True
    font = TTFont(path)
    family = font["name"].getDebugName(1)
    style = font["name"].getDebugName(2) or "Regular"
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=subset.parse_unicodes(UNICODES))
    cutter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff"
    font.save(out)
    data = base64.b64encode(out.getvalue()).decode("ascii")
    weight = "bold" if "Bold" in style else "normal"
    # A family of its own, named last in every list of fonts: a system that
    # has the font (or its metric twin) never decodes the page's copy.
    return (
        f'@font-face{{font-family:"ZOL {family}";font-weight:{weight};font-style:normal;'
        f'src:url(data:font/woff;base64,{data}) format("woff")}}'
    )


def main():
    shell, version, runner, output, *fonts = sys.argv[1:]
    page = open(shell, encoding="utf-8").read()
    script = open(runner, encoding="utf-8").read()
    if re.search(r"</script", script, re.IGNORECASE):
        sys.exit("web_page.py: the runner's script holds </script>")
    faces = "\n".join(face(path) for path in fonts)
    # Each place is filled once; the test's place stays for zol-pack.
    page = page.replace("@ZOL_VERSION@", version, 1).replace("@ZOL_FONTS@", faces, 1).replace("@ZOL_RUNNER@", script, 1)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    temporary = output + ".part"
    with open(temporary, "w", encoding="utf-8") as out:
        out.write(page)
    os.replace(temporary, output)


main()
