#!/usr/bin/env python3
"""Runs tools/check_includes.py on small trees made for it, and on the checkout itself."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKER = ROOT / "tools" / "check_includes.py"


def check(root, *options):
    run = subprocess.run([sys.executable, CHECKER, "--root", root, *options], capture_output=True,
                         text=True)
    return run.returncode, run.stdout + run.stderr


class Directions(unittest.TestCase):
    def tree(self, files):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "server").mkdir()
        for path, text in files.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        return root

    def test_a_use_that_runs_up_fails_from_any_file(self):
        for path, text in [
            ("src/base/profile/stats.cpp", '#include "menu/nav/nav_bar.h"\n'),
            ("src/backend/client.h", '#include "account/player/player.h"\n'),
            ("src/economy/reveal/PanelView.qml", "import QtQuick\nimport Pelmora.Store\n"),
        ]:
            with self.subTest(path):
                code, said = check(self.tree({path: text}))
                self.assertNotEqual(code, 0)
                self.assertIn(path.removeprefix("src/") + " may not use", said)

    def test_uses_that_point_down_pass(self):
        code, said = check(self.tree({
            "src/menu/home/home.cpp": '#include "base/profile/stats.h"\n#include "store/x.h"\n',
            "src/store/StoreView.qml": "import QtQuick\nimport Pelmora.Economy\nimport Pelmora.Store\n",
            "src/account/player/player.h": '#include "backend/client.h"\n',
        }))
        self.assertEqual((code, said), (0, ""))

    def test_folders_in_a_cycle_are_named(self):
        root = self.tree({
            "src/social/chat/chat.cpp": '#include "social/guilds/guild.h"\n',
            "src/social/guilds/guild.cpp": '#include "social/chat/chat.h"\n',
            "src/social/friends/friends.cpp": '#include "social/chat/chat.h"\n',
        })
        code, said = check(root, "--folders")
        self.assertIn("2 social/chat social/guilds\n", said)
        self.assertIn("2 of 3 feature folders stand in 1 cycles", said)

    def test_a_cycle_of_folders_inside_a_feature_fails(self):
        code, said = check(self.tree({
            "src/social/chat/chat.cpp": '#include "social/guilds/guild.h"\n',
            "src/social/guilds/guild.cpp": '#include "social/overlay/bubble.h"\n',
            "src/social/overlay/BubbleView.qml": "import QtQuick\nimport Pelmora.Social\n",
            "src/social/social_post.cpp": '#include "social/chat/chat.h"\n',
            "src/social/friends/friends.cpp": '#include "social/chat/chat.h"\n',
        }))
        self.assertNotEqual(code, 0)
        self.assertIn("social social/chat social/guilds social/overlay stand in a cycle:", said)
        for use in ["social/social_post.cpp uses social/chat/chat.h",
                    "social/chat/chat.cpp uses social/guilds/guild.h",
                    "social/overlay/BubbleView.qml uses social/"]:
            self.assertIn(use, said)
        self.assertNotIn("friends", said)

    def test_the_checkout_passes(self):
        self.assertEqual(check(ROOT), (0, ""))


if __name__ == "__main__":
    unittest.main()
