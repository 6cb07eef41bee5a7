#!/usr/bin/env python3
"""Writes the game's sounds to content/audio/ as mono 16-bit WAV files.

Collect.wav  a bright two-note blip for picking something up (0.15 s)
Click.wav    a soft, short tap for buttons and toggles (0.04 s)
Music.wav    a gentle chord loop, C - Am - F - G at 120 beats a minute (8 s)

Everything is synthesised from sines with plain envelopes, so the output is the same on every
run. Only the Python 3 standard library is needed:  python3 content/tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "audio"))


def note(name):
    """Frequency in Hz of a note such as 'A4' or 'F#3' (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((steps[pitch] + 12 * (octave - 4)) / 12.0)


def add_tone(buffer, start, seconds, freq, level, envelope, harmonics=(1.0,), wrap=False):
    """Adds a tone of `seconds` at sample `start`; past the end it wraps round when `wrap`."""
    count = int(seconds * RATE)
    size = len(buffer)
    for i in range(count):
        t = i / RATE
        value = 0.0
        for k, weight in enumerate(harmonics, start=1):
            value += weight * math.sin(2.0 * math.pi * freq * k * t)
        index = start + i
        if index >= size:
            if not wrap:
                break
            index %= size
        buffer[index] += level * envelope(t, seconds) * value


def pluck(decay):
    """Envelope with a 3 ms attack and an exponential fall, ending at exactly zero."""
    def shape(t, length):
        attack = min(1.0, t / 0.003)
        fade_out = min(1.0, (length - t) / 0.01)
        return attack * math.exp(-t / decay) * fade_out
    return shape


def pad(attack, release, hold):
    """Envelope that rises over `attack`, holds until `hold`, then falls over `release`."""
    def shape(t, length):
        rise = 0.5 - 0.5 * math.cos(math.pi * min(1.0, t / attack))
        if t <= hold:
            return rise
        fall = max(0.0, 1.0 - (t - hold) / release)
        return rise * (0.5 - 0.5 * math.cos(math.pi * fall))
    return shape


def normalised(buffer, peak):
    top = max(abs(v) for v in buffer) or 1.0
    return [v * peak / top for v in buffer]


def write(name, buffer):
    path = os.path.join(OUT_DIR, name + ".wav")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(v * 32767))))
                      for v in buffer)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"{path}: {len(buffer) / RATE:.2f} s, {os.path.getsize(path)} bytes")


def collect():
    buffer = [0.0] * int(0.15 * RATE)
    blip = pluck(0.035)
    add_tone(buffer, 0, 0.06, note("E6"), 0.8, blip, (1.0, 0.25))
    add_tone(buffer, int(0.05 * RATE), 0.10, note("B6"), 1.0, pluck(0.04), (1.0, 0.2))
    return normalised(buffer, 0.7)


def click():
    buffer = [0.0] * int(0.04 * RATE)
    add_tone(buffer, 0, 0.04, 1400.0, 1.0, pluck(0.006), (1.0, 0.3))
    add_tone(buffer, 0, 0.04, 350.0, 0.6, pluck(0.01))
    # A breath of smoothed noise gives the tap its texture.
    noise = random.Random(7)
    smooth = 0.0
    for i in range(len(buffer)):
        smooth = 0.7 * smooth + 0.3 * noise.uniform(-1.0, 1.0)
        buffer[i] += 0.25 * smooth * math.exp(-i / RATE / 0.004)
    return normalised(buffer, 0.45)


def music():
    beat = 0.5
    chords = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]),
              ("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"])]
    buffer = [0.0] * int(len(chords) * 4 * beat * RATE)
    soft = (1.0, 0.15, 0.05)
    for bar, (bass, tones) in enumerate(chords):
        bar_start = int(bar * 4 * beat * RATE)
        # Pads overlap the next chord and the last one rings round into the first: no seam.
        for tone in tones:
            add_tone(buffer, bar_start, 4 * beat + 0.6, note(tone), 0.16,
                     pad(0.35, 0.6, 4 * beat), soft, wrap=True)
        for step in range(4):
            add_tone(buffer, bar_start + int(step * beat * RATE), 0.9, note(bass),
                     0.35 if step % 2 == 0 else 0.2, pluck(0.25), (1.0, 0.3), wrap=True)
        arpeggio = [tones[0], tones[1], tones[2], tones[1]] * 2
        for step, tone in enumerate(arpeggio):
            freq = note(tone) * 2.0
            add_tone(buffer, bar_start + int(step * beat / 2 * RATE), 0.6, freq, 0.12,
                     pluck(0.18), (1.0, 0.1), wrap=True)
    return normalised(buffer, 0.6)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write("Collect", collect())
    write("Click", click())
    write("Music", music())


if __name__ == "__main__":
    main()
