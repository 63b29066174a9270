#!/usr/bin/env python3
"""Runs tools/check_button_rows.py on small views made for it, and on the checkout's own views."""
import importlib.util
import pathlib
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent
spec = importlib.util.spec_from_file_location("check_button_rows",
                                              ROOT / "tools" / "check_button_rows.py")
checker = importlib.util.module_from_spec(spec)
spec.loader.exec_module(checker)

SIZED = """ButtonRow {
    id: row
    SlabButton {
        width: row.share
        Amount { width: 20 }
    }
}"""

# The second button's only width is its icon's, inside it; a row that is not a ButtonRow is free.
UNSIZED = """Row {
    SlabButton { text: "free" }
}
ButtonRow {
    id: row
    SlabButton { width: row.share }
    SlabButton {
        text: "Register"
        Amount {
            width: 20
        }
    }
}"""


class ButtonRows(unittest.TestCase):
    def test_buttons_that_take_their_share_pass(self):
        self.assertEqual(list(checker.unsized_buttons(SIZED)), [])

    def test_a_button_at_its_own_width_is_named_by_its_line(self):
        self.assertEqual(list(checker.unsized_buttons(UNSIZED)), [7])

    def test_the_views_divide_their_rows(self):
        self.assertEqual(checker.main(ROOT / "src"), 0)


if __name__ == "__main__":
    unittest.main()
