#!/usr/bin/env python3
"""Synthesizes the program's sounds as 16-bit PCM WAV files (standard library only).

    python3 generate_sounds.py <wav folder>

intro.wav   a short bright chime for the start (44100 Hz, stereo, about 3 s)
klang1.wav  "Klangflaechen": slow ambient chords (22050 Hz, mono, about 28 s)
klang2.wav  "Arpeggio": a soft plucked arpeggio over quiet chords (about 26 s)
klang3.wav  "Meditation": a slow warm pad over a drone (about 30 s)

The background pieces fade in and out softly, so they can repeat one after another.
Everything is deterministic: the same script always writes the same files.
"""

import array
import math
import os
import random
import sys
import wave

TWO_PI = 2.0 * math.pi


def note(name):
    """Frequency of a note such as 'A4', 'C#3' or 'Bb2' (A4 = 440 Hz)."""
    letters = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = letters[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


def add_tone(buf, rate, start, freq, dur, partials, attack, decay=None, release=0.3,
             gain=1.0, vibrato=0.0, vib_rate=5.0, swell=False):
    """Adds a tone to `buf` (a list of floats).

    partials: (frequency ratio, amplitude, decay factor) triples; the decay factor scales
    the exponential decay speed of that partial (higher partials fade faster).
    decay: time constant in seconds of the exponential decay, or None for a held tone.
    swell: raised-cosine envelope over the whole duration instead of attack/release.
    """
    first = int(start * rate)
    count = int(dur * rate)
    end = min(len(buf), first + count)
    if first >= end:
        return
    phases = [0.0] * len(partials)
    for n in range(first, end):
        t = (n - first) / rate
        if swell:
            env = 0.5 - 0.5 * math.cos(TWO_PI * t / dur)
        else:
            env = min(1.0, t / attack) if attack > 0 else 1.0
            left = dur - t
            if left < release:
                env *= max(0.0, left / release)
        if env <= 0.0:
            continue
        f = freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * vib_rate * t)
        s = 0.0
        for i, (ratio, amp, speed) in enumerate(partials):
            phases[i] += TWO_PI * f * ratio / rate
            a = amp
            if decay is not None:
                a *= math.exp(-t * speed / decay)
            s += a * math.sin(phases[i])
        buf[n] += gain * env * s


def lowpass(buf, rate, cutoff):
    """One-pole low-pass filter, in place."""
    k = 1.0 - math.exp(-TWO_PI * cutoff / rate)
    y = 0.0
    for n, x in enumerate(buf):
        y += k * (x - y)
        buf[n] = y


def reverb(buf, rate, room=0.82, damp=0.35, wet=0.3):
    """A small Schroeder reverb: four damped combs in parallel, two all-passes in series."""
    scale = rate / 44100.0
    comb_delays = [int(d * scale) for d in (1557, 1617, 1491, 1422)]
    allpass_delays = [int(d * scale) for d in (556, 441)]
    out = [0.0] * len(buf)
    for delay in comb_delays:
        line = [0.0] * delay
        idx = 0
        store = 0.0
        for n, x in enumerate(buf):
            y = line[idx]
            store = y * (1.0 - damp) + store * damp
            line[idx] = x + store * room
            idx += 1
            if idx == delay:
                idx = 0
            out[n] += y * 0.25
    for delay in allpass_delays:
        line = [0.0] * delay
        idx = 0
        for n, x in enumerate(out):
            b = line[idx]
            y = -x + b
            line[idx] = x + b * 0.5
            idx += 1
            if idx == delay:
                idx = 0
            out[n] = y
    return [d * (1.0 - wet) + w * wet for d, w in zip(buf, out)]


def echo(buf, rate, delay_s, feedback, mix):
    """A feedback delay (echo), returns a new buffer."""
    d = int(delay_s * rate)
    out = list(buf)
    for n in range(d, len(out)):
        out[n] += out[n - d] * feedback
    return [x * (1.0 - mix) + y * mix for x, y in zip(buf, out)]


def fade(buf, rate, fade_in, fade_out):
    n_in = int(fade_in * rate)
    n_out = int(fade_out * rate)
    for n in range(min(n_in, len(buf))):
        buf[n] *= 0.5 - 0.5 * math.cos(math.pi * n / n_in)
    total = len(buf)
    for k in range(min(n_out, total)):
        buf[total - 1 - k] *= 0.5 - 0.5 * math.cos(math.pi * k / n_out)


def normalise(channels, peak):
    top = max(max(abs(x) for x in ch) for ch in channels) or 1.0
    return [[x * peak / top for x in ch] for ch in channels]


def write_wav(path, rate, channels):
    frames = array.array("h")
    for frame in zip(*channels):
        for x in frame:
            frames.append(max(-32767, min(32767, int(round(x * 32767)))))
    if sys.byteorder == "big":
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames.tobytes())
    size = os.path.getsize(path)
    seconds = len(channels[0]) / rate
    print(f"{path}: {seconds:.1f} s, {rate} Hz, {len(channels)} ch, {size / 1024:.0f} KiB")


# Timbres.
BELL = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.6), (3.01, 0.22, 2.4), (4.17, 0.12, 3.2),
        (5.43, 0.06, 4.0)]
PLUCK = [(1.0, 1.0, 1.0), (2.0, 0.35, 1.8), (3.0, 0.12, 2.6), (4.0, 0.05, 3.4)]
SOFT = [(1.0, 1.0, 0.0), (2.0, 0.18, 0.0), (3.0, 0.05, 0.0)]
WARM = [(1.0, 1.0, 0.0), (2.0, 0.25, 0.0), (3.0, 0.11, 0.0), (4.0, 0.06, 0.0),
        (5.0, 0.04, 0.0)]


def make_intro(folder):
    rate = 44100
    length = 3.2
    size = int(rate * length)
    left = [0.0] * size
    right = [0.0] * size
    # A rising C major chime, each note panned a little further to the right.
    chime = [("G5", 0.00, 0.25), ("C6", 0.16, 0.40), ("E6", 0.32, 0.55), ("G6", 0.48, 0.70),
             ("C7", 0.70, 0.55)]
    for name, start, pan in chime:
        tone = [0.0] * size
        add_tone(tone, rate, start, note(name), length - start, BELL, 0.004, decay=0.9,
                 release=0.4, gain=0.5)
        gl = math.cos(pan * math.pi / 2)
        gr = math.sin(pan * math.pi / 2)
        for n in range(size):
            left[n] += tone[n] * gl
            right[n] += tone[n] * gr
    # A soft chord underneath gives the chime its body.
    pad = [0.0] * size
    for name in ("C4", "G4", "E5"):
        add_tone(pad, rate, 0.05, note(name), length - 0.05, SOFT, 0.35, decay=1.6,
                 release=0.8, gain=0.16)
    left = [l + p for l, p in zip(left, pad)]
    right = [r + p for r, p in zip(right, pad)]
    left = reverb(left, rate, room=0.8, damp=0.4, wet=0.28)
    right = reverb(right, rate, room=0.82, damp=0.4, wet=0.28)
    fade(left, rate, 0.002, 0.6)
    fade(right, rate, 0.002, 0.6)
    write_wav(os.path.join(folder, "intro.wav"), rate, normalise([left, right], 0.7))


def make_klang1(folder):
    """Slow ambient chords that swell into one another."""
    rate = 22050
    length = 28.0
    buf = [0.0] * int(rate * length)
    chords = [("C3", "G3", "B3", "E4"), ("A2", "E3", "C4", "B4"), ("F2", "C3", "A3", "E4"),
              ("G2", "D3", "A3", "B3"), ("C3", "G3", "E4", "D4")]
    span = 6.0
    for i, chord in enumerate(chords):
        start = i * span - 1.5
        for k, name in enumerate(chord):
            f = note(name)
            # Two slightly detuned voices make the tone breathe.
            for detune in (-0.6, 0.6):
                add_tone(buf, rate, max(0.0, start), f + detune, span + 3.0, SOFT, 0.0,
                         swell=True, gain=0.14 if k else 0.2)
    rng = random.Random(7)
    shimmer = ["E5", "G5", "B5", "C6", "A5", "E5", "G5", "D6"]
    for j in range(8):
        add_tone(buf, rate, 1.5 + j * 3.1 + rng.uniform(-0.3, 0.3), note(shimmer[j]), 4.0,
                 SOFT, 0.0, swell=True, gain=0.05)
    lowpass(buf, rate, 2600)
    buf = reverb(buf, rate, room=0.86, damp=0.45, wet=0.35)
    fade(buf, rate, 2.0, 3.0)
    write_wav(os.path.join(folder, "klang1.wav"), rate, normalise([buf], 0.6))


def make_klang2(folder):
    """A soft plucked arpeggio over quiet held chords."""
    rate = 22050
    step = 0.4  # seconds per note
    chords = [("A2", ["A3", "C4", "E4", "A4", "B4", "E4"]),
              ("F2", ["F3", "A3", "C4", "E4", "G4", "C4"]),
              ("C3", ["C4", "E4", "G4", "C5", "D5", "G4"]),
              ("G2", ["G3", "B3", "D4", "G4", "A4", "D4"])]
    notes_per_chord = 12
    rounds = 1
    chord_len = notes_per_chord * step
    total_chords = len(chords) + rounds
    length = total_chords * chord_len + 3.0
    buf = [0.0] * int(rate * length)
    sequence = chords + chords[:rounds]
    sequence[-1] = ("A2", ["A3", "C4", "E4", "A4", "C5", "E5"])
    for c, (root, tones) in enumerate(sequence):
        t0 = c * chord_len
        add_tone(buf, rate, t0, note(root), chord_len + 1.2, SOFT, 0.6, release=1.2,
                 gain=0.16)
        add_tone(buf, rate, t0, note(root) * 1.5, chord_len + 1.2, SOFT, 0.8, release=1.2,
                 gain=0.07)
        for k in range(notes_per_chord):
            # Up the chord and back down again.
            idx = k % (2 * len(tones) - 2)
            if idx >= len(tones):
                idx = 2 * len(tones) - 2 - idx
            accent = 1.0 if k % 4 == 0 else 0.75
            add_tone(buf, rate, t0 + k * step, note(tones[idx]), 2.4, PLUCK, 0.006, decay=0.7,
                     release=0.3, gain=0.22 * accent)
    lowpass(buf, rate, 3400)
    buf = echo(buf, rate, 0.6, 0.3, 0.35)
    buf = reverb(buf, rate, room=0.8, damp=0.4, wet=0.3)
    fade(buf, rate, 1.0, 3.5)
    write_wav(os.path.join(folder, "klang2.wav"), rate, normalise([buf], 0.6))


def make_klang3(folder):
    """A slow, warm pad over a drone on D, with a rare soft bell."""
    rate = 22050
    length = 30.0
    buf = [0.0] * int(rate * length)
    add_tone(buf, rate, 0.0, note("D2"), length, WARM, 3.0, release=4.0, gain=0.16,
             vibrato=0.002, vib_rate=0.2)
    add_tone(buf, rate, 0.0, note("A2"), length, WARM, 4.0, release=4.0, gain=0.09,
             vibrato=0.002, vib_rate=0.27)
    chords = [("D3", "F3", "A3", "E4"), ("Bb2", "F3", "A3", "D4"), ("G2", "D3", "F3", "Bb3"),
              ("A2", "E3", "G3", "C#4")]
    span = 7.5
    for i, chord in enumerate(chords):
        start = i * span - 1.0
        for name in chord:
            add_tone(buf, rate, max(0.0, start), note(name), span + 2.5, WARM, 0.0, swell=True,
                     gain=0.1, vibrato=0.003, vib_rate=4.3)
    for at, name in ((2.5, "A5"), (10.0, "F5"), (17.5, "D6"), (25.0, "E5")):
        add_tone(buf, rate, at, note(name), 4.5, BELL, 0.01, decay=1.2, release=1.5,
                 gain=0.05)
    lowpass(buf, rate, 1800)
    buf = reverb(buf, rate, room=0.88, damp=0.5, wet=0.35)
    fade(buf, rate, 2.5, 4.0)
    write_wav(os.path.join(folder, "klang3.wav"), rate, normalise([buf], 0.6))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/wav"
    os.makedirs(folder, exist_ok=True)
    make_intro(folder)
    make_klang1(folder)
    make_klang2(folder)
    make_klang3(folder)


if __name__ == "__main__":
    main()
