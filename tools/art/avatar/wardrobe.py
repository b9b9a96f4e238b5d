"""Clothes, hats and glasses."""

from svg import (BLACK, INK, WHITE, circle, darker, ellipse, glow, lighter, line, linear, mirrored, outline, path,
                 place,
                 rect, star, suit)

from .paint import (AMBER, BROWN, COAL, CREAM, DENIM, GILT, LEAF, PINK, PURPLE, SCARLET, SNOW, STEEL, arc, ball, cord,
                    crease, flower, fluff, patch, shading, shine, solid, whole)

# Clothes. SVG Tiny cannot clip, so the shoulders are cut to the disc by hand.


def top(colour, *trim):
    return [path("M-83 97.4C-76 68-48 60-22 52L22 52C48 60 76 68 83 97.4C35.2 138.2-35.2 138.2-83 97.4Z",
                 shading(colour)),
            mirrored(shine("M40 61Q70 70 78 90", 2.5, 0.3), crease("M58 90L59 110")), trim,
            glow(0, 62, 50, BLACK, 0.4, 22)]


def bow_tie(colour, y=80):
    return place(mirrored(solid("M0 0L22-12Q27 0 22 12Z", colour)), ball(0, 0, 6, colour), y=y)


def tie(colour):
    return [whole("M0 82L4 82L10 112L0 124", colour), whole("M0 74L8 74L5 86L0 86", colour)]


def collar(colour):
    return mirrored(solid("M22 52L36 60L24 90L0 76Z", colour))


def jacket(colour, *neckwear):
    return top(colour, patch("M0 52L28 54L14 110L0 126", SNOW),
               mirrored(solid("M26 53L44 62L42 80L33 84L38 92L2 126Q22 90 26 53Z", lighter(colour, 0.12))), neckwear)


def shirt(colour, *trim):
    return top(colour, crease("M0 78L0 126"), circle(5, 98, 2.5, CREAM), circle(5, 114, 2.5, CREAM), trim,
               collar(lighter(colour, 0.25)))


def beach_shirt(colour):
    return shirt(colour, [flower(x, y, 10, SNOW) for x, y in ((-56, 86), (-30, 106), (28, 108), (54, 84))])


def blouse(colour, beads=SNOW):
    return top(colour, [ball(*point, 5, beads) for point in arc(33, 104, 256, 10, y=54)])


def jersey(colour, stripe=SNOW):
    return top(colour, line("M-27 57Q0 108 27 57", stripe, 7), mirrored(line("M48 68L50 110", stripe, 6)))


def striped(colour):
    bars = [line(f"M{x} {top_y}L{x} {bottom}", colour, 9) for x, top_y,
            bottom in ((10, 60, 122), (31, 60, 118), (52, 68, 111))]
    return top(SNOW, mirrored(bars), collar(colour))


def robe(colour):
    ermine = [solid("M22 52L58 63Q74 76 58 90Q36 106 8 104Q22 78 22 52Z", SNOW),
              [path(f"M{x} {y}l3 9h-6Z", INK) for x, y in ((52, 70), (36, 76), (25, 88))]]
    return top(colour, mirrored(ermine), ball(0, 104, 11, GILT), ball(0, 104, 6, colour))


def scarf(colour, cloth):
    return top(colour, solid("M-36 70L-14 76L-18 116L-42 112Z", cloth), crease("M-38 98L-18 102M-39 105L-19 109", 3),
               whole("M0 56L38 48Q50 60 40 72Q22 86 0 86", cloth))


def kerchief(colour, cloth):
    return top(colour, whole("M0 58L30 52Q38 62 28 80L0 108", cloth),
               [circle(x, y, 2.4, WHITE) for x, y in ((0, 96), (-12, 84), (12, 84))])


def overalls(colour, cloth=DENIM):
    return top(colour, mirrored(cord("M36 62L28 98", cloth, 9)), whole("M0 94L34 94L35 122Q18 127 0 127", cloth),
               mirrored(ball(26, 101, 4, GILT)))


def uniform(colour):
    ribbons = [rect(-52 + 9 * i, 94, 9, 8, ribbon) for i, ribbon in enumerate((SCARLET, SNOW, GILT))]
    return [jacket(colour, tie(darker(colour, 0.4))), mirrored(cord("M48 66L68 76", GILT, 7)), ribbons]


def cape(colour, lining):
    return [mirrored(solid("M20 70L84 8Q80 50 56 74Z", lining)), jacket(colour, bow_tie(lining, 84))]


# Hats


def tilted(*parts, turn=-7):
    return [glow(0, -32, 52, BLACK, 0.35, 14), place(parts, rotate=turn)]


def brim(colour, reach):
    return whole(f"M0-58C{reach * 0.6:g}-58 {reach}-52 {reach}-44C{reach}-36 {reach * 0.5:g}-32 0-32", colour)


def hatband(colour, width=41):
    return whole(f"M0-58Q24-58 {width}-63L{width + 1}-50Q24-43 0-43", colour)


def fedora(colour, ribbon, reach=74):
    return tilted(brim(colour, reach), whole("M0-88Q14-98 28-94Q40-84 43-50L0-44", colour), hatband(ribbon, 42),
                  crease("M0-86Q-3-76 0-68", 3))


def stetson(colour):
    return tilted(whole("M0-88Q14-102 28-96Q40-84 43-46L0-44", colour), hatband(darker(colour, 0.5), 42),
                  whole("M0-46C40-46 66-48 84-70C98-40 50-30 0-31", colour), star(0, -68, 12, shading(GILT)))


def top_hat(colour, ribbon, *trim):
    return tilted(brim(colour, 64), whole("M0-112Q28-112 43-105L39-50L0-44", colour), shine("M-30-99L-28-68", 5, 0.2),
                  trim, hatband(ribbon, 40))


def star_hat():
    stripes = [path(f"M{x - 5}-108L{x + 5}-108L{x + 4}-58L{x - 4}-58Z", SCARLET) for x in (-30, -10, 10, 30)]
    return [top_hat(SNOW, DENIM, stripes), place([star(x, -52 + (x == 0), 6, WHITE) for x in (-24, 0, 24)], rotate=-7)]


def pilgrim_hat():
    return tilted(brim(COAL, 72), whole("M0-106L28-103L41-50L0-44", COAL), hatband(BROWN, 39),
                  rect(-10, -62, 20, 19, "none", 2, **outline(GILT, 4.5)))


def sun_hat(colour, ribbon, *trim):
    return tilted(brim(colour, 96), whole("M0-90C28-90 42-76 43-50L0-44", colour), hatband(ribbon, 42), trim, turn=-10)


def race_day_hat():
    plumes = [place(solid("M0 0Q-16-26 0-50Q14-24 0 0Z", SNOW), x=26, y=-60, rotate=turn) for turn in (50, 22, -6)]
    return sun_hat(PINK, PURPLE, plumes, flower(28, -58, 19, SCARLET), flower(0, -54, 13, SNOW))


def sombrero(colour, trim):
    return tilted(whole("M0-112C20-112 28-84 36-54L0-50", colour),
                  line("M-27-76L-18-84L-9-74L0-84L9-74L18-84L27-76", trim, 4),
                  whole("M0-60C40-58 76-60 98-70C106-42 56-30 0-30", colour), line("M-90-57Q0-22 90-57", trim, 4),
                  [circle(x, -51 - abs(x) ** 2 / 900, 3, SNOW) for x in range(-60, 61, 20)], turn=-4)


def dome(colour):
    return [whole("M0-82C36-82 55-62 55-34Q28-42 0-42", colour), shine("M-40-56Q-32-72-14-75", 4, 0.3)]


def peak(colour):
    return whole("M0-47Q34-47 54-37Q66-28 58-25Q30-35 0-31", colour)


def cap(colour, front=SNOW, badge=None):
    return tilted(ball(0, -82, 5, colour), dome(colour), patch("M0-80Q24-76 28-42L0-42", front), peak(colour),
                  badge or star(0, -60, 11, colour), turn=-4)


def visor(colour):
    return tilted(whole("M0-56Q32-56 51-46L54-34L0-42", SNOW), peak(colour), shine("M-42-35Q-24-42-6-41", 3), turn=-3)


def hard_hat():
    return tilted(dome(GILT), whole("M0-88L10-86L11-46L0-46", GILT),
                  whole("M0-47Q38-47 64-37Q68-28 58-28Q30-35 0-34", GILT))


def peaked_cap(colour, band=COAL):
    return tilted(whole("M0-92Q42-88 64-68Q62-56 48-50L0-50", colour), whole("M0-58Q28-58 50-53L50-37L0-40", band),
                  whole("M0-44Q30-44 51-38Q34-26 0-27", COAL), line("M-46-42Q0-50 46-42", GILT, 3),
                  ball(0, -70, 10, GILT), star(0, -70, 7, band), turn=-4)


def sailor_cap():
    return tilted(ball(0, -66, 38, SNOW, 20), whole("M0-62Q34-62 56-70L48-38Q26-43 0-42", SNOW),
                  line("M-49-50Q0-56 49-50", DENIM, 4))


def side_cap(colour):
    return tilted(whole("M0-92Q34-76 48-44Q24-42 0-46", colour), line("M-44-50Q-10-56 0-72Q14-58 44-50", GILT, 2.5),
                  star(22, -66, 6, GILT), turn=-12)


def beret(colour):
    return tilted(solid("M-48-40C-62-74-10-88 30-76C70-66 80-36 58-32Q10-54-48-40Z", colour),
                  cord("M-47-39Q0-52 48-37", COAL, 4),
                  star(-24, -62, 10, shading(GILT)), turn=0)


def flying_cap():
    goggle = [ball(21, -52, 18, GILT, 15), ball(21, -52, 13, "#8fd8ff", 10), shine("M14-53L21-58", 3, 0.8)]
    return [whole("M0-76C44-76 62-46 58 16Q50 26 45 12Q46-24 34-34L0-37", BROWN), cord("M-53-42Q0-58 53-42", COAL, 7),
            mirrored(goggle)]


def tricorn(colour):
    return tilted(whole("M0-98C30-98 40-68 86-58Q80-32 50-36Q20-44 0-34", colour),
                  mirrored(line("M0-92C28-92 38-63 79-54", GILT, 4)), ball(0, -64, 11, GILT),
                  star(0, -64, 9, colour, 4, 0.35))


def stocking_cap(colour, cuff=SNOW):
    return tilted(solid("M-48-46C-44-100 14-112 52-86Q76-68 76-38L58-56L48-46Z", colour), crease("M36-76Q50-70 57-56"),
                  fluff([(x, -49 + x * x / 300) for x in range(-45, 46, 15)], 11, cuff), ball(77, -32, 12, cuff),
                  turn=0)


def party_hat(colour):
    return place(whole("M0-104L28-48Q14-41 0-41", colour), line("M-19-62Q4-58 14-71M-10-80Q2-78 7-86", GILT, 5),
                 star(0, -105, 12, shading(GILT), 8, 0.55), rotate=12)


def witch_hat():
    return tilted(brim("#3d2a66", 88),
                  solid("M-41-50Q-26-84-10-106Q18-122 48-92Q28-100 20-92L41-50Q0-38-41-50Z", "#3d2a66"),
                  hatband(AMBER, 38), rect(-8, -60, 16, 17, "none", 2, **outline(GILT, 4)))


def archer_cap():
    return tilted(solid("M14-58Q22-104 60-100Q52-68 14-58Z", SCARLET), whole("M0-92Q28-80 46-44L0-44", LEAF),
                  whole("M0-46L50-62L58-38Q26-42 0-30", darker(LEAF, 0.2)))


def chef_hat():
    return tilted(fluff([(-36, -80), (36, -80), (-14, -92), (16, -92), (0, -76)], 20, SNOW),
                  whole("M0-68L41-66L43-40Q22-44 0-44", SNOW), crease("M-20-64L-21-48M0-64L0-49M20-64L21-48"))


def jester_cap():
    return [solid("M-18-50Q-20-86 2-104Q22-84 18-50Z", GILT), ball(2, -106, 7, SCARLET),
            [place(solid("M0-46C12-96 74-98 88-48Q64-66 52-34Z", colour), ball(88, -44, 8, GILT), flip=flip)
             for colour, flip in ((PURPLE, False), (SCARLET, True))], cord("M-50-34Q0-54 50-34", GILT, 8)]


def crown(metal=GILT, jewel=SCARLET, size=1):
    tips = ((-48, -40), (-25, -48), (0, -54), (25, -48), (48, -40))
    return place(whole("M0-54L13-24L25-48L33-20L48-40L41 2Q20-3 0-3", metal), [ball(x, y, 4.5, metal) for x, y in tips],
                 cord("M-40 0Q0-9 40 0", metal, 6), ball(0, -19, 6, jewel, 8), mirrored(ball(25, -14, 4, DENIM)),
                 y=-50, scale=size, rotate=-5)


def liberty_crown(colour):
    return [[place(whole("M0-106L9-56L0-56", colour), rotate=turn) for turn in range(-63, 64, 21)],
            whole("M0-68Q42-66 57-28L47-24Q32-48 0-49", colour),
            [circle(*point, 3, CREAM) for point in arc(58, -48, 48, 7)]]


def laurel():
    leaves = [place(solid("M0 0Q-10-12 0-25Q10-12 0 0Z", GILT), x=x, y=y, rotate=turn + spread)
              for x, y, turn in ((20, -50, -80), (34, -44, -60), (45, -34, -40), (52, -20, -20))
              for spread in (-28, 28)]
    return mirrored(leaves)


def garland(*colours):
    return [[place(solid("M0 0Q-9-12 0-24Q9-12 0 0Z", LEAF), x=x, y=y, rotate=x * 1.3) for x, y in arc(60, -55, 55, 4)],
            [flower(x, y, 15, colours[i % len(colours)]) for i, (x, y) in enumerate(arc(62, -52, 52, 5, y=6))]]


def headband(colour):
    return [cord("M-49-32Q0-50 49-32", colour, 12), line("M-49-32Q0-50 49-32", SNOW, 3)]


def hair_bow(colour):
    return [cord("M-50-34Q0-84 50-34", colour, 10), place(bow_tie(colour, 0), x=10, y=-68, rotate=12, scale=1.35)]


def helmet(colour, *trim):
    return [whole("M0-76C48-76 70-44 68 0Q68 30 52 40L46 6Q50-30 30-33L0-34", colour), shine("M-54-30Q-48-58-24-66", 5),
            trim]


def football_helmet(colour):
    return helmet(colour, patch("M0-75L9-74L8-35L0-35", SNOW),
                  cord("M-56 20Q-52 58 0 62Q52 58 56 20M-52 36Q0 58 52 36M-20 47L-18 59M20 47L18 59", STEEL, 4))


def knight_helmet():
    return [solid("M-6-72C-20-116 44-122 62-82Q36-96 10-70Z", SCARLET),
            helmet(STEEL, whole("M0-68Q34-62 64-30Q34-38 0-28", STEEL),
                   mirrored(line("M8-56L8-42M20-53L20-43M32-49L32-43", INK, 3.5),
                                                                                 ball(62, -24, 6, GILT)))]


# Glasses


def glasses(colour=GILT, x=22, radius=17):
    lens = circle(x, -4, radius, WHITE, fill_opacity=0.14, **outline(colour, 3.2))
    return mirrored(lens, line(f"M0-8L{x - radius}-6M{x + radius}-7L51-11", colour, 3))


def shades(frame=GILT):
    lens = path("M5-17Q24-22 43-17C46 16 8 18 5-17Z", linear(INK, "#5a3a9c"), **outline(frame, 3))
    return [mirrored(lens, line("M0-14L5-14M43-15L53-17", frame, 3)), shine("M-33-4L-24-14M15-4L24-14", 3.5, 0.5)]


def monocle():
    return [ellipse(23, -11, 15, 15, WHITE, fill_opacity=0.2, **outline(GILT, 3.5)),
            line("M37-5Q58 24 44 58", GILT, 1.6)]


def suit_pin(kind, colour):
    return suit(kind, -52, 92, 17, colour)
