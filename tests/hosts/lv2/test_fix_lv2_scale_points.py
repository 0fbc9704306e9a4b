"""Checks scripts/fix-lv2-scale-points.py on a dsp.ttl written the way JUCE 7.0.5 writes it."""

import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE.parents[2] / "scripts" / "fix-lv2-scale-points.py"
AS_JUCE_WRITES_IT = HERE / "dsp-juce.ttl"
FIXED = HERE / "dsp-fixed.ttl"


class FixLv2ScalePoints(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def run_script(self, source):
        ttl = self.folder / "dsp.ttl"
        shutil.copyfile(source, ttl)
        ttl.chmod(0o644)
        result = subprocess.run([sys.executable, str(SCRIPT), str(ttl)], capture_output=True, text=True)
        return result, ttl

    def test_scale_points_take_the_parameter_range_and_nothing_else_changes(self):
        # Choices 0..2 and 0..3, steps -2..2 and a toggle; a continuous parameter has no points.
        result, ttl = self.run_script(AS_JUCE_WRITES_IT)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(ttl.read_text(), FIXED.read_text())
        self.assertEqual(stat.S_IMODE(os.stat(ttl).st_mode), 0o644, "the bundle's file mode is kept")

    def test_a_fixed_file_stays_as_it_is(self):
        result, ttl = self.run_script(FIXED)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(ttl.read_text(), FIXED.read_text())

    def test_scale_points_without_a_range_fail_and_leave_the_file_alone(self):
        broken = self.folder / "broken.ttl"
        broken.write_text(AS_JUCE_WRITES_IT.read_text().replace("\tlv2:maximum 2\t ;\n", "\t;\n"))
        result, ttl = self.run_script(broken)
        self.assertEqual(result.returncode, 1)
        self.assertIn("plug:slope", result.stderr)
        self.assertEqual(ttl.read_text(), broken.read_text())


if __name__ == "__main__":
    unittest.main()
