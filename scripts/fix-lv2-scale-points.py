#!/usr/bin/env python3
"""Rewrites the scale points of a JUCE-generated LV2 dsp.ttl in their parameter's own range.

JUCE 7.0.5 writes each discrete parameter's scale points with normalised values (i / (n - 1))
while it declares the parameter's range as lv2:minimum and lv2:maximum in steps (0 to n - 1 for a
choice). Hosts match the values against that range and so show the wrong labels. The i-th scale
point stands for the normalised value i / (n - 1): on JUCE's linear discrete ranges that is
minimum + i * (maximum - minimum) / (n - 1). Deriving it from the index, not from the old value,
makes the fix safe to run again on a file it has already fixed.

Usage: fix-lv2-scale-points.py path/to/dsp.ttl
"""

import os
import re
import sys
import tempfile

NUMBER = r"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)"
MINIMUM = re.compile(r"lv2:minimum\s+" + NUMBER)
MAXIMUM = re.compile(r"lv2:maximum\s+" + NUMBER)
SCALE_POINT_VALUE = re.compile(r"(rdf:value\s+)" + NUMBER)


class TtlError(Exception):
    pass


def format_number(value):
    # Written as JUCE writes numbers: whole ones without a decimal point.
    return f"{value:.9g}"


def fix_parameter(block):
    """Returns one parameter's description with its scale points in the parameter's range."""
    count = len(SCALE_POINT_VALUE.findall(block))

    if count == 0:
        return block

    minimum, maximum = MINIMUM.search(block), MAXIMUM.search(block)

    if minimum is None or maximum is None or count < 2:
        raise TtlError("scale points without a range in:\n" + block)

    low, high = float(minimum.group(1)), float(maximum.group(1))
    index = iter(range(count))

    def rescale(match):
        value = low + next(index) * (high - low) / (count - 1)
        return match.group(1) + format_number(value)

    return SCALE_POINT_VALUE.sub(rescale, block)


def fix_ttl(text):
    # JUCE ends every statement with " ." and a blank line, so each parameter is one such block.
    blocks = text.split("\n\n")
    return "\n\n".join(fix_parameter(b) if "a lv2:Parameter" in b else b for b in blocks)


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2

    path = argv[1]

    with open(path, encoding="utf-8") as source:
        original = source.read()

    try:
        fixed = fix_ttl(original)
    except TtlError as error:
        print(f"{path}: {error}", file=sys.stderr)
        return 1

    if fixed != original:
        # Replace atomically: a host scanning the bundle never sees half a file.
        folder = os.path.dirname(os.path.abspath(path))
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False) as target:
            target.write(fixed)
        os.chmod(target.name, os.stat(path).st_mode)
        os.replace(target.name, path)

    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
