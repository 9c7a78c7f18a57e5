"""Plays a written score into Csound events: perform.py music01.score > music01.sco

A score opens with settings, one a line. "# " starts a comment.

    beats 4       beats in a bar
    gain -3       level of the whole piece, in dB
    hall 0.88     how long the hall rings, 0 to 1
    tail 7        seconds from the last bar line to the end of the file
    loose 0.012   how far, in seconds, the players stray from the beat
    voice NAME INSTRUMENT DB PAN SEND [pedal | tied]

PAN runs from 0 (left) to 1 and SEND is the share that goes to the hall. A "pedal" voice lets its
notes ring to the bar line; a "tied" voice holds a pitch that the next chord repeats.

Systems follow, as on paper: one row a voice, "|" between the bars. A "tempo" row opens each
system, with the beats a minute at each bar line. A "force" row gives the strength of the playing
there, 0 to 1. Both glide from one bar line to the next.

    F#5:1.5 E5:.5   notes and their beats; without a length, that of the note before
    D3+A3:4         a chord
    r:2             a rest; an empty bar is silent
    >B2  (B2)       an accent, a note only touched
    %               the bar before, again
"""

import random
import re
import sys
from dataclasses import dataclass, field

INSTRUMENTS = ("Piano", "Strings", "Viola", "Glass", "Bass", "Pluck", "Drum", "Sea", "Tap")
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LEAD_IN = 0.01  # Seconds of silence before the first beat, so that the file opens at rest.


@dataclass
class Note:
    beat: float
    length: float
    key: int
    touch: float
    place_in_chord: int


@dataclass
class Voice:
    instrument: str
    db: float
    pan: float
    send: float
    manner: str
    notes: list = field(default_factory=list)


def key_number(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, sign, octave = match.groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + {"#": 1, "b": -1, "": 0}[sign]


def glide(values, bar):
    index = min(int(bar), len(values) - 1)
    following = values[min(index + 1, len(values) - 1)]
    return values[index] + (following - values[index]) * (bar - index)


class Score:
    def __init__(self, path):
        self.settings = {}
        self.voices = {}
        self.tempo = []
        self.force = []
        self.system_start = 0
        with open(path, encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                line = re.sub(r"(^|\s)#(\s.*|$)", "", line).strip()
                try:
                    if line:
                        self.read_row(*line.split(None, 1))
                except ValueError as error:
                    sys.exit(f"{path}:{number}: {error}")

    def read_row(self, name, rest):
        bars = [bar.strip() for bar in rest.split("|")]
        if name in ("beats", "gain", "hall", "tail", "loose"):
            self.settings[name] = float(rest)
        elif name == "voice":
            name, instrument, db, pan, send, *manner = rest.split()
            if instrument not in INSTRUMENTS:
                raise ValueError(f"no instrument '{instrument}'")
            self.voices[name] = Voice(instrument, *map(float, (db, pan, send)), "".join(manner))
        elif name == "tempo":
            self.system_start = len(self.tempo)
            self.tempo += map(float, bars)
        elif len(bars) != len(self.tempo) - self.system_start:
            raise ValueError("not as many bars as the tempo row has")
        elif name == "force":
            self.force += map(float, bars)
        elif name in self.voices:
            for index, bar in enumerate(bars):
                if bar == "%":
                    bars[index] = bars[index - 1]
                self.read_bar(self.voices[name], self.system_start + index, bars[index])
        else:
            raise ValueError(f"no voice '{name}'")

    def read_bar(self, voice, bar, text):
        beat = bar * self.settings["beats"]
        bar_line = beat + self.settings["beats"]
        length = 1.0
        for word in text.split():
            chord, _, written = word.partition(":")
            length = float(written) if written else length
            touch = {">": 1.25, "(": 0.7}.get(chord[0], 1.0)
            chord = chord.strip(">()")
            for place, name in enumerate([] if chord == "r" else chord.split("+")):
                key = key_number(name)
                held = [n for n in voice.notes if n.key == key and n.beat + n.length == beat]
                if voice.manner == "tied" and held:
                    held[0].length += length
                else:
                    rings = bar_line - beat if voice.manner == "pedal" else length
                    voice.notes.append(Note(beat, rings, key, touch, place))
            beat += length
        if text and beat != bar_line:
            raise ValueError(f"'{text}' does not fill its bar")

    def seconds(self, beat):
        slices = 8
        return LEAD_IN + sum(
            60 / slices / glide(self.tempo, (i + 0.5) / slices / self.settings["beats"])
            for i in range(round(beat * slices)))

    def events(self, name):
        voice = self.voices[name]
        beats, loose = self.settings["beats"], self.settings["loose"]
        # Each voice has its own dice, so that editing one leaves the others as they were played.
        dice = random.Random(name)
        for note in voice.notes:
            start = self.seconds(note.beat) + loose * (dice.random() - dice.random())
            if voice.instrument == "Piano":
                start += 2 * loose * note.place_in_chord  # Chords are spread from the bottom.
            start = max(start, LEAD_IN)
            stop = self.seconds(note.beat + note.length)
            touch = note.touch * (0.94 + 0.12 * dice.random())
            if note.beat % 1:
                touch *= 0.9
            if voice.manner == "pedal" and note.beat % beats:
                touch *= 0.85
            force = glide(self.force, note.beat / beats) * touch
            force_at_end = glide(self.force, (note.beat + note.length) / beats - 0.01) * touch
            yield (f'i "{voice.instrument}" {start:.4f} {stop - start:.4f} {note.key} {force:.3f} '
                   f"{voice.db} {voice.pan} {voice.send} {force_at_end:.3f}")

    def hall(self):
        end = self.seconds(len(self.tempo) * self.settings["beats"]) + self.settings["tail"]
        fade = self.settings["tail"] / 2
        return f'i "Hall" 0 {end:.4f} {self.settings["gain"]} {self.settings["hall"]} {fade}'


if __name__ == "__main__":
    score = Score(sys.argv[1])
    for voice_name in score.voices:
        print(*score.events(voice_name), sep="\n")
    print(score.hall())
