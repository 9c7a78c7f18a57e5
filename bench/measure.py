"""Measures the finished programs from outside, against an empty SDL window in the same run."""

import json
import os
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/end_to_end"))

from chromium import WebPlayer
from player import BUILDS, aged, wait_for
from x_display import Display, SdlPlayer

DESKTOP = BUILDS / "desktop"
WATCH = 10  # Seconds over which processor time and frame rates are taken.
LAUNCHES = 9


class Watched(SdlPlayer):
    """A program whose frames are logged."""

    def start(self, save=None):
        self.save_path.unlink(missing_ok=True)
        if save:
            self.write_save(aged(save, 0))
        self.log = self.display.data / "frames"
        self.log.write_text("")
        self.started = time.monotonic()
        self.launch(LD_PRELOAD=str(DESKTOP / "libframe_log.so"), FRAME_LOG=str(self.log))

    def frames(self):
        return [int(line) / 1e9 for line in self.log.read_text().split("\n")[:-1]]

    def time_to_frame(self, number, save=None):
        times = []
        for _ in range(LAUNCHES):
            self.start(save)
            wait_for("the frame", lambda: len(self.frames()) >= number)
            times.append(self.frames()[number - 1] - self.started)
            self.finish()
        return statistics.median(times) * 1000

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def watch(self):
        """Per cent of a core, frames a second and peak megabytes; then the program is ended."""
        time.sleep(7)  # The opening sweep has faded by then.
        used, shown = self.processor_seconds(), len(self.frames())
        time.sleep(WATCH)
        used, shown = self.processor_seconds() - used, len(self.frames()) - shown
        peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())
        self.finish()
        return used / WATCH * 100, shown / WATCH, int(peak[1]) / 1024


def in_danger(save, seconds):
    """A save in which the creature's scene, and its theme, begins in that many seconds."""
    rows = re.search(r"(?m)^tabtimer=20h5w(.*)", save)[1].split(";")
    rows[10:13] = "1", str(seconds), "1110"
    return re.sub(r"(?m)^tabtimer=.*", "tabtimer=20h5w" + ";".join(rows), save)


def lengthen_the_particles(player):
    """They live twice as long once the scene has been restarted."""
    wait_for("the conversation", player.buttons)
    player.press_menu(2, right=False)


def report(what, measured, target):
    print(f"| {what} | {measured} | {target} |", flush=True)


def report_ratio(what, ours, empty, unit, most):
    report(what, f"{ours:.0f} {unit}: {ours / empty:.2f} x {empty:.0f} {unit}", f"{most} x")


def measure_desktop(save):
    with Display(1920, 1080) as display:
        empty = Watched(display, DESKTOP / "empty_window")
        game = Watched(display, DESKTOP / "periapsis")
        empty_start = empty.time_to_frame(1)
        report_ratio("launch to the first frame", game.time_to_frame(1), empty_start, "ms", 1.5)
        # With a save, the first frame is the loading notice.
        report_ratio("launch to the conversation", game.time_to_frame(2, save), empty_start, "ms", 1.5)

        empty.start()
        empty_load, _, empty_peak = empty.watch()
        game.start(save.replace("banim_on=1", "banim_on=0"))
        report_ratio("processor, animation off", game.watch()[0], empty_load, "%", 1)
        game.start(save)
        report_ratio("processor, animation on", game.watch()[0], empty_load, "%", 2.5)

        game.start(in_danger(save, 4))
        lengthen_the_particles(game)
        time.sleep(3)
        _, rate, peak = game.watch()
        report_ratio("peak memory", peak, empty_peak, "MB", 1.4)
        report("the danger theme, desktop", f"{rate:.1f} frames a second", 30)


def measure_browser(save):
    with WebPlayer(BUILDS / "browser", 1920, 1080) as player:
        player.before_every_load(f"""
            localStorage.setItem('savekyv.ini', {json.dumps(aged(in_danger(save, 8), 0))});
            window.painted = 0;
            const put = CanvasRenderingContext2D.prototype.putImageData;  // Once a frame.
            CanvasRenderingContext2D.prototype.putImageData = function (...all) {{
                ++painted;
                put.apply(this, all);
            }};""")
        player.load()
        lengthen_the_particles(player)
        time.sleep(14)
        before = player.evaluate("painted")
        time.sleep(WATCH)
        rate = (player.evaluate("painted") - before) / WATCH
        assert player.evaluate("performance.getEntries().some((e) => /music1.ogg/.test(e.name))")
        report("the danger theme, Chromium", f"{rate:.1f} frames a second", 30)


def main():
    save = subprocess.check_output([DESKTOP / "inner_costs", "save"], text=True)
    report("what", "measured", "target")
    print("|---|---|---|")
    measure_desktop(save)
    measure_browser(save)
    for line in subprocess.check_output([DESKTOP / "inner_costs"], text=True).splitlines():
        report(*line.split("|"))


if __name__ == "__main__":
    main()
