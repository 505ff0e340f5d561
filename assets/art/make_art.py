#!/usr/bin/env python3
"""Writes every SVG sprite of Fifteen-Two into this folder (python3 make_art.py).

The game's rasterizer drops <text>, <use>, clip-path and filters, so shapes that
repeat (suit pips on court cards, the back's lattice) are written out in full here,
and gradients use percentage coordinates. Words on buttons and panels come from
text labels in the layouts, not from the art.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

RED = "rgb(201,0,15)"
INK = "#17181c"
GOLD = "#e2b33c"
GOLD_DARK = "#9c6f12"
CREAM = "#fffdf7"
PLAYER = "#1f7a8c"      # the player's colour: teal
PLAYER_DARK = "#0f4c5a"
AI = "#b3362d"          # the computer's colour: brick red
AI_DARK = "#6f1a14"

# Suit outlines in a 100 x 100 box.
SUIT_PATHS = {
    "Heart": "M50,94 C34,80 2,58 2,30 C2,13 14,3 28,3 C38,3 46,9 50,19 "
             "C54,9 62,3 72,3 C86,3 98,13 98,30 C98,58 66,80 50,94 Z",
    "Diamond": "M50,2 Q68,28 90,50 Q68,72 50,98 Q32,72 10,50 Q32,28 50,2 Z",
    "Spade": "M50,3 C38,22 3,38 3,62 C3,77 14,86 27,86 C36,86 43,82 47,75 "
             "C46,85 41,92 32,97 L68,97 C59,92 54,85 53,75 C57,82 64,86 73,86 "
             "C86,86 97,77 97,62 C97,38 62,22 50,3 Z",
    "Club": "M50,4 C63,4 72,14 72,26 C72,33 69,38 65,42 C68,41 71,40 75,40 "
            "C87,40 97,50 97,62 C97,74 87,84 75,84 C66,84 58,79 54,72 "
            "C54,84 59,91 67,97 L33,97 C41,91 46,84 46,72 C42,79 34,84 25,84 "
            "C13,84 3,74 3,62 C3,50 13,40 25,40 C29,40 32,41 35,42 "
            "C31,38 28,33 28,26 C28,14 37,4 50,4 Z",
}
SUIT_COLOUR = {"Heart": RED, "Diamond": RED, "Spade": INK, "Club": INK}


def write(name, width, height, body):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg)


def suit(name, x, y, size, colour=None, rotate=0, opacity=1.0):
    """A suit symbol of `size` units placed with its top left at (x, y)."""
    s = size / 100.0
    fill = colour or SUIT_COLOUR[name]
    rot = f" rotate({rotate} 50 50)" if rotate else ""
    op = f' opacity="{opacity}"' if opacity < 1 else ""
    return (f'<g transform="translate({x:.2f} {y:.2f}) scale({s:.4f}){rot}"{op}>'
            f'<path d="{SUIT_PATHS[name]}" fill="{fill}"/></g>')


def linear(gid, top, bottom, x2="0%", y2="100%"):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
            f'</linearGradient>')


def radial(gid, inner, outer, r="70%"):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="{r}">'
            f'<stop offset="0%" stop-color="{inner}"/><stop offset="100%" stop-color="{outer}"/>'
            f'</radialGradient>')


# Digits "1", "5", "2" as strokes in a 70 x 100 cell: the house mark "15·2".
DIGITS = {
    "1": "M16,24 L40,6 L40,94",
    "5": "M60,6 L18,6 L13,46 C22,39 30,37 38,37 C54,37 64,49 64,65 "
         "C64,83 52,95 34,95 C24,95 14,91 7,83",
    "2": "M8,28 C8,13 20,5 35,5 C50,5 61,15 61,29 C61,44 50,53 36,63 L8,94 L64,94",
}


def house_mark(x, y, height, colour, stroke_colour=None):
    """The "15·2" mark, `height` tall, left edge at x, top at y; returns (svg, width)."""
    s = height / 100.0
    parts = []
    cx = 0.0
    for ch in ["1", "5", "dot", "2"]:
        if ch == "dot":
            parts.append(f'<g transform="translate({cx + 6:.1f} 40)">'
                         f'<path d="M12,0 L24,12 L12,24 L0,12 Z" fill="{colour}"/></g>')
            cx += 36
            continue
        d = DIGITS[ch]
        if stroke_colour:
            parts.append(f'<path transform="translate({cx:.1f} 0)" d="{d}" fill="none" '
                         f'stroke="{stroke_colour}" stroke-width="22" stroke-linecap="round" '
                         f'stroke-linejoin="round"/>')
        parts.append(f'<path transform="translate({cx:.1f} 0)" d="{d}" fill="none" stroke="{colour}" '
                     f'stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
        cx += 58 if ch == "1" else 76
    width = cx * s
    return f'<g transform="translate({x:.1f} {y:.1f}) scale({s:.4f})">{"".join(parts)}</g>', width


# ---------------------------------------------------------------- cards

CARD_W, CARD_H = 250, 350


def card_sprites():
    for name in SUIT_PATHS:
        write(name, 100, 100, suit(name, 0, 0, 100))

    write("card-face", CARD_W, CARD_H,
          f'<defs>{linear("paper", "#ffffff", "#f4f1e8")}</defs>'
          f'<rect x="1.5" y="1.5" width="247" height="347" rx="18" fill="url(#paper)" '
          f'stroke="#9a968c" stroke-width="3"/>'
          f'<rect x="10" y="10" width="230" height="330" rx="12" fill="none" '
          f'stroke="#e3ded0" stroke-width="2"/>')

    write("card-shadow", CARD_W, CARD_H,
          '<rect x="0" y="0" width="250" height="350" rx="20" fill="#000000" opacity="0.28"/>')

    write("card-tint", CARD_W, CARD_H,
          '<rect x="1.5" y="1.5" width="247" height="347" rx="18" fill="#3d8bff" opacity="0.28" '
          'stroke="#3d8bff" stroke-width="6"/>')

    # Back: deep blue with a gold lattice (lines clipped by hand) and a centre medallion.
    back = (f'<defs>{radial("backglow", "#2f58b8", "#132a66", "75%")}</defs>'
            f'<rect x="1.5" y="1.5" width="247" height="347" rx="18" fill="{CREAM}" '
            f'stroke="#9a968c" stroke-width="3"/>'
            f'<rect x="14" y="14" width="222" height="322" rx="10" fill="url(#backglow)"/>')
    segs = []
    for c in range(-400, 701, 22):
        for sign in (1, -1):
            seg = clip_diagonal(sign, c, 24, 24, 226, 326)
            if seg:
                segs.append(seg)
    back += (f'<path d="{" ".join(segs)}" stroke="#d9b45a" stroke-width="2" opacity="0.5" '
             f'fill="none"/>')
    back += ('<rect x="24" y="24" width="202" height="302" rx="6" fill="none" '
             'stroke="#e2b33c" stroke-width="3"/>')
    back += (f'<ellipse cx="125" cy="175" rx="62" ry="78" fill="#132a66" stroke="{GOLD}" '
             f'stroke-width="5"/>')
    back += suit("Spade", 96, 118, 58, GOLD)
    back += suit("Heart", 96, 176, 58, GOLD, rotate=0)
    write("card-back", CARD_W, CARD_H, back)

    for face in ("jack", "queen", "king"):
        for tone in ("black", "red"):
            write(f"court-{face}-{tone}", 180, 260, court_figure(face, tone))

    write("joker-figure", 200, 280, joker_figure())
    write("joker-icon", 100, 100,
          f'<circle cx="50" cy="50" r="47" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/>'
          + star(50, 52, 36, 15, 5, "#ffffff"))


def clip_diagonal(sign, c, x0, y0, x1, y1):
    """The part of the line y = sign * x + c inside the box, as a path segment."""
    pts = []
    for x in (x0, x1):
        y = sign * x + c
        if y0 <= y <= y1:
            pts.append((x, y))
    for y in (y0, y1):
        x = (y - c) * sign
        if x0 <= x <= x1:
            pts.append((x, y))
    pts = sorted(set(pts))
    if len(pts) < 2 or pts[0] == pts[-1]:
        return None
    (ax, ay), (bx, by) = pts[0], pts[-1]
    return f"M{ax:.1f},{ay:.1f} L{bx:.1f},{by:.1f}"


def star(cx, cy, outer, inner, points, fill):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def court_half(face, tone):
    """The upper half of a double-ended court figure in a 180 x 130 box."""
    robe = INK if tone == "black" else RED
    robe_light = "#3b4a6b" if tone == "black" else "#e2535b"
    trim = GOLD
    skin = "#f6d7b8"
    hair = {"jack": "#8a4b1c", "queen": "#e0a93b", "king": "#d9d2c3"}[face]
    p = []
    # shoulders and robe
    p.append(f'<path d="M14,130 C14,98 40,84 90,84 C140,84 166,98 166,130 Z" fill="{robe}"/>')
    p.append(f'<path d="M60,130 L90,92 L120,130 Z" fill="{robe_light}"/>')
    p.append(f'<path d="M90,92 L90,130" stroke="{trim}" stroke-width="4"/>')
    p.append(f'<path d="M22,118 C40,104 62,98 90,98 C118,98 140,104 158,118" fill="none" '
             f'stroke="{trim}" stroke-width="5"/>')
    # neck and head
    p.append(f'<rect x="80" y="70" width="20" height="18" fill="{skin}"/>')
    if face == "queen":
        p.append(f'<path d="M58,40 C58,82 62,96 70,100 L110,100 C118,96 122,82 122,40 Z" '
                 f'fill="{hair}"/>')
    if face == "king":
        p.append(f'<path d="M66,62 C66,92 80,104 90,104 C100,104 114,92 114,62 Z" fill="{hair}"/>')
    p.append(f'<ellipse cx="90" cy="52" rx="23" ry="27" fill="{skin}" stroke="#b98a63" '
             f'stroke-width="1.5"/>')
    # face
    p.append('<circle cx="81" cy="50" r="3" fill="#2a2a2a"/><circle cx="99" cy="50" r="3" '
             'fill="#2a2a2a"/>')
    p.append('<path d="M83,64 Q90,69 97,64" fill="none" stroke="#a4463d" stroke-width="2.5" '
             'stroke-linecap="round"/>')
    if face == "king":
        p.append(f'<path d="M72,60 C76,76 84,82 90,82 C96,82 104,76 108,60 C100,70 80,70 72,60 Z" '
                 f'fill="{hair}"/>')
        p.append(f'<path d="M62,30 L62,8 L74,20 L90,2 L106,20 L118,8 L118,30 Z" fill="{trim}" '
                 f'stroke="{GOLD_DARK}" stroke-width="2"/>')
        p.append(f'<circle cx="90" cy="20" r="4" fill="{robe}"/>')
    elif face == "queen":
        p.append(f'<path d="M66,30 C70,20 76,16 78,22 C82,10 86,8 90,4 C94,8 98,10 102,22 '
                 f'C104,16 110,20 114,30 Z" fill="{trim}" stroke="{GOLD_DARK}" stroke-width="2"/>')
        p.append(f'<circle cx="90" cy="18" r="4" fill="{robe_light}"/>')
    else:
        p.append(f'<path d="M64,34 C64,14 78,8 90,8 C104,8 118,16 118,34 Z" fill="{robe}"/>')
        p.append(f'<path d="M62,34 L120,34" stroke="{trim}" stroke-width="5" '
                 f'stroke-linecap="round"/>')
        p.append(f'<path d="M112,22 C130,6 148,8 156,2 C150,16 134,22 116,28 Z" fill="{trim}"/>')
        p.append(f'<path d="M66,40 C62,50 64,58 68,62" fill="none" stroke="{hair}" '
                 f'stroke-width="6" stroke-linecap="round"/>')
        p.append(f'<path d="M114,40 C118,50 116,58 112,62" fill="none" stroke="{hair}" '
                 f'stroke-width="6" stroke-linecap="round"/>')
    return "".join(p)


def court_figure(face, tone):
    frame = RED if tone == "red" else INK
    half = court_half(face, tone)
    return (f'<rect x="2" y="2" width="176" height="256" rx="8" fill="#fbf3df" stroke="{frame}" '
            f'stroke-width="3"/>'
            f'<g>{half}</g>'
            f'<g transform="rotate(180 90 130)">{half}</g>'
            f'<path d="M10,130 L170,130" stroke="{frame}" stroke-width="2" opacity="0.6"/>')


def joker_figure():
    p = [f'<rect x="2" y="2" width="196" height="276" rx="10" fill="#fbf3df" stroke="{INK}" '
         f'stroke-width="3"/>']
    # jester hat of three tails, face, collar
    p.append(f'<path d="M60,120 C40,90 20,80 12,50 C40,62 56,76 74,100 Z" fill="{RED}"/>')
    p.append(f'<path d="M140,120 C160,90 180,80 188,50 C160,62 144,76 126,100 Z" fill="{PLAYER}"/>')
    p.append(f'<path d="M70,110 C74,70 86,40 100,22 C114,40 126,70 130,110 Z" fill="{GOLD}"/>')
    for cx, cy in ((12, 50), (188, 50), (100, 22)):
        p.append(f'<circle cx="{cx}" cy="{cy}" r="9" fill="{GOLD}" stroke="{GOLD_DARK}" '
                 f'stroke-width="2"/>')
    p.append('<ellipse cx="100" cy="146" rx="34" ry="38" fill="#f6d7b8" stroke="#b98a63" '
             'stroke-width="1.5"/>')
    p.append('<circle cx="88" cy="140" r="4" fill="#2a2a2a"/><circle cx="112" cy="140" r="4" '
             'fill="#2a2a2a"/>')
    p.append(f'<path d="M82,158 Q100,176 118,158" fill="none" stroke="{RED}" stroke-width="4" '
             f'stroke-linecap="round"/>')
    p.append(f'<path d="M40,230 L60,190 L80,212 L100,186 L120,212 L140,190 L160,230 Z" '
             f'fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>')
    p.append(f'<path d="M30,276 C30,244 60,226 100,226 C140,226 170,244 170,276 Z" fill="{INK}"/>')
    return "".join(p)


# ---------------------------------------------------------------- table

def table_sprites():
    felt = (f'<defs>{radial("felt", "#2f8a4e", "#0d3b20", "80%")}</defs>'
            f'<rect x="0" y="0" width="1920" height="1080" fill="url(#felt)"/>')
    # a faint woven texture of thin diagonal lines
    lines = []
    for i in range(-1080, 1920, 24):
        lines.append(f'M{i},0 L{i + 1080},1080')
    felt += f'<path d="{" ".join(lines)}" stroke="#ffffff" stroke-width="1" opacity="0.025" fill="none"/>'
    felt += ('<rect x="18" y="18" width="1884" height="1044" rx="36" fill="none" stroke="#e2b33c" '
             'stroke-width="4" opacity="0.35"/>')
    write("table-felt", 1920, 1080, felt)

    # SDL_image's rasterizer reads uninitialised memory when a dashed outline ends inside a dash
    # (a stray stripe that changes from run to run): each dash pattern below ends in a gap.
    write("crib-panel", 420, 400,
          '<rect x="4" y="4" width="412" height="392" rx="28" fill="#000000" opacity="0.22"/>'
          f'<rect x="16" y="16" width="388" height="368" rx="20" fill="none" stroke="{GOLD}" '
          f'stroke-width="4" stroke-dasharray="16 12" opacity="0.8"/>')

    for who, colour, dark in (("you", PLAYER, PLAYER_DARK), ("ai", AI, AI_DARK)):
        icon = person_icon(48, 45, "#ffffff") if who == "you" else robot_icon(48, 45, "#ffffff")
        write(f"crib-marker-{who}", 300, 90,
              f'<defs>{linear("m", colour, dark)}</defs>'
              f'<rect x="3" y="3" width="294" height="84" rx="42" fill="url(#m)" stroke="{GOLD}" '
              f'stroke-width="4"/>'
              f'<circle cx="48" cy="45" r="32" fill="{dark}"/>{icon}')

    write("score-panel", 420, 230,
          f'<defs>{linear("sp", "#2b2118", "#15100b")}</defs>'
          f'<rect x="3" y="3" width="414" height="224" rx="24" fill="url(#sp)" stroke="{GOLD}" '
          f'stroke-width="5" opacity="0.94"/>'
          f'<rect x="20" y="24" width="380" height="84" rx="16" fill="{PLAYER}"/>'
          f'<rect x="20" y="122" width="380" height="84" rx="16" fill="{AI}"/>'
          + person_icon(62, 66, "#ffffff") + robot_icon(62, 164, "#ffffff"))

    write("peg-panel", 900, 380,
          '<rect x="4" y="4" width="892" height="372" rx="32" fill="#000000" opacity="0.18"/>'
          f'<rect x="16" y="16" width="868" height="348" rx="24" fill="none" stroke="#ffffff" '
          f'stroke-width="3" stroke-dasharray="18 12" opacity="0.35"/>')

    write("count-badge", 160, 160,
          f'<defs>{radial("cb", "#3a2d1f", "#1a130c", "60%")}</defs>'
          f'<circle cx="80" cy="80" r="76" fill="{GOLD}"/>'
          f'<circle cx="80" cy="80" r="66" fill="url(#cb)"/>'
          f'<circle cx="80" cy="80" r="58" fill="none" stroke="{GOLD}" stroke-width="2" '
          f'stroke-dasharray="5 6"/>')

    write("hint-bg", 640, 100,
          '<rect x="2" y="2" width="636" height="96" rx="48" fill="#0b0b0b" opacity="0.62"/>'
          f'<rect x="8" y="8" width="624" height="84" rx="42" fill="none" stroke="{GOLD}" '
          f'stroke-width="3" opacity="0.9"/>')

    write("go-bg", 420, 140,
          f'<path d="M40,4 L380,4 C400,4 416,20 416,40 L416,84 C416,104 400,120 380,120 '
          f'L120,120 L80,138 L86,120 L40,120 C20,120 4,104 4,84 L4,40 C4,20 20,4 40,4 Z" '
          f'fill="{CREAM}" stroke="{INK}" stroke-width="4"/>')

    for name, colour, dark in (("playerScoreBG", PLAYER, PLAYER_DARK), ("aiscoreBg", AI, AI_DARK)):
        write(name, 320, 170,
              f'<defs>{linear("g", colour, dark)}</defs>'
              f'<rect x="4" y="4" width="312" height="162" rx="26" fill="url(#g)" stroke="{GOLD}" '
              f'stroke-width="6"/>'
              f'<rect x="16" y="16" width="288" height="50" rx="18" fill="#ffffff" opacity="0.12"/>')


def person_icon(cx, cy, fill):
    return (f'<circle cx="{cx}" cy="{cy - 9}" r="10" fill="{fill}"/>'
            f'<path d="M{cx - 18},{cy + 20} C{cx - 18},{cy + 4} {cx - 9},{cy + 2} {cx},{cy + 2} '
            f'C{cx + 9},{cy + 2} {cx + 18},{cy + 4} {cx + 18},{cy + 20} Z" fill="{fill}"/>')


def robot_icon(cx, cy, fill):
    return (f'<rect x="{cx - 17}" y="{cy - 13}" width="34" height="28" rx="7" fill="{fill}"/>'
            f'<rect x="{cx - 2}" y="{cy - 22}" width="4" height="9" fill="{fill}"/>'
            f'<circle cx="{cx}" cy="{cy - 23}" r="4" fill="{fill}"/>'
            f'<circle cx="{cx - 7}" cy="{cy}" r="4" fill="#333333"/>'
            f'<circle cx="{cx + 7}" cy="{cy}" r="4" fill="#333333"/>'
            f'<rect x="{cx - 21}" y="{cy - 5}" width="4" height="12" fill="{fill}"/>'
            f'<rect x="{cx + 17}" y="{cy - 5}" width="4" height="12" fill="{fill}"/>')


# ---------------------------------------------------------------- buttons and dialogs

def pill_button(name, width, height, top, bottom, icon):
    r = height / 2
    write(name, width, height,
          f'<defs>{linear("b", top, bottom)}</defs>'
          f'<rect x="2" y="8" width="{width - 4}" height="{height - 10}" rx="{r - 4}" '
          f'fill="#000000" opacity="0.3"/>'
          f'<rect x="2" y="2" width="{width - 4}" height="{height - 10}" rx="{r - 4}" '
          f'fill="url(#b)" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5"/>'
          f'<rect x="14" y="8" width="{width - 28}" height="{(height - 10) * 0.38:.1f}" '
          f'rx="{(height - 10) * 0.19:.1f}" fill="#ffffff" opacity="0.18"/>'
          + icon)


def check_icon(cx, cy, size):
    s = size / 40.0
    return (f'<path transform="translate({cx} {cy}) scale({s:.3f})" d="M-16,0 L-5,12 L17,-12" '
            f'fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def cross_icon(cx, cy, size):
    s = size / 40.0
    return (f'<path transform="translate({cx} {cy}) scale({s:.3f})" d="M-13,-13 L13,13 M13,-13 '
            f'L-13,13" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')


def buttons():
    green, green_dark = "#3fae4f", "#1f6e2b"
    red, red_dark = "#d9534a", "#8c2520"
    blue, blue_dark = "#3f7fd1", "#1f4a8a"
    gold_top, gold_bottom = "#f2c94c", "#c0871a"
    pill_button("button-confirm", 340, 110, green, green_dark, check_icon(58, 50, 44))
    pill_button("button-ok", 280, 110, green, green_dark, check_icon(56, 50, 40))
    pill_button("button-yes", 280, 110, green, green_dark, check_icon(56, 50, 40))
    pill_button("button-no", 280, 110, red, red_dark, cross_icon(56, 50, 38))
    pill_button("button-play", 480, 150, gold_top, gold_bottom,
                '<path d="M56,44 L56,106 L106,75 Z" fill="#ffffff" stroke="#ffffff" '
                'stroke-width="8" stroke-linejoin="round"/>')
    pill_button("button-tutorial", 480, 150, blue, blue_dark,
                '<circle cx="80" cy="70" r="34" fill="none" stroke="#ffffff" stroke-width="7"/>'
                '<path d="M68,60 C68,50 92,48 92,60 C92,70 80,70 80,80" fill="none" '
                'stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
                '<circle cx="80" cy="92" r="5" fill="#ffffff"/>')
    write("button-close", 100, 100,
          '<circle cx="50" cy="50" r="46" fill="#000000" opacity="0.55" stroke="#ffffff" '
          'stroke-width="4"/>' + cross_icon(50, 50, 40))

    speaker = ('<path d="M30,48 L46,48 L66,30 L66,90 L46,72 L30,72 Z" fill="#ffffff" '
               'stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>')
    round_bg = (f'<defs>{linear("s", "#4a4a52", "#1d1d22")}</defs>'
                f'<circle cx="60" cy="60" r="56" fill="url(#s)" stroke="{GOLD}" stroke-width="5"/>')
    write("unmute", 120, 120, round_bg + speaker +
          '<path d="M76,46 C84,52 84,68 76,74 M84,36 C98,48 98,72 84,84" fill="none" '
          'stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    write("mute", 120, 120, round_bg + speaker +
          '<path d="M76,48 L96,72 M96,48 L76,72" fill="none" stroke="#ff6b5e" stroke-width="7" '
          'stroke-linecap="round"/>')

    def panel(name, w, h):
        write(name, w, h,
              f'<defs>{linear("p", "#fffaf0", "#efe3c8")}</defs>'
              f'<rect x="4" y="12" width="{w - 8}" height="{h - 16}" rx="36" fill="#000000" '
              f'opacity="0.3"/>'
              f'<rect x="4" y="4" width="{w - 8}" height="{h - 16}" rx="36" fill="url(#p)" '
              f'stroke="{GOLD_DARK}" stroke-width="6"/>'
              f'<rect x="20" y="20" width="{w - 40}" height="{h - 48}" rx="24" fill="none" '
              f'stroke="{GOLD}" stroke-width="3"/>'
              + suit("Heart", 34, 34, 30, RED, opacity=0.5)
              + suit("Spade", w - 64, 34, 30, INK, opacity=0.5)
              + suit("Club", 34, h - 88, 30, INK, opacity=0.5)
              + suit("Diamond", w - 64, h - 88, 30, RED, opacity=0.5))

    panel("dialog-panel", 920, 560)
    panel("dialog-panel-large", 1400, 880)
    panel("dialog-panel-count", 1900, 1060)
    write("dialog-backdrop", 1920, 1080,
          '<rect x="0" y="0" width="1920" height="1080" fill="#000000" opacity="0.55"/>')
    write("dialog-title-bar", 640, 110,
          f'<defs>{linear("t", "#5a4632", "#2b2118")}</defs>'
          f'<rect x="3" y="3" width="634" height="104" rx="30" fill="url(#t)" stroke="{GOLD}" '
          f'stroke-width="5"/>')


# ---------------------------------------------------------------- title, ads, icon

def fanned_cards(cx, cy, scale):
    out = []
    suits = ["Spade", "Heart", "Club", "Diamond", "Heart"]
    for i, name in enumerate(suits):
        angle = -28 + i * 14
        out.append(f'<g transform="translate({cx} {cy}) rotate({angle}) scale({scale}) '
                   f'translate(-125 -420)">'
                   f'<rect x="0" y="0" width="250" height="350" rx="18" fill="#000000" '
                   f'opacity="0.25" transform="translate(6 8)"/>'
                   f'<rect x="1.5" y="1.5" width="247" height="347" rx="18" fill="{CREAM}" '
                   f'stroke="#9a968c" stroke-width="3"/>'
                   + suit(name, 20, 20, 46) + suit(name, 65, 115, 120) + '</g>')
    return "".join(out)


def title_and_ads():
    bg = (f'<defs>{radial("tf", "#2f8a4e", "#0b3119", "85%")}</defs>'
          f'<rect x="0" y="0" width="1920" height="1080" fill="url(#tf)"/>')
    rays = []
    for i in range(24):
        a0 = i * 15
        a1 = a0 + 7
        r = 1400
        x0 = 960 + r * math.cos(math.radians(a0))
        y0 = 420 + r * math.sin(math.radians(a0))
        x1 = 960 + r * math.cos(math.radians(a1))
        y1 = 420 + r * math.sin(math.radians(a1))
        rays.append(f'M960,420 L{x0:.0f},{y0:.0f} L{x1:.0f},{y1:.0f} Z')
    bg += f'<path d="{" ".join(rays)}" fill="#ffffff" opacity="0.035"/>'
    # corner pips
    bg += suit("Spade", 80, 80, 110, "#ffffff", opacity=0.08)
    bg += suit("Heart", 1730, 80, 110, "#ffffff", opacity=0.08)
    bg += suit("Diamond", 80, 880, 110, "#ffffff", opacity=0.08)
    bg += suit("Club", 1730, 880, 110, "#ffffff", opacity=0.08)
    write("title-background", 1920, 1080, bg)

    # the title's emblem: fanned cards over a ribbon that carries the title label
    emblem = fanned_cards(500, 470, 0.9)
    emblem += (f'<defs>{linear("rb", "#c0392b", "#7b1d15")}</defs>'
               f'<path d="M20,360 L120,340 L120,470 L20,490 L60,425 Z" fill="#7b1d15"/>'
               f'<path d="M980,360 L880,340 L880,470 L980,490 L940,425 Z" fill="#7b1d15"/>'
               f'<path d="M100,330 L900,330 L900,480 L100,480 Z" fill="url(#rb)" stroke="{GOLD}" '
               f'stroke-width="6"/>')
    write("title-emblem", 1000, 520, emblem)

    mark, mark_w = house_mark(0, 0, 100, GOLD)
    icon = (f'<defs>{radial("ic", "#2f8a4e", "#0d3b20", "75%")}</defs>'
            f'<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#ic)" stroke="{GOLD}" '
            f'stroke-width="8"/>'
            f'<g transform="translate(128 118) rotate(-12)">'
            f'<rect x="-62" y="-86" width="124" height="172" rx="12" fill="{CREAM}" '
            f'stroke="#9a968c" stroke-width="3"/>' + suit("Heart", -40, -50, 80) + '</g>'
            f'<g transform="translate(148 128) rotate(10)">'
            f'<rect x="-62" y="-86" width="124" height="172" rx="12" fill="{CREAM}" '
            f'stroke="#9a968c" stroke-width="3"/>' + suit("Spade", -40, -50, 80) + '</g>')
    icon_mark, w = house_mark(0, 0, 50, GOLD, INK)
    icon += f'<g transform="translate({128 - w / 2:.1f} 186)">{icon_mark}</g>'
    write("app-icon", 256, 256, icon)

    banner_mark, bw = house_mark(0, 0, 34, GOLD)
    banner = (f'<defs>{linear("hb", "#1c5e34", "#0d3b20")}</defs>'
              f'<rect x="0" y="0" width="320" height="50" fill="url(#hb)"/>'
              f'<rect x="1" y="1" width="318" height="48" fill="none" stroke="{GOLD}" '
              f'stroke-width="2"/>'
              f'<g transform="translate(14 8)">{banner_mark}</g>')
    x = 14 + bw + 18
    for i, name in enumerate(["Spade", "Heart", "Club", "Diamond"]):
        banner += suit(name, x + i * 40, 11, 28, "#ffffff" if SUIT_COLOUR[name] == INK else "#ff8f8f")
    banner += ('<rect x="262" y="12" width="46" height="26" rx="13" fill="#e2b33c"/>'
               '<path d="M280,18 L280,32 L292,25 Z" fill="#1c5e34"/>')
    write("house-banner", 320, 50, banner)

    inter_mark, iw = house_mark(0, 0, 220, GOLD, INK)
    inter = (f'<defs>{radial("hi", "#2f8a4e", "#0b3119", "85%")}</defs>'
             f'<rect x="0" y="0" width="1920" height="1080" fill="url(#hi)"/>'
             + fanned_cards(960, 760, 1.0)
             + f'<g transform="translate({960 - iw / 2:.1f} 90)">{inter_mark}</g>')
    write("house-interstitial", 1920, 1080, inter)


# ---------------------------------------------------------------- peg board

# The same numbers as src/presentation/peg_board_geometry.h: in the board's frame the lowest
# hole row is at y 0, +y up, the tracks' middle at x 0.
PEG_HOLE_PITCH = 7.8
PEG_STREET_GAP = 4.6
PEG_OUTER_X = 30
PEG_INNER_X = 11
PEG_START_Y = -18
PEG_GAME_Y = -34
PEG_BOARD_W = 88
PEG_BOARD_BOTTOM = -48
PEG_BOARD_TOP = 529


def peg_row_y(row):
    return row * PEG_HOLE_PITCH + (row // 5) * PEG_STREET_GAP


def peg_board():
    """The board: two tracks of 120 holes in streets of five, start holes, the game hole and
    the skunk line between 90 and 91. Pegs are sprites of their own."""
    w, h = PEG_BOARD_W, PEG_BOARD_TOP - PEG_BOARD_BOTTOM

    def at(x, y):
        return x + w / 2, PEG_BOARD_TOP - y

    def hole(x, y, r=2.3, fill="#2a1706"):
        cx, cy = at(x, y)
        return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="{fill}"/>'

    body = [f'<defs>{linear("w", "#c8924f", "#8a5a2b", x2="100%", y2="0%")}</defs>',
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="14" fill="url(#w)" '
            f'stroke="{GOLD_DARK}" stroke-width="3"/>']
    # The tracks' colours, a thin stripe under each side's two columns.
    for sign, colour in ((-1, PLAYER), (1, AI)):
        left = min(sign * PEG_OUTER_X, sign * PEG_INNER_X) - 6
        x0, y0 = at(left, peg_row_y(59) + 6)
        body.append(f'<rect x="{x0:.2f}" y="{y0:.2f}" width="{abs(PEG_OUTER_X - PEG_INNER_X) + 12}" '
                    f'height="{peg_row_y(59) + 12:.2f}" rx="6" fill="{colour}" opacity="0.45"/>')
    skunk = (peg_row_y(120 - 91) + peg_row_y(120 - 90)) / 2
    x0, y0 = at(-PEG_OUTER_X - 8, skunk)
    x1, _ = at(PEG_OUTER_X + 8, skunk)
    body.append(f'<line x1="{x0:.2f}" y1="{y0:.2f}" x2="{x1:.2f}" y2="{y0:.2f}" stroke="{RED}" '
                f'stroke-width="2.5"/>')
    for sign in (-1, 1):
        for row in range(60):
            body.append(hole(sign * PEG_OUTER_X, peg_row_y(row)))
            body.append(hole(sign * PEG_INNER_X, peg_row_y(row)))
        body.append(hole(sign * PEG_OUTER_X, PEG_START_Y, 3.2))
        body.append(hole(sign * PEG_INNER_X, PEG_START_Y, 3.2))
    body.append(hole(0, PEG_GAME_Y, 4.5, GOLD_DARK))
    write("peg-board", w, h, "".join(body))
    for name, fill, dark in (("peg-you", PLAYER, PLAYER_DARK), ("peg-ai", AI, AI_DARK)):
        write(name, 20, 20, f'<circle cx="10" cy="10" r="8.5" fill="{fill}" stroke="{dark}" '
                            f'stroke-width="2"/><circle cx="7.5" cy="7.5" r="2.5" fill="#ffffff" '
                            f'opacity="0.6"/>')


# ---------------------------------------------------------------- settings and statistics

def settings_art():
    # The four-colour deck's suits: clubs green, diamonds blue.
    write("Club-green", 100, 100, suit("Club", 0, 0, 100, "#007a33"))
    write("Diamond-blue", 100, 100, suit("Diamond", 0, 0, 100, "#1052cc"))
    teal, teal_dark = "#2f9aae", "#1a5f6e"
    purple, purple_dark = "#8a63c9", "#55358a"
    gear = ('<circle cx="80" cy="70" r="22" fill="none" stroke="#ffffff" stroke-width="10"/>'
            + "".join(f'<rect x="74" y="30" width="12" height="16" rx="3" fill="#ffffff" '
                      f'transform="rotate({a} 80 70)"/>' for a in range(0, 360, 45)))
    pill_button("button-settings", 560, 150, teal, teal_dark, gear)
    bars = ('<rect x="52" y="76" width="14" height="26" fill="#ffffff"/>'
            '<rect x="73" y="56" width="14" height="46" fill="#ffffff"/>'
            '<rect x="94" y="38" width="14" height="64" fill="#ffffff"/>')
    pill_button("button-statistics", 560, 150, purple, purple_dark, bars)
    # A row of the settings panel: its label says the setting and its value.
    write("setting-row", 820, 150,
          '<rect x="3" y="3" width="814" height="144" rx="40" fill="#0b0b0b" opacity="0.7"/>'
          '<rect x="10" y="10" width="800" height="130" rx="34" fill="none" stroke="#e2b33c" '
          'stroke-width="4" opacity="0.9"/>')


if __name__ == "__main__":
    card_sprites()
    table_sprites()
    buttons()
    title_and_ads()
    peg_board()
    settings_art()
