#!/usr/bin/env python3
"""Writes the toolbar icons of the main window as SVG files plus their Qt resource list.

    python3 generate_icons.py <icon folder>

Every icon is drawn on a 24 x 24 grid in one flat style: a dark navy outline of one unit
on half-unit coordinates (so lines fall on whole pixels at 24 px), flat fills from a small
palette, and lettering drawn as strokes on a pixel grid (no fonts involved, so the icons
look the same everywhere).
"""

import os
import sys

# Palette shared by all icons.
OUTLINE = "#2b3954"
BLUE = "#4a7cc9"
BLUE_LIGHT = "#b9d0f0"
ROSE = "#cf5f74"
TEAL = "#3a9f8c"
GOLD = "#f0bd45"
GOLD_DARK = "#c48d1c"
PAPER = "#ffffff"
PAPER_SHADE = "#e9eef6"
GREY = "#9aa5b8"
GREY_LIGHT = "#d5dbe6"
SKIN = "#f3d2ab"
CURVE_BODY = "#d9434f"
CURVE_SOUL = "#2f9a58"
CURVE_MIND = "#3f6fc4"
WOOD = "#b4763f"
GREEN = "#3b9c5a"

# Stroke lettering. Each glyph is a list of polylines on its own integer grid; `small`
# glyphs are 3 x 5 pixels, `medium` ones 4 x 7.
SMALL_GLYPHS = {
    "S": [[(2, 0), (0, 0), (0, 2), (2, 2), (2, 4), (0, 4)]],
    "I": [[(0, 0), (0, 4)]],
    "E": [[(2, 0), (0, 0), (0, 4), (2, 4)], [(0, 2), (1.5, 2)]],
    "D": [[(0, 0), (1, 0), (2, 1), (2, 3), (1, 4), (0, 4), (0, 0)]],
    "U": [[(0, 0), (0, 4), (2, 4), (2, 0)]],
    "1": [[(0, 1), (1, 0), (1, 4)]],
    "5": [[(2, 0), (0, 0), (0, 2), (2, 2), (2, 4), (0, 4)]],
    "9": [[(2, 2), (0, 2), (0, 0), (2, 0), (2, 4), (0, 4)]],
}
SMALL_WIDTH = {"I": 0}

MEDIUM_GLYPHS = {
    "1": [[(0.5, 1.5), (2, 0), (2, 6)]],
    "2": [[(0, 1), (1, 0), (2, 0), (3, 1), (3, 2.2), (0, 6), (3, 6)]],
    "3": [[(0, 0.6), (0.8, 0), (2.2, 0), (3, 0.8), (3, 2.2), (2.2, 3), (1, 3)],
          [(2.2, 3), (3, 3.8), (3, 5.2), (2.2, 6), (0.8, 6), (0, 5.4)]],
    "6": [[(3, 0.6), (2.2, 0), (0.8, 0), (0, 1), (0, 5), (0.8, 6), (2.2, 6), (3, 5),
           (3, 4), (2.2, 3), (0, 3)]],
}


def fmt(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return text if text != "-0" else "0"


def polyline(points):
    return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def lettering(text, x, y, glyphs, widths, default_width, scale, stroke, colour, gap=1,
              join="miter", cap="square"):
    """Stroke lettering starting with its top-left grid point at (x, y)."""
    paths = []
    cx = x
    for ch in text:
        for line in glyphs[ch]:
            paths.append(polyline([(cx + gx * scale, y + gy * scale) for gx, gy in line]))
        cx += (widths.get(ch, default_width) + gap + 1) * scale
    return (f'<path d="{" ".join(paths)}" fill="none" stroke="{colour}" '
            f'stroke-width="{fmt(stroke)}" stroke-linejoin="{join}" stroke-linecap="{cap}"/>')


def small_text(text, x, y, colour=OUTLINE):
    return lettering(text, x, y, SMALL_GLYPHS, SMALL_WIDTH, 2, 1, 1, colour)


def medium_text(text, x, y, colour=OUTLINE, stroke=1.5, scale=1.0):
    return lettering(text, x, y, MEDIUM_GLYPHS, {}, 3, scale, stroke, colour, gap=1.5,
                     join="round", cap="round")


def shape(d, fill, stroke=OUTLINE, width=1):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def line(d, colour=OUTLINE, width=1, cap="round"):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
            f'stroke-linejoin="round" stroke-linecap="{cap}"/>')


def circle(cx, cy, r, fill, stroke=OUTLINE, width=1):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{fmt(width)}"/>')


def rect(x, y, w, h, fill, stroke=OUTLINE, rx=0, width=1):
    corner = f' rx="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{corner} '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}"/>')


def svg(title, *parts, size=24):
    body = "\n  ".join(parts)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{size}" '
            f'height="{size}" viewBox="0 0 {size} {size}">\n'
            f'  <title>{title}</title>\n  {body}\n</svg>\n')


def person(cx, top, scale, shirt):
    """A person's bust: head above rounded shoulders; `top` is the top of the head."""
    s = scale
    head_r = 3.5 * s
    head_cy = top + head_r
    body_top = head_cy + head_r + 1.2 * s
    bottom = body_top + 6.5 * s
    half = 7 * s
    body = (f"M{fmt(cx - half)} {fmt(bottom)} "
            f"C{fmt(cx - half)} {fmt(body_top + 1.5 * s)} {fmt(cx - 3.5 * s)} {fmt(body_top)} "
            f"{fmt(cx)} {fmt(body_top)} "
            f"C{fmt(cx + 3.5 * s)} {fmt(body_top)} {fmt(cx + half)} {fmt(body_top + 1.5 * s)} "
            f"{fmt(cx + half)} {fmt(bottom)} Z")
    return shape(body, shirt) + circle(cx, head_cy, head_r, SKIN)


def star(cx, cy, r_out, r_in, fill):
    import math
    points = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 36)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return shape(polyline(points) + " Z", fill)


def sheet(x, y, w, h, fold=3, fill=PAPER):
    """A paper sheet with a folded top-right corner."""
    d = (f"M{fmt(x)} {fmt(y)} H{fmt(x + w - fold)} L{fmt(x + w)} {fmt(y + fold)} "
         f"V{fmt(y + h)} H{fmt(x)} Z")
    corner = f"M{fmt(x + w - fold)} {fmt(y)} V{fmt(y + fold)} H{fmt(x + w)}"
    return shape(d, fill) + line(corner)


def sine_path(x0, x1, cy, amplitude, periods, phase):
    import math
    steps = 24
    pts = []
    for i in range(steps + 1):
        t = i / steps
        pts.append((x0 + (x1 - x0) * t,
                    cy - amplitude * math.sin(2 * math.pi * periods * t + phase)))
    return polyline(pts)


# ---------------------------------------------------------------------------- icons

def icon_open():
    back = "M2.5 19.5 V4.5 H8.5 L10.5 6.5 H18.5 V9.5"
    return svg("Datenbank öffnen",
               shape(back + " L2.5 19.5 Z", GOLD_DARK),
               rect(5.5, 7.5, 11, 6, PAPER),
               shape("M2.5 19.5 L5.5 10.5 H22.5 L19.5 19.5 Z", GOLD))


def icon_person():
    return svg("Person", person(12, 2.5, 1.0, BLUE))


def icon_partner():
    return svg("Partner",
               person(15.5, 3.5, 0.85, ROSE),
               person(8.5, 6.5, 0.85, BLUE))


def icon_group():
    return svg("Gruppe",
               person(6, 3.5, 0.7, TEAL),
               person(18, 3.5, 0.7, ROSE),
               person(12, 7.5, 0.85, BLUE))


def icon_persoenlichkeiten():
    return svg("Persönlichkeiten",
               person(10, 3.5, 0.95, "#7a5cc0"),
               star(18, 6, 5.3, 2.3, GOLD))


def icon_print():
    return svg("Drucken",
               rect(6.5, 2.5, 11, 7, PAPER),
               shape("M4.5 8.5 H19.5 A2 2 0 0 1 21.5 10.5 V16.5 H2.5 V10.5 A2 2 0 0 1 4.5 8.5 Z",
                     GREY_LIGHT),
               rect(6.5, 13.5, 11, 8, PAPER),
               line("M8.5 16.5 H15.5 M8.5 18.5 H13.5", GREY, 1, "butt"),
               circle(18.5, 11, 1, GREEN, GREEN, 0.5))


def icon_numerology():
    # A cross sum: 1 2 3 above the bar, their sum 6 below.
    return svg("Numerologie",
               medium_text("123", 3, 1.5, OUTLINE, 1.6, 1.3),
               line("M2 12.5 H22", GOLD_DARK, 1.5, "butt"),
               medium_text("6", 16.9, 14.5, BLUE, 1.6, 1.3))


def icon_vedic():
    # Cells of seven units: the grid lines sit on 1.5, 8.5, 15.5 and 22.5.
    cells = []
    for row in range(3):
        for col in range(3):
            fill = GOLD if (row, col) == (1, 1) else (BLUE_LIGHT if (row + col) % 2 else PAPER)
            cells.append(f'<rect x="{2 + col * 7}" y="{2 + row * 7}" width="7" height="7" '
                         f'fill="{fill}"/>')
    grid = line("M1.5 1.5 H22.5 V22.5 H1.5 Z M8.5 1.5 V22.5 M15.5 1.5 V22.5 "
                "M1.5 8.5 H22.5 M1.5 15.5 H22.5", OUTLINE, 1, "butt")
    return svg("Vedisches Quadrat", *cells, grid,
               small_text("1", 3.5, 3.5),
               small_text("5", 10.5, 10.5),
               small_text("9", 17.5, 17.5))


def icon_biorhythm():
    return svg("Biorhythmus",
               rect(2.5, 3.5, 19, 17, PAPER, OUTLINE, 1.5),
               line("M3.5 12 H20.5", GREY_LIGHT, 1, "butt"),
               line(sine_path(4, 20, 12, 5.5, 1.0, 0.0), CURVE_BODY, 1.4),
               line(sine_path(4, 20, 12, 5.5, 0.75, 1.6), CURVE_SOUL, 1.4),
               line(sine_path(4, 20, 12, 5.5, 0.6, 3.4), CURVE_MIND, 1.4))


def questionnaire(badge_digit, badge_colour):
    rows = []
    for y in (8.5, 12.5, 16.5):
        rows.append(rect(7.5, y - 1.5, 3, 3, PAPER))
        rows.append(line(f"M12.5 {fmt(y)} H{16.5 if y > 15 else 17.5}", GREY, 1, "butt"))
    return [shape("M5.5 3.5 H18.5 A1 1 0 0 1 19.5 4.5 V21.5 H4.5 V4.5 A1 1 0 0 1 5.5 3.5 Z",
                  WOOD),
            rect(6.5, 5.5, 11, 15, PAPER),
            rect(8.5, 2.5, 7, 3, GREY_LIGHT, OUTLINE, 1),
            *rows,
            line("M8 8.5 L9 9.5 L11.5 6", GREEN, 1.3),
            line("M8 12.5 L9 13.5 L11.5 10", GREEN, 1.3),
            circle(18, 18, 5.5, badge_colour),
            medium_text(badge_digit, 16.5, 15, PAPER, 1.4, 0.72)]


def icon_test1():
    return svg("Persönlichkeitstest 1", *questionnaire("1", BLUE))


def icon_test2():
    return svg("Persönlichkeitstest 2", *questionnaire("2", ROSE))


def icon_singletests():
    return svg("Einzeltests",
               sheet(9.5, 1.5, 12, 15, 3, PAPER_SHADE),
               sheet(6.5, 4.5, 12, 15, 3, PAPER_SHADE),
               sheet(3.5, 7.5, 12, 15, 3, PAPER),
               line("M6 12.5 L7 13.5 L9 11", GREEN, 1.3),
               line("M10.5 12.5 H13.5", GREY, 1, "butt"),
               line("M6 17.5 L7 18.5 L9 16", GREEN, 1.3),
               line("M10.5 17.5 H13.5", GREY, 1, "butt"))


def icon_textproperties():
    letter = shape("M1.5 20.5 L6.5 4.5 H9.5 L14.5 20.5 H11.5 L10.3 16.5 H5.7 L4.5 20.5 Z "
                   "M6.6 13.5 H9.4 L8 8.5 Z", BLUE)
    # A pencil lying diagonally from the lower left towards the upper right.
    pencil = shape("M12.5 21.5 L13 18 L20.5 10.5 L23 13 L15.5 20.5 Z", GOLD)
    tip = shape("M12.5 21.5 L13 18 L15.5 20.5 Z", SKIN)
    band = line("M18.8 12.2 L21.3 14.7", OUTLINE, 1)
    return svg("Texteigenschaften", letter, pencil, tip, band,
               line("M12.5 21.5 L13.3 20.7", OUTLINE, 1.2))


def icon_alignment():
    lines = " ".join(f"M3 {y} H21" for y in (4.5, 8.5, 12.5, 16.5))
    return svg("Textausrichtung",
               line(lines, OUTLINE, 2, "butt"),
               line("M3 20.5 H12", OUTLINE, 2, "butt"))


def icon_textform():
    bubble = ("M4.5 2.5 H19.5 A2 2 0 0 1 21.5 4.5 V15.5 A2 2 0 0 1 19.5 17.5 H9.5 "
              "L5 21.5 V17.5 H4.5 A2 2 0 0 1 2.5 15.5 V4.5 A2 2 0 0 1 4.5 2.5 Z")
    # "SIE" above "DU", the formal and the familiar address.
    return svg("Textform",
               shape(bubble, PAPER),
               small_text("SIE", 7.5, 4.5, BLUE),
               line("M8.5 10.5 H15.5", GREY_LIGHT, 1, "butt"),
               small_text("DU", 8.5, 12.5, ROSE))


def icon_method():
    return svg("Numerologische Berechnungsmethode",
               circle(12, 12, 9.5, BLUE_LIGHT),
               line("M12 2.5 V21.5 M2.5 12 H21.5 M4 7.5 H20 M4 16.5 H20", BLUE, 1, "butt"),
               f'<ellipse cx="12" cy="12" rx="4.5" ry="9.5" fill="none" stroke="{BLUE}" '
               f'stroke-width="1"/>',
               circle(12, 12, 9.5, "none"))


def icon_sound():
    return svg("Sound Einstellungen",
               shape("M2.5 9.5 H6.5 L11.5 4.5 V19.5 L6.5 14.5 H2.5 Z", GREY_LIGHT),
               line("M14.5 9 A4 4 0 0 1 14.5 15", BLUE, 1.6),
               line("M17 6.5 A7.5 7.5 0 0 1 17 17.5", BLUE, 1.6),
               line("M19.5 4 A11 11 0 0 1 19.5 20", BLUE, 1.6))


def icon_exit():
    return svg("Beenden",
               rect(3.5, 2.5, 11, 19, OUTLINE),
               shape("M3.5 2.5 L10.5 4.5 V19.5 L3.5 21.5 Z", WOOD),
               circle(8.8, 12, 0.9, GOLD, GOLD, 0.5),
               line("M13 12 H21 M18 9 L21 12 L18 15", "#d4454f", 2))


def program_icon():
    """The program's own icon for title bars and the desktop, on a 48 x 48 grid: a night
    blue tile with the gold ring of the nine digits (numerology) around three biorhythm
    waves, the motifs of the intro picture."""
    import math
    night = "#1d2b4f"
    cx = cy = 24
    ring_r = 16
    dots = []
    for k in range(9):
        angle = -math.pi / 2 + k * 2 * math.pi / 9
        dots.append(circle(cx + ring_r * math.cos(angle), cy + ring_r * math.sin(angle),
                           2.1, GOLD, GOLD_DARK, 0.8))
    return svg("KALIDORA 98",
               rect(2.5, 2.5, 43, 43, night, "#0f1830", 9, 1),
               circle(cx, cy, ring_r, "none", GOLD_DARK, 1.6),
               *dots,
               line(sine_path(12, 36, 24, 6.5, 1.0, 0.0), "#f0707a", 2.2),
               line(sine_path(12, 36, 24, 6.5, 0.75, 1.6), "#62cf8a", 2.2),
               line(sine_path(12, 36, 24, 6.5, 0.6, 3.4), "#8fb4f2", 2.2),
               size=48)


# The program icon lives beside the toolbar icons in the same resource list.
PROGRAM_ICON = "kalidora"

ICONS = {
    "open": icon_open,
    "person": icon_person,
    "partner": icon_partner,
    "group": icon_group,
    "persoenlichkeiten": icon_persoenlichkeiten,
    "print": icon_print,
    "numerology": icon_numerology,
    "vedic": icon_vedic,
    "biorhythm": icon_biorhythm,
    "test1": icon_test1,
    "test2": icon_test2,
    "singletests": icon_singletests,
    "textproperties": icon_textproperties,
    "alignment": icon_alignment,
    "textform": icon_textform,
    "method": icon_method,
    "sound": icon_sound,
    "exit": icon_exit,
}


def write_qrc(folder):
    entries = "\n".join(f"        <file>{name}.svg</file>" for name in [*ICONS, PROGRAM_ICON])
    text = ("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/icons\">\n"
            f"{entries}\n    </qresource>\n</RCC>\n")
    with open(os.path.join(folder, "icons.qrc"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "src/core/ui/icons"
    os.makedirs(folder, exist_ok=True)
    for name, make in ICONS.items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())
    with open(os.path.join(folder, PROGRAM_ICON + ".svg"), "w", encoding="utf-8") as f:
        f.write(program_icon())
    write_qrc(folder)
    print(f"{len(ICONS)} icons, the program icon and icons.qrc written to {folder}")


if __name__ == "__main__":
    main()
