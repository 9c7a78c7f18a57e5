"""Headless Chromium on a web build, driven through its debugging pipe."""

import base64
import contextlib
import gzip
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from PIL import Image

from player import BUILDS, Player, wait_for
from x_display import QUIET, running

sys.path.append(str(BUILDS.parent / "tools"))
from serve import make_server


class WebPlayer(Player, contextlib.ExitStack):
    def __init__(self, folder, width, height, density=1, touch=False):
        contextlib.ExitStack.__init__(self)
        self.folder = folder
        self.density = density
        self.touch = touch
        self.complaints = []  # Errors and warnings on the console.
        self.session = {}
        self.calls = 0
        self.loads = 0
        self.address = self._serve()
        self._start_browser()
        target = self.call("Target.createTarget", url="about:blank")
        self.session = self.call("Target.attachToTarget", flatten=True, **target)
        for domain in ("Page", "Runtime", "Log"):
            self.call(f"{domain}.enable")
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch)
        self.resize(width, height)

    def _serve(self):
        server = self.enter_context(make_server(self.folder, 0))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.callback(server.shutdown)
        return f"http://127.0.0.1:{server.server_port}/"

    def _start_browser(self):
        profile = self.enter_context(tempfile.TemporaryDirectory(ignore_cleanup_errors=True))
        command = [shutil.which("chromium"), "--headless", "--disable-gpu", "--disable-quic",
                   "--no-first-run", "--disable-background-networking", "--disable-sync",
                   "--disable-component-update", "--remote-debugging-pipe",
                   f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            command.append("--no-sandbox")  # It will not start as root otherwise.
        # The pipe is descriptors 3 and 4.
        self.browser = self.enter_context(running(
            ["sh", "-c", 'exec "$@" 3<&0 4>&1 </dev/null >/dev/null', "sh", *command],
            **{**QUIET, "stdin": subprocess.PIPE, "stdout": subprocess.PIPE}))
        self.unread = b""

    def _receive(self):
        while b"\0" not in self.unread:
            more = self.browser.stdout.read1()
            assert more, "the browser has gone"
            self.unread += more
        message, self.unread = self.unread.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, **params):
        self.calls += 1
        request = {"id": self.calls, "method": method, "params": params, **self.session}
        self.browser.stdin.write(json.dumps(request).encode() + b"\0")
        self.browser.stdin.flush()
        while (message := self._receive()).get("id") != self.calls:
            self.loads += message.get("method") == "Page.loadEventFired"
            if message.get("method") in ("Runtime.exceptionThrown", "Runtime.consoleAPICalled",
                                         "Log.entryAdded"):
                self.complaints.append(json.dumps(message["params"]))
        assert "error" not in message, message
        return message["result"]

    def evaluate(self, script):
        return self.call("Runtime.evaluate", expression=script, awaitPromise=True,
                         returnByValue=True)["result"].get("value")

    def before_every_load(self, script):
        self.call("Page.addScriptToEvaluateOnNewDocument", source=script)

    def load(self):
        loads = self.loads
        self.call("Page.navigate", url=self.address)
        wait_for("the page", lambda: self.call("Page.enable") is not None and self.loads > loads)

    def resize(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=self.density, mobile=self.touch)

    def compressed_size(self, addresses):
        names = [address.removeprefix(self.address) or "index.html" for address in addresses]
        return sum(len(gzip.compress((self.folder / name).read_bytes())) for name in names)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", optimizeForSpeed=True)["data"]
        return Image.open(io.BytesIO(base64.b64decode(data)))

    def finger(self, kind, *points):
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x / self.density, "y": y / self.density} for x, y in points])

    def press(self, x, y):
        if self.touch:
            self.finger("touchStart", (x, y))
            self.finger("touchEnd")
            return
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, button="left", clickCount=1,
                      x=x / self.density, y=y / self.density)

    def key(self, code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, code=code)

    def save_text(self):
        return self.evaluate("localStorage.getItem('savekyv.ini')")
