"""The two web builds in Chromium: one with a mouse, one under phone emulation with touches."""

import time
import unittest

from chromium import WebPlayer
from player import BUILDS, grid_row, wait_for

# Notes what had been fetched when the first frame was painted, and every sound that is made.
SPY = """
  const fill = CanvasRenderingContext2D.prototype.fill;
  CanvasRenderingContext2D.prototype.fill = function () {
    window.fetchedFirst ??= [location.href,
                             ...performance.getEntriesByType('resource').map((each) => each.name)];
    fill.call(this);
  };
  const play = Audio.prototype.play;
  Audio.prototype.play = function () {
    if (this.src.includes('music')) window.music = this;
    return play.call(this);
  };
"""

# A display that refreshes this many times a second, in place of the browser's own.
DISPLAY_AT = """
  const started = performance.now();
  window.requestAnimationFrame = (callback) => {
    const period = 1000 / %d;
    const now = performance.now();
    const next = started + Math.ceil((now - started + 0.01) / period) * period;
    return setTimeout(() => callback(performance.now()), next - now);
  };
"""


class Browser(unittest.TestCase):
    def test_play_reload_and_resume(self):
        # Wider than the scene's own shape, so that a scene that covers it would overflow below.
        player = self.enterContext(WebPlayer(BUILDS / "browser", 1600, 720))
        player.before_every_load(SPY)
        player.load()
        player.pass_intro(russian=True)
        player.reach_rita()
        self.assertEqual(player.save()["option"]["lang"], "rus")
        self.assertGreater(player.evaluate("music.currentTime"), 0)
        player.keep_screenshot("browser")

        fetched = player.evaluate("fetchedFirst")
        self.assertTrue(all(address.startswith(player.address) for address in fetched), fetched)
        self.assertLess(player.compressed_size(fetched), 2_000_000)

        player.press(400, 24)  # The list of key knowledge.
        wait_for("the popup", lambda: player.light_lines(lambda _: range(5), 800))
        for stays in (True, False):
            player.press(5, 360)
            time.sleep(1)
            self.assertEqual(bool(player.light_lines(lambda _: range(5), 800)), stays)

        self.assertEqual(player.slots(0)[0], 23, "as of the last answer")
        player.load()
        wait_for("the conversation", player.buttons)
        self.assertEqual(player.slots(0)[:2], [341, 342], "leaving the page saved")
        player.answer(0)

        def has_ended():
            return player.evaluate("document.querySelector('canvas').hidden")

        player.key("Escape")
        wait_for("the end", has_ended)

        # A frame of the same origin stands in for a second tab.
        player.load()
        wait_for("the conversation", lambda: player.light_lines(lambda _: range(20), 100))
        player.evaluate("""document.body.appendChild(document.createElement('iframe'))
                               .contentWindow.localStorage.setItem('savekyv.ini', 'newer')""")
        wait_for("the older tab to give way", has_ended)
        player.evaluate("dispatchEvent(new Event('pagehide'))")
        self.assertEqual(player.save_text(), "newer")
        self.assertEqual(player.complaints, [])

    def test_the_story_keeps_to_the_clock_at_any_refresh_rate(self):
        def story_and_real_time(save):
            return int(grid_row(save, "tabtimer", 5)[1]), float(save["option"]["time"]) * 86400

        # A frame per refresh would run the story six times as fast at the first, and nearly twice
        # as fast at the second. The margin leaves room for a busy machine that drops frames.
        for hertz in (144, 50):
            with self.subTest(hertz=hertz):
                player = self.enterContext(WebPlayer(BUILDS / "browser", 1280, 720))
                player.before_every_load(DISPLAY_AT % hertz)
                player.load()
                player.pass_intro(russian=False)
                player.answer(1)
                station_then, then = story_and_real_time(player.save())
                time.sleep(10)
                player.evaluate("dispatchEvent(new Event('pagehide'))")
                station_now, now = story_and_real_time(player.save())
                self.assertAlmostEqual(station_then - station_now, now - then, delta=3)

    def test_full_or_denied_storage_is_reported_and_the_game_goes_on(self):
        full = """Storage.prototype.setItem = () => {
                    throw new DOMException('full', 'QuotaExceededError'); };"""
        denied = """Object.defineProperty(window, 'localStorage', { get() {
                      throw new DOMException('denied', 'SecurityError'); } });"""
        # Denied storage cannot even be read, and says so at the start.
        for storage, reports_at_start, first_report in ((full, 0, "not saved"),
                                                        (denied, 1, "cannot be read")):
            with self.subTest(first_report):
                player = self.enterContext(WebPlayer(BUILDS / "browser", 1280, 720, density=2))
                player.before_every_load(storage)
                player.load()
                player.pass_intro(russian=False)
                for presses in (1, 2):
                    player.press(*wait_for("the answers", player.buttons)[0])
                    wait_for("the report", lambda: player.evaluate("true") and
                             len(player.complaints) == reports_at_start + presses)
                    time.sleep(0.2)
                self.assertIn(first_report, player.complaints[0])
                self.assertIn("not saved", player.complaints[-1])
                self.assertEqual(player.evaluate("document.querySelector('canvas').width"), 2560)


class PhoneWeb(unittest.TestCase):
    def test_answer_drag_and_turn(self):
        player = self.enterContext(WebPlayer(BUILDS / "phone-web", 393, 787, density=3, touch=True))
        player.load()
        player.pass_intro(russian=False)
        wait_for("the answers", player.buttons)
        self.assertIsNone(player.save_text(), "only a restart would have saved by now")
        player.answer(1)
        wait_for("the answers", player.buttons)
        player.keep_screenshot("phone-web")

        # Were a touch two presses, the second would close what the first has opened.
        player.press(100, 100)
        time.sleep(1)
        self.assertEqual(player.buttons(), [])
        player.press(100, 100)
        wait_for("the portrait to close", player.buttons)

        player.finger("touchStart", (500, 900))
        for y in range(900, 1800, 60):
            player.finger("touchMove", (500, y))
            time.sleep(0.05)
        player.finger("touchEnd")
        wait_for("the answers to scroll away", lambda: not player.buttons())

        # A phone's browser may drop a hidden tab without a word, so hiding it saves.
        hide = """Object.defineProperty(document, 'hidden', { value: %s, configurable: true });
                  document.dispatchEvent(new Event('visibilitychange', { bubbles: true }))"""
        before = player.save_text()
        player.evaluate(hide % "true")
        self.assertNotEqual(player.save_text(), before)
        player.evaluate(hide % "false")

        before = player.save_text()
        player.resize(787, 393)
        wait_for("the restart", lambda: player.save_text() != before)
        time.sleep(0.5)
        player.answer(0)
        player.keep_screenshot("phone-web-turned")
        self.assertEqual(player.complaints, [])
