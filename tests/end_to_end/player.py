"""Plays the real program as a person would: by looking at the screen and pressing on it."""

import configparser
import os
import re
import time
from pathlib import Path

BUILDS = Path(__file__).resolve().parents[2] / "build"
PATIENCE = 90  # Seconds. Only a failure ever waits this long.

# The way to Rita: which button to press, counted from the left.
OPENING = [1, 1, 0, 0, 3, 1, 3, 0, 0, 0, 0, 1, 0, 0, 0, 1]


def wait_for(what, look):
    """The first thing that `look` finds."""
    deadline = time.monotonic() + PATIENCE
    while not (found := look()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return found


def parse_save(text):
    save = configparser.ConfigParser(interpolation=None)
    save.read_string(text or "")
    return save


def grid_row(save, table, row, width=5):
    return save["db"][table].split("w", 1)[1].split(";")[row * width:(row + 1) * width]


def aged(text, seconds):
    """A save as if it had been written that long ago."""
    return re.sub(r"(?m)^time=.*", f"time={(time.time() - seconds) / 86400:.8f}", text)


class Player:
    """A subclass gives screenshot(), press(x, y) in its pixels, and save_text()."""

    def save(self):
        return parse_save(self.save_text())

    def slots(self, person):
        save = self.save()
        return [int(grid_row(save, "tabakt", slot)[person]) for slot in range(5)]

    def keep_screenshot(self, name):
        """For a person to look at after the tests."""
        folder = BUILDS / "screenshots"
        os.makedirs(folder, exist_ok=True)
        self.screenshot().save(folder / f"{name}.png")

    def light(self):
        """The screen with 1 for text and outlines, and 0 for all that is dark or dimmed."""
        return self.screenshot().convert("L").point(lambda level: level > 200)

    def light_lines(self, rows, shortest):
        """The first row of `rows` with straight light edges in it: (y, [(left, right)], size)."""
        image = self.light()
        width, height = image.size
        pixels = image.tobytes()
        for y in rows(height):
            row = pixels[y * width:(y + 1) * width]
            if spans := [edge.span() for edge in re.finditer(b"\x01{%d,}" % shortest, row)]:
                return y, spans, image.size
        return None

    def buttons(self):
        """A point on each answer button that is on screen and not dimmed."""
        found = self.light_lines(lambda height: range(height - 1, height - 16, -1), 60)
        return [((left + right) // 2, found[0] - 20) for left, right in found[1]] if found else []

    def bottom_row(self):
        image = self.light()
        return image.crop((0, image.height - 60, image.width, image.height)).tobytes()

    def answer(self, index):
        buttons = wait_for("the answers", self.buttons)
        saved, shown = self.save_text(), self.bottom_row()
        self.press(*buttons[index])
        wait_for("the answer to be saved", lambda: self.save_text() != saved)
        wait_for("the old buttons to go", lambda: self.bottom_row() != shown)

    def pass_intro(self, russian):
        _, boxes, (width, height) = wait_for("the intro", lambda: self.light_lines(range, 100))
        assert len(boxes) == 2, boxes
        self.press(width * (0.6 if russian else 0.4), height * 0.3)
        self.press(width / 2, height / 2)

    def reach_rita(self):
        for index in OPENING:
            self.answer(index)
        wait_for("Arhat's reboot", self.buttons)

    def press_menu(self, row, right):
        """With the side columns, where the header is at the very top."""
        width, height = self.screenshot().size
        self.press(width / 2, 24)
        wait_for("the menu", lambda: not self.buttons())
        top = self.light_lines(range, 200)[0]
        self.press(width / 2 + (40 if right else -40), top + (row + 0.5) * (height - 2 * top) / 10)
