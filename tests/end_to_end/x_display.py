"""A display of its own, and the SDL builds running on it."""

import contextlib
import os
import signal
import subprocess
import tempfile
from pathlib import Path

from PIL import ImageGrab

from player import Player, wait_for

QUIET = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Display(contextlib.ExitStack):
    """Xvfb with a window manager, without which nothing goes full screen."""

    def __init__(self, width, height):
        super().__init__()
        server = self.enter_context(running(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{width}x{height}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL))
        self.name = ":" + server.stdout.readline().decode().strip()
        self.data = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.environment = {**os.environ, "DISPLAY": self.name, "SDL_AUDIODRIVER": "dummy",
                            "XDG_DATA_HOME": str(self.data), "XDG_CACHE_HOME": str(self.data)}
        self.environment.pop("WAYLAND_DISPLAY", None)

        ready = self.data / "ready"
        self.enter_context(running(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                                   env=self.environment, **QUIET))
        wait_for("the window manager", ready.exists)

    def run(self, *command):
        subprocess.run([str(word) for word in command], env=self.environment, check=True)

    def resize(self, width, height):
        """To no more than the size that it began with."""
        mode = f"{width}x{height}"
        self.run("xrandr", "--newmode", mode, 60, *[width] * 4, *[height] * 4)
        self.run("xrandr", "--addmode", "screen", mode)
        self.run("xrandr", "--output", "screen", "--mode", mode)


class SdlPlayer(Player):
    def __init__(self, display, program):
        self.display = display
        self.program = program
        self.save_path = display.data / "periapsis/savekyv.ini"
        self.process = None

    def launch(self, **environment):
        self.process = self.display.enter_context(running(
            [self.program], cwd="/", env={**self.display.environment, **environment},
            stderr=subprocess.PIPE, text=True))

    def finish(self, with_signal=signal.SIGTERM):
        """The exit status, and all that was said on stderr."""
        if with_signal:
            self.process.send_signal(with_signal)
        errors = self.process.communicate(timeout=60)[1]
        return self.process.returncode, errors

    def screenshot(self):
        return ImageGrab.grab(xdisplay=self.display.name)

    def press(self, x, y):
        self.display.run("xdotool", "mousemove", int(x), int(y), "click", 1)

    def key(self, name):
        self.display.run("xdotool", "key", name)

    def save_text(self):
        return self.save_path.read_text() if self.save_path.exists() else None

    def write_save(self, text):
        self.save_path.parent.mkdir(exist_ok=True)
        self.save_path.write_text(text)
