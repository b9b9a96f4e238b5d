"""The heads of animals and other creatures, as pairs like those of people."""

from svg import INK, WHITE, circle, darker, ellipse, glow, lighter, line, mirrored, path, place

from .paint import (AMBER, BROWN, COAL, CREAM, DENIM, GILT, LEAF, PINK, SCARLET, SNOW, arc, ball, blush, brows, cord,
                    crease,
                    eyes, fluff, grin, patch, shine, solid, whole)

ROUND = "M0-58C36-58 58-34 60 2C62 36 34 55 0 55"
TUFTED = "M0-56C32-56 52-38 56-10L70 10L60 13L67 26L53 29C40 47 20 55 0 55"
EGG = "M0-62C36-62 55-36 55 2C55 36 34 58 0 58"


def snout(nose=COAL, size=1):
    return [grin(31, 0.68), line("M0 18L0 26M-17 25Q-9 34 0 26Q9 34 17 25", "#43202a", 2.4),
            place(whole("M0-6Q12-6 10 0Q6 7 0 8", nose), shine("M-5-2.5L0-3", 2.2, 0.6), y=13, scale=size)]


def muzzle(colour=CREAM):
    return patch("M0 2C18 2 30 16 30 29C30 44 14 50 0 50", colour)


def whiskers():
    return mirrored(line("M32 20Q52 13 72 17M32 26Q52 24 68 32", WHITE, 1.5, stroke_opacity=0.85))


def pointed_ears(fur, inside, tip=-88):
    return mirrored(solid(f"M14-50Q32{tip + 10} 54{tip}Q66-52 52-20Z", fur),
                    path(f"M28-48Q38{tip + 22} 50{tip + 15}Q55-52 48-34Z", inside))


def round_ears(fur, inside):
    return mirrored(ball(46, -46, 20, fur), circle(47, -46, 11, inside))


def fox(fur=AMBER, iris="#2f9e55", markings=None, **gaze):
    return "", [pointed_ears(darker(fur, 0.12), CREAM, -94), whole(TUFTED, fur),
                patch("M0 8C14 8 24 18 42 8Q56 2 67 9L58 12L65 25L52 28C39 46 20 54 0 54", SNOW), markings,
                eyes(iris, y=-8, **gaze), brows(darker(fur, 0.5), 3.5, -4), snout()]


def wolf(**gaze):
    return fox("#8794b0", "#3a9bea", **gaze)


def raccoon():
    return fox("#9c97a6", "#c98a2b", patch("M0-12C16-32 44-24 55 2C40 16 16 10 0 0", COAL))


def cat(fur="#8f9bbd", markings=None, ears=None, **gaze):
    return "", [ears or pointed_ears(fur, PINK, -80), whole(TUFTED, fur), markings, muzzle(SNOW), blush(40),
                line("M0-52L0-36M-13-51L-10-39M13-51L10-39", darker(fur, 0.4), 4.5),
                eyes("#58b832", x=24, y=-7, size=1.15, **gaze), snout("#f06a8c", 0.75), whiskers()]


def tiger(**gaze):
    stripes = mirrored(path("M52-26L34-24L55-15ZM57-6L40 2L62 3ZM54 27L38 27L47 35ZM38-45L22-33L45-37Z", COAL))
    return cat(AMBER, stripes, round_ears(AMBER, CREAM), **gaze)


def lion(fur="#f2b54e", mane="#b5561c", **gaze):
    return "", [fluff(arc(58, -150, 180, 12, y=-3), 23, mane), round_ears(fur, mane),
                whole("M0-54C32-54 51-32 51 0C51 34 30 55 0 55", fur), muzzle(),
                eyes("#c47a12", y=-8, **gaze), brows(darker(mane), 5, -4), snout("#7a3b30", 1.2)]


def bear(fur="#a5683a", **gaze):
    return "", [round_ears(fur, lighter(fur, 0.45)), whole(ROUND, fur), muzzle("#f5d5a8"), blush(41),
                eyes(x=23, y=-8, size=0.92, **gaze), brows(darker(fur, 0.5), 4.5, -3), snout(size=1.25)]


def panda():
    return "", [round_ears(COAL, INK), whole(ROUND, SNOW), blush(41, 22),
                mirrored(place(ball(0, 0, 17, COAL, 22), x=26, y=-4, rotate=-28)), eyes(x=24, y=-7, size=0.9), snout()]


def rabbit(fur="#f4eef2", **gaze):
    ears = mirrored(solid("M12-48C4-84 22-114 40-114C58-104 52-68 38-42Z", fur),
                    path("M22-52C18-78 28-100 38-103C46-92 41-70 32-50Z", PINK))
    return "", [ears, whole("M0-56C30-56 48-34 50-8C68 28 40 55 0 55", fur), blush(37, 20),
                eyes("#3a8bea", size=1.08, y=-7, **gaze), snout("#f06a8c", 0.7),
                path("M-6 30L0 28L6 30L5 39L-5 39Z", WHITE), crease("M0 29L0 39", 1)]


def dog(fur="#dba05a", ears="#7d4623", **gaze):
    return "", [whole(EGG, fur), patch("M0-58Q9-56 7-20C8 4 33 8 33 30C33 48 14 56 0 56", SNOW),
                eyes(y=-8, **gaze), brows(ears, 4.5, -4), snout(size=1.35),
                whole("M0 36L7 35C10 54 2 53 0 53", "#ff7b86"),
                mirrored(solid("M32-54C62-60 82-16 76 16C72 34 52 30 50 8Q48-30 32-54Z", ears))]


def pig(**gaze):
    skin = "#ffaebb"
    return "", [mirrored(solid("M24-52Q48-76 72-62Q74-38 52-24Z", "#f78ca3")), whole(ROUND, skin), blush(41),
                eyes("#3a8bea", x=23, y=-11, size=0.92, **gaze), grin(34, 0.85), ball(0, 15, 21, "#f7859f", 15),
                mirrored(ellipse(7.5, 15, 3.5, 6, "#8a2a4a"))]


def frog(**gaze):
    skin = "#6cc93f"
    return "", [whole("M0-44C40-44 66-16 66 14C66 42 34 55 0 55", skin), mirrored(ball(29, -26, 22, skin)),
                patch("M0 30Q36 30 58 22C52 46 24 54 0 54", "#e2f5a6"), blush(46, 12), grin(22, 1.6),
                eyes("#d9921a", x=29, y=-26, size=1.4, **gaze), mirrored(circle(6, 6, 2, darker(skin, 0.55)))]


def hoofed(fur, nose, behind, on_top):
    ears = mirrored(solid("M30-46Q42-76 66-76Q68-46 44-30Z", fur), path("M42-46Q48-64 60-68Q58-50 46-40Z", PINK))
    return "", [behind, ears, whole("M0-60C32-60 49-40 47-10Q44 14 32 40L0 50", fur), ball(0, 36, 36, nose, 27),
                eyes(y=-12), grin(43, 0.95), on_top]


def horse():
    mane = "#40261c"
    return hoofed("#b0622e", "#eec9a2", fluff([(-34, -34), (-42, -8), (-42, 18), (-38, 42)], 19, mane), [
        patch("M0-48L8-28L5 10L0 10", SNOW), mirrored(ellipse(14, 27, 4, 6, mane)),
        solid("M-26-56C-18-82 22-82 28-56Q26-42 16-36L12-46Q2-30-14-30L-11-44Q-20-38-30-38Z", mane)])


def reindeer():
    antlers = mirrored(cord("M18-54C22-78 34-92 52-98M25-76Q12-86 14-102M37-90L36-108", "#ecd0a0", 8))
    return hoofed("#a5683a", "#f5d5a8", antlers, [brows("#5a3018", 4, -8), glow(0, 22, 30, SCARLET, 0.6),
                                                  ball(0, 22, 14, "#ff3048", 12), shine("M-7 18Q-4 14 1 15", 3, 0.8)])


def beak(colour=GILT, length=34):
    return [whole(f"M0 18L15 18Q12 {length + 2} 0 {length + 3}", darker(colour, 0.35)),
            whole(f"M0 4Q12 4 18 18Q7 22 0 {length}", colour), shine("M-7 12Q-4 8 0 8", 2.5, 0.6)]


def owl(fur="#96633c"):
    return "", [whole("M0-54Q26-56 58-74Q62-54 54-38C72 10 52 56 0 56", fur),
                patch("M0-20C16-50 56-34 54 0C52 30 18 32 0 22", CREAM), eyes("#f5a21f", x=24, size=1.45),
                place(beak(AMBER), y=6, scale=0.72), mirrored(crease("M4 42Q10 50 16 42M22 38Q28 45 34 36"))]


def penguin(**gaze):
    return "", [whole(EGG, "#343c5e"), patch("M0-18C8-46 44-40 47 2C49 36 26 57 0 57", SNOW), blush(),
                eyes("#3a8bea", **gaze), place(beak(AMBER, 29), y=5)]


def eagle():
    return "", [whole("M0-60C36-62 56-36 54 0L62 40L48 36L46 60L30 50L20 70L10 60L0 76", SNOW),
                eyes("#e0a010", x=23, y=-7), mirrored(line("M11-19Q24-26 38-21", "#8391ad", 5)),
                place(beak(GILT, 38), y=-3, scale=1.25)]


def parrot():
    crest = [place(solid("M0 0Q-16-26 0-44Q14-24 0 0Z", colour), y=-52, rotate=turn, scale=1.25)
             for colour, turn in ((LEAF, 62), (DENIM, 34), (GILT, 6))]
    return "", [crest, whole(EGG, SCARLET), mirrored(ball(25, -1, 20, SNOW, 24)), eyes("#2f9e55", x=24),
                place(beak(CREAM, 42), y=1, scale=1.15)]


def turkey():
    fan = [place(solid("M0 0L-19-84C-20-122 20-122 19-84Z", (SCARLET, AMBER, GILT)[abs(i) % 3]), crease("M0-60L0-102"),
                 y=8, rotate=i * 24, scale=0.95) for i in (-4, 4, -3, 3, -2, 2, -1, 1, 0)]
    return fan, [whole("M0-54C30-54 46-32 46 0C46 34 28 58 0 58", BROWN), eyes(x=19, y=-8, size=1.1), blush(30),
                 solid("M6 14C26 16 24 38 24 48C22 62 4 60 7 44Z", SCARLET), beak()]


def octopus():
    skin = "#f0648f"
    arms = mirrored(cord("M36 34C84 52 104 16 84 0", skin, 16), cord("M26 44C50 84 84 74 78 54", skin, 17),
                    cord("M10 46C8 84 24 110 44 94", skin, 18),
                    [circle(x, y, 3.2, CREAM) for x,
                     y in ((68, 39), (82, 33), (91, 20), (46, 68), (60, 73), (15, 84), (24, 96))])
    return "", [arms, whole("M0-76C46-76 68-42 60-4C56 18 54 58 0 58", skin), shine("M-44-38Q-38-60-16-65", 6),
                eyes("#14b0a0", x=23, y=2, size=1.2), blush(39, 24), grin(29)]


def imp():
    skin = "#ee4238"
    return "", [mirrored(solid("M20-54Q44-62 44-92Q70-62 44-38Z", CREAM), solid("M50-10L78-22Q74 14 50 18Z", skin)),
                whole(EGG, skin), whole("M0-63C22-63 38-54 46-38Q16-50 0-30", COAL), eyes("#f5b21f", wink=True),
                mirrored(line("M11-19Q24-22 34-29", INK, 5)), crease("M-6 13Q0 19 6 13", 3), grin(27, 1.3)]


def snowman():
    return "", [ball(0, -1, 57, SNOW), blush(), eyes("#3a8bea"),
                [ball(*point, 3.6, COAL) for point in arc(28, 128, 232, 5, y=12)],
                solid("M-3 6Q18 6 42 19Q16 24-3 22Q-10 14-3 6Z", AMBER), crease("M10 9L8 15M21 15L20 20")]


def pumpkin():
    candle = "#ffe98a"
    return "", [solid("M-9-50Q-8-72 2-82L18-76Q8-68 10-50Z", LEAF), mirrored(ball(38, 0, 34, AMBER, 50)),
                mirrored(ball(20, 1, 32, AMBER, 55)), ball(0, 2, 22, AMBER, 56), glow(0, 8, 60, candle, 0.4),
                mirrored(solid("M12-2L26-28L42-4Z", candle)), whole("M0 0L7 12L0 12", candle),
                whole("M0 25L10 24L12 32L22 30L22 22L46 12C40 40 20 47 7 48L6 40L0 40", candle)]


def cactus():
    spines = mirrored(line("M40-20L48-25M42 30L51 32M24 46L29 53", CREAM, 2))
    return mirrored(cord("M40 66Q86 66 86 14", LEAF, 24), shine("M84 14L84 34", 4, 0.25)), [
        whole("M0-62C34-62 48-40 48-10L46 50Q30 68 0 68", "#4dbb52"), mirrored(crease("M36-34Q42 10 35 54")), spines,
        eyes(), blush(), grin(24, 1.1)]
