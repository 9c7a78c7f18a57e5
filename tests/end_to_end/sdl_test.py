"""The desktop and phone builds in a real window, with real clicks and keys."""

import shutil
import signal
import subprocess
import time
import unittest

from player import BUILDS, aged, grid_row, wait_for
from x_display import Display, SdlPlayer


class Desktop(unittest.TestCase):
    def setUp(self):
        self.display = self.enterContext(Display(1920, 1080))

    def installed(self):
        prefix = self.display.data / "installed"
        subprocess.run(["cmake", "--install", BUILDS / "desktop", "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        return SdlPlayer(self.display, prefix / "bin/periapsis"), prefix / "share/periapsis"

    def test_from_the_first_launch_to_a_later_return(self):
        player = SdlPlayer(self.display, BUILDS / "desktop/periapsis")
        player.launch()
        player.pass_intro(russian=True)
        player.reach_rita()
        self.assertEqual(player.save()["option"]["lang"], "rus")
        player.keep_screenshot("desktop")

        player.press_menu(2, right=False)
        wait_for("English", lambda: player.save()["option"]["lang"] == "eng")
        wait_for("the new scene", player.buttons)
        self.display.resize(1366, 768)
        wait_for("the answers at the new bottom edge", player.buttons)
        self.assertEqual(player.screenshot().size, (1366, 768))

        player.key("Right")
        time.sleep(0.3)
        player.answer(0)
        self.assertEqual(player.slots(1)[0], 69, "Rita answers the greeting")
        player.key("Escape")
        self.assertEqual(player.finish(with_signal=None), (0, ""))
        self.assertEqual(player.slots(3)[0], -1)

        player.write_save(aged(player.save_text(), 700))
        player.launch()
        wait_for("the conversation", player.buttons)
        player.press_menu(9, right=True)
        self.assertEqual(player.finish(with_signal=None), (0, ""))
        self.assertLess(int(grid_row(player.save(), "tabtimer", 5)[1]), 21600 - 700)
        self.assertIn(player.slots(3)[0], (1040, 229), "Alice's ten minutes ran out meanwhile")

    def start_and_end(self, player, ending):
        player.launch(SDL_AUDIODRIVER="none")
        player.pass_intro(russian=False)
        # The intro's boxes are gone and the menu's is there.
        wait_for("the game", lambda: player.light_lines(lambda _: range(20), 100))
        if ending == "close":
            player.key("alt+F4")
        return player.finish(None if ending == "close" else ending)

    def test_installed_and_mute_it_saves_however_it_ends(self):
        player, _ = self.installed()
        for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, "close"):
            with self.subTest(ending):
                self.assertEqual(self.start_and_end(player, ending), (0, ""))
                self.assertEqual(player.save()["option"]["vers"], "1")
                player.save_path.unlink()

    def test_a_second_copy_leaves_the_save_to_the_first(self):
        first, second = (SdlPlayer(self.display, BUILDS / "desktop/periapsis") for _ in range(2))
        first.launch()
        first.pass_intro(russian=False)
        second.launch()
        self.assertEqual(second.finish(with_signal=None),
                         (1, "periapsis: the game is already running\n"))

    def test_a_failed_last_save_is_a_failure(self):
        player, _ = self.installed()
        player.save_path.with_suffix(".ini.tmp").mkdir(parents=True)
        status, errors = self.start_and_end(player, signal.SIGTERM)
        self.assertEqual((status, len(errors.splitlines())), (1, 1), errors)

    def test_what_is_missing_is_named_in_one_line(self):
        for missing, named in (("story/park.ini", "no scene file"), ("font/font.ttf", "font.ttf"),
                               ("pictures/spr_m2_5_x2.png", "spr_m2_5_x2.png"),
                               ("sounds/music1.ogg", "music1.ogg"), (None, "no display")):
            with self.subTest(missing):
                player, data = self.installed()
                player.write_save("untouched")
                if missing:
                    (data / missing).unlink()
                player.launch(**({} if missing else {"DISPLAY": ""}))
                status, errors = player.finish(with_signal=None)
                self.assertEqual((status, len(errors.splitlines())), (1, 1), errors)
                self.assertIn(named, errors)
                self.assertEqual(player.save_text(), "untouched")
                shutil.rmtree(data)


class Phone(unittest.TestCase):
    def test_answer_drag_and_turn_on_an_odd_display(self):
        display = self.enterContext(Display(1921, 1921))
        display.resize(1081, 1921)
        player = SdlPlayer(display, BUILDS / "phone/periapsis")
        player.launch()
        player.pass_intro(russian=False)
        wait_for("the answers", player.buttons)
        self.assertIsNone(player.save_text(), "only a restart would have saved by now")
        player.answer(1)
        wait_for("the answers", player.buttons)
        player.keep_screenshot("phone")

        display.run("xdotool", "mousemove", 500, 900, "mousedown", 1)
        for y in range(900, 1500, 60):
            display.run("xdotool", "mousemove", 500, y, "sleep", 0.05)
        display.run("xdotool", "mouseup", 1)
        wait_for("the answers to scroll away", lambda: not player.buttons())

        before = player.save_text()
        display.resize(1921, 1081)
        wait_for("the restart", lambda: player.save_text() != before)
        player.answer(0)
        self.assertEqual(player.finish(), (0, ""))
