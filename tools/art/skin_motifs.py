"""The objects that stand for each live event, centred on the origin and reaching about 100 from it."""

from props import (ACROSS, BRONZE, caption, disc, domed, edge, embossed, faceted_star, laurel, polished, sheen,
                   turned, whorl)
from svg import (BLUE, GOLD, GREEN, INK, NAVY, ORANGE, RED, SILVER, TEAL, VIOLET, WHITE, circle, darker, ellipse,
                 glow, line, linear, mirrored, outline, path, place, rect, sparkle, star, suit)

PINK = ("#ffc2dc", "#ff6fa8", "#c22566")
PINE = ("#4fd06a", "#17923f", "#0a5227")
HIDE = ("#d58a4c", "#96491c", "#54230a")
SNOW = (WHITE, "#f0f3fb", "#aab6d4")
SLATE = ("#8d93ad", "#474c66", "#1d2033")
STRAW = ("#fff0b8", "#f0c05c", "#b0741c")


def solid(shape, shades):
    """A rounded, outlined body."""
    return path(shape, domed(shades), **edge(shades))


def tube(course, shades, width):
    return [line(course, darker(shades[2], 0.45), width + 5), line(course, shades[1], width),
            place(line(course, shades[0], width * 0.3, opacity=0.8), x=-width * 0.15, y=-width * 0.15)]


def glare(x, y, length, rotate=-35):
    return place(ellipse(0, 0, length, length * 0.45, sheen(0.7)), x=x, y=y, rotate=rotate)


def sun():
    return [whorl(solid("M-17-62L0-97L17-62Z", ORANGE), 12), circle(0, 0, 68, domed(GOLD), **edge(GOLD)),
            mirrored(path("M4-26H58Q58 12 32 12Q8 12 4-26Z", linear(INK, VIOLET[1]), **outline(INK, 5)),
                     line("M22-17L17-5", WHITE, 4, opacity=0.6)), line("M-8-22H8", INK, 7),
            path("M-28 26Q0 36 28 26Q20 52 0 52Q-20 52-28 26Z", WHITE, **edge(GOLD))]


def cocktail():
    return [place(circle(0, 0, 30, domed(GOLD), **outline(ORANGE[1], 6)), whorl(line("M0 0V-24", WHITE, 2), 8), x=60,
                  y=-58),
            tube("M0 0L-32-84L-58-90", RED, 7), tube("M0 14V84M-36 88H36", SNOW, 8),
            path("M-74-58H74L0 24Z", SNOW[1], fill_opacity=0.45, **outline(WHITE, 5)),
            path("M-54-42H54L0 17Z", linear(*TEAL)), circle(14, -26, 11, domed(RED)), sparkle(-56, -54, 20)]


def beach_ball():
    return [circle(0, 0, 86, domed(SNOW), **edge(SNOW)),
            path("M-24-40Q-62-50-70-50A86 86 0 0 0-84 18Q-64-24-24-40Z", domed(BLUE)),
            path("M-24-40Q-56 20-40 76A86 86 0 0 0 38 77Q22 6-24-40Z", domed(RED)),
            path("M-24-40Q46-30 82 26A86 86 0 0 0 70-50Q20-62-24-40Z", domed(GOLD)),
            path("M-24-40Q-10-70 16-84A86 86 0 0 0-36-78Z", domed(GREEN)),
            circle(-24, -40, 12, WHITE, **edge(SNOW, 1.5))]


def fir():
    bough = "M0-44Q24 0 60 24Q44 38 28 28Q14 42 0 30Q-14 42-28 28Q-44 38-60 24Q-24 0 0-44Z"
    balls = ((-44, 58, RED), (8, 52, GOLD), (48, 60, BLUE), (-22, 14, GOLD), (26, 16, RED), (-4, -28, RED))
    return [rect(-14, 66, 28, 30, turned(HIDE), 4, **edge(HIDE)),
            [place(solid(bough, PINE), y=y, scale=scale) for y, scale in ((32, 1.4), (-4, 1.1), (-38, 0.8))],
            [circle(x, y, 8, domed(shades)) for x, y, shades in balls], place(faceted_star(), y=-78, scale=0.25)]


def snowflake(colour=WHITE):
    return whorl(line("M0 0V-88M-22-74L0-54L22-74M-20-46L0-28L20-46", colour, 8), 6)


def bauble():
    return [circle(0, -82, 12, "none", **outline(GOLD[1], 5)), rect(-17, -74, 34, 24, turned(GOLD), 4, **edge(GOLD, 2)),
            circle(0, 18, 76, domed(BLUE), **edge(BLUE)), place(snowflake(), y=20, scale=0.55), glare(-36, -26, 22)]


def toast():
    glass = [tube("M0 10V78M-22 80H22", SNOW, 5),
             path("M-22-84H22C28-30 22 8 0 14C-22 8-28-30-22-84Z", SNOW[1], fill_opacity=0.35, **outline(WHITE, 3)),
             path("M-21-60H21C23-24 18 4 0 10C-18 4-23-24-21-60Z", turned(GOLD)),
             [circle(x, y, 2.5, WHITE) for x, y in ((-6, -44), (8, -30), (-3, -14), (10, -50))]]
    return [mirrored(place(glass, x=-42, y=8, rotate=14)), sparkle(0, -76, 26, GOLD[0])]


def firework(outer=GOLD, inner=PINK):
    def trails(shades, scale, start):
        trail = [path("M0-14L-5-74Q0-84 5-74Z", linear(shades[0], shades[1])), circle(0, -92, 4.5, shades[0])]
        return place(whorl(trail, 12, start), scale=scale)

    return [glow(0, 0, 90, outer[1], 0.45), trails(outer, 1, 0), trails(inner, 0.72, 15), sparkle(0, 0, 24)]


def party_hat():
    return place(path("M0-70L58 70Q0 98-58 70Z", turned(PINK), **edge(PINK)),
                 path("M-17-28L12-40L21-20L-28-2ZM-39 24L30 2L39 24L-50 50Z", turned(GOLD)),
                 [circle(x, 82 - x * x / 240, 12, domed(GOLD), **edge(GOLD, 1.5))
                  for x in (-54, 54, -36, 36, -18, 18, 0)],
                 star(0, -74, 22, domed(GOLD), 10, 0.55, **edge(GOLD, 1.5)), rotate=12)


def football():
    return place(solid("M-106 0C-70-80 70-80 106 0C70 80-70 80-106 0Z", HIDE),
                 mirrored(path("M-72-38Q-60 0-72 38L-58 46Q-46 0-58-46Z", linear(*SNOW))),
                 line("M-34-14H34" + "".join(f"M{x}-25v22" for x in (-24, -8, 8, 24)), WHITE, 6), glare(-6, -44, 26, 0),
                 rotate=-35)


def helmet():
    return [solid("M70-22C62-96-84-104-90 0Q-90 36-72 50Q-44 46-30 66Q0 82 26 60L18-8Z", RED),
            line("M-74-30C-54-82 30-82 56-34", WHITE, 9), circle(-14, 38, 10, INK, **outline(SILVER[1], 3)),
            star(-30, -12, 25, linear(*GOLD), **edge(GOLD, 2)),
            tube("M16 18H90Q94 56 76 74L16 48M22 44H90M58 18V64M24-10L64-18", SILVER, 6)]


def basketball():
    return [circle(0, 0, 88, domed(ORANGE), **edge(ORANGE, 4)),
            place(line("M0-87V87M-87 0H87M-60-63Q-10 0-60 63M60-63Q10 0 60 63", "#4a1c05", 5), rotate=22),
            glare(-36, -52, 26)]


def hoop():
    return [rect(-92, -84, 184, 120, linear(*SNOW), 14, **outline(NAVY[1], 7)),
            rect(-34, -42, 68, 56, "none", 3, **outline(RED[1], 7)),
            mirrored(line("M-44 20L-26 92L22 50L44 20M-16 22L30 68L4 92M-44 20L26 92M16 22L-34 56", SNOW[2], 4)),
            tube("M-48 18H48", ORANGE, 10)]


def horseshoe():
    shoe = "M-66-84H-26V-66C-64-6-44 50 0 50C44 50 64-6 26-66V-84H66V-62C112 10 74 90 0 90C-74 90-112 10-66-62Z"
    return [place(path(shoe, GOLD[2], **edge(GOLD)), y=6), path(shoe, polished(GOLD), **edge(GOLD)),
            mirrored([circle(x, y, 5.5, darker(GOLD[2], 0.5))
                      for x, y in ((-56, -44), (-66, -4), (-56, 36), (-24, 66))]),
            sparkle(56, -72, 22)]


def leaves(y):
    return mirrored(place(solid("M0 0Q-34-36 0-84Q34-36 0 0Z", PINE), line("M0-6V-66", PINE[0], 2), y=y, rotate=-118))


def rose():
    petal = solid("M0 0C-64-30-44-78 0-74C44-78 64-30 0 0Z", RED)
    return [leaves(34), [place(whorl(petal, 5, 36 * ring), y=-12, scale=scale)
                         for ring, scale in enumerate((1.05, 0.78, 0.52))],
            circle(0, -12, 19, domed(RED), **edge(RED, 2)), line("M0-12q8-2 6 6q-12 8-16-6q4-14 18-8", RED[2], 3)]


def top_hat(felt=SLATE, band=RED, trim=None):
    return place(path("M-92 44Q-60 28 0 34Q60 28 92 44Q84 82 0 82Q-84 82-92 44Z", domed(band if trim else felt),
                      **edge(felt)),
                 path("M-60-66H60L50 46Q0 66-50 46Z", turned(felt), **edge(felt)), trim,
                 path("M-53 12Q0 32 53 12L50 46Q0 66-50 46Z", turned(band), **edge(band, 2)),
                 ellipse(0, -66, 60, 15, domed(felt), **edge(felt)),
                 [star(x, 39 - abs(x) / 6, 11, WHITE) for x in (-31, 0, 31)] if trim else None, rotate=-10)


def parade_hat():
    return top_hat(SNOW, BLUE, path("M-56-62H-36L-30 30H-48ZM-11-60H11L9 34H-9ZM56-62H36L30 30H48Z", linear(*RED[1:])))


def sombrero():
    return place(solid("M-98 4Q0-22 98 4Q92 62 0 62Q-92 62-98 4Z", STRAW),
                 solid("M-42 14C-34-40-26-80 0-80C26-80 34-40 42 14Q0 30-42 14Z", STRAW),
                 line("M-37-6Q0 8 37-6", RED[1], 11), line("M-33-22Q0-10 33-22", PINE[1], 6),
                 solid("M-98 4Q0 52 98 4Q92 62 0 62Q-92 62-98 4Z", RED),
                 line("M-80 24l14 16l12-9l14 18l13-12l14 16l13-14l13 14l14-16l13 12l14-18l12 9l14-16", GOLD[0], 4),
                 [circle(x, 73 - x * x / 260, 7, domed(GREEN), **edge(GREEN, 1)) for x in range(-75, 76, 30)],
                 rotate=-8)


def maracas():
    def maraca(shades):
        return [tube("M0 0V92", STRAW, 11), ellipse(0, -40, 36, 46, domed(shades), **edge(shades)),
                line("M-33-42l11-10l11 12l11-12l11 12l11-12l11 10", WHITE, 4), line("M-30-20Q0-8 30-20", GOLD[1], 6)]

    return [place(maraca(GREEN), x=-22, rotate=-30), place(maraca(RED), x=22, rotate=30)]


def cactus():
    return [tube("M0 14H-32Q-52 14-52-6V-36M0-6H32Q52-6 52-26V-52", PINE, 24), tube("M0 50V-70", PINE, 38),
            place(whorl(ellipse(0, -9, 6, 10, domed(PINK)), 6), circle(0, 0, 5, GOLD[1]), x=14, y=-80),
            path("M-40 52H40L30 96H-30Z", turned(ORANGE), **edge(ORANGE)),
            rect(-47, 42, 94, 19, turned(ORANGE), 5, **edge(ORANGE))]


def tulips():
    def tulip(shades):
        return [tube("M0 34V-90", PINE, 5), solid("M0-140Q28-116 0-84Q-28-116 0-140Z", shades),
                mirrored(solid("M0-76C-30-76-32-110-25-132C0-122 14-96 0-76Z", shades))]

    return [mirrored(solid("M0 60Q-70 50-84-4Q-26 2 0 60Z", PINE)),
            [place(tulip(shades), y=52, rotate=lean) for shades, lean in ((GOLD, -28), (RED, 28), (PINK, 0))],
            mirrored(solid("M0 56C-50 24-54 88 0 58Z", PINK)), circle(0, 57, 8, domed(PINK), **edge(PINK, 2))]


def keepsake_heart():
    return [suit("h", 0, 2, 180, domed(PINK), **outline(polished(GOLD), 4)), glare(-50, -54, 22),
            caption("MOM", 12, 38, 124, (WHITE, WHITE), PINK[2])]


def poppy():
    return [leaves(36), place(whorl(solid("M0 0C-84-28-52-90 0-78C52-90 84-28 0 0Z", RED), 4, 45),
                              glow(0, 0, 52, INK, 0.9),
                              whorl(circle(0, -29, 3, GOLD[0]), 14), circle(0, 0, 20, domed(SLATE)), y=-10)]


def flag():
    def band(top, height, width=2):
        forth, back = ("q40-18 80 0", "q-40-18-80 0") if width == 1 else ("q40-18 80 0t80 0", "q-40 18-80 0t-80 0")
        return f"M-70 {top}{forth}v{height}{back}Z"

    folds = linear((0, WHITE, 0.2), (0.3, WHITE, 0), (0.55, INK, 0.3), (0.8, WHITE, 0.1), (1, INK, 0.2), **ACROSS)
    stars = (star(-61 + 15.5 * column, -61 + 13 * row - (3, 7, 9, 7, 3)[column], 4.6, WHITE)
             for row in range(4) for column in range(5))
    return place(path(band(-72, 104), WHITE, **edge(SNOW, 2)),
                 [path(band(-72 + 16 * i, 8), "#d9203a") for i in range(7)],
                 path(band(-72, 56, 1), "#1b3a9c"), stars, path(band(-72, 104), folds),
                 tube("M-74-80V94", GOLD, 7), circle(-74, -86, 9, domed(GOLD), **edge(GOLD, 2)), rotate=-5, x=2)


def wreath():
    return [laurel(PINE), place(faceted_star(SILVER), y=-12, scale=0.62)]


def necktie():
    return [mirrored(solid("M0-66L-40-92L-68-58L-34-22Z", SNOW)), solid("M-12-36H12L38 58L0 96L-38 58Z", ORANGE),
            line("M-16-8L11-27M-25 26L18-4M-32 57L25 18M-14 77L31 45", NAVY[1], 8),
            solid("M-22-66H22L13-34H-13Z", ORANGE)]


def moustache():
    return [place(top_hat(band=ORANGE), y=-32, scale=0.75),
            mirrored(solid("M0 52C-30 26-48 72-72 62Q-82 56-80 44C-104 76-46 112 0 72Z", HIDE))]


def mug():
    return [tube("M44-36C104-44 100 44 44 42", SNOW, 15),
            path("M-76-54H50V52Q50 82 20 82H-46Q-76 82-76 52Z", turned(SNOW), **edge(SNOW)),
            ellipse(-13, -54, 63, 15, HIDE[2], **outline(WHITE, 6)),
            caption("#1", 12, 34, x=-13, shades=RED, dark=RED[2]),
            caption("DAD", 56, 28, x=-13, shades=BLUE, dark=NAVY[1])]


def rocket():
    return place(path("M-18 44Q-22 84 0 118Q22 84 18 44Z", linear(WHITE, *ORANGE[:2])),
                 mirrored(solid("M-28 4L-52 58L-24 46Z", BLUE)),
                 rect(-28, -54, 56, 104, turned(SNOW), 5, **edge(SNOW)),
                 path("M-27-22L27-44V-24L-27-2ZM-27 18L27-4V16L-27 38Z", turned(RED)),
                 solid("M0-114L40-52H-40Z", BLUE), star(0, -73, 13, WHITE), rotate=40)


def hard_hat():
    return [solid("M-78 36C-82-90 82-90 78 36Z", GOLD), mirrored(line("M-44-30Q-54 0-52 26", GOLD[2], 6)),
            rect(-17, -66, 34, 98, turned(GOLD), 12, **edge(GOLD, 2)),
            solid("M-94 30Q0 14 94 30Q102 48 86 54Q0 76-86 54Q-102 48-94 30Z", GOLD), glare(-46, -28, 16, -55)]


def tools():
    spanner = path("M-11-44C-46-58-40-96-14-104V-72H14V-104C40-96 46-58 11-44V90Q0 106-11 90Z", turned(SILVER),
                   **edge(SILVER))
    hammer = [tube("M0-60V94", BRONZE, 18), tube("M0 44V94", RED, 22),
              path("M-46-94H14Q50-90 58-54Q34-70 14-60H-46Z", linear(*SILVER), **edge(SILVER))]
    return [place(spanner, rotate=-42), place(hammer, rotate=40)]


def cog():
    return embossed("settings", SILVER, 204)


def pumpkin():
    lobes = ((-50, 44, 60), (50, 44, 60), (-24, 42, 67), (24, 42, 67), (0, 30, 69))
    return [solid("M-12-44Q-12-76 8-90L24-78Q10-66 12-44Z", PINE),
            [ellipse(x, 16, rx, ry, domed(ORANGE), **outline(ORANGE[2], 3)) for x, rx, ry in lobes]]


def lantern():
    cuts = ("M-56 6L-36-26L-16 6ZM56 6L36-26L16 6ZM-8 22L0 8L8 22Z"
            "M-62 26L-36 38L-26 30L-14 42H14L26 30L36 38L62 26Q48 68 14 70L8 58H-8L-14 70Q-48 68-62 26Z")
    return [pumpkin(), path(cuts, linear(GOLD[1], "#fffbd0"), **outline("#571c02", 5))]


def ghost():
    return [solid("M-58-22C-62-112 62-112 58-22Q76-20 92-34Q94 8 62 18Q64 56 76 84Q52 94 38 74Q20 102 0 76Q-20 102-38 74"
                  "Q-52 94-76 84Q-64 56-62 18Q-94 8-92-34Q-76-20-58-22Z", SNOW),
            mirrored(ellipse(-22, -36, 10, 15, INK), circle(-20, -42, 3.5, WHITE)), ellipse(0, 4, 13, 18, INK)]


BAT = ("M0-14L10-16L20-36L24-8Q52-10 66-44Q96-22 98 20Q78 2 66 26Q48 8 36 34Q18 24 0 52Q-18 24-36 34Q-48 8-66 26"
       "Q-78 2-98 20Q-96-22-66-44Q-52-10-24-8L-20-36L-10-16Z")


def bat():
    return [glow(0, 0, 100, GOLD[0], 0.8), circle(0, 0, 74, domed((WHITE, GOLD[0], STRAW[1]))), solid(BAT, SLATE),
            mirrored(path("M-16-2L-4 4Q-14 12-16-2Z", GOLD[1]))]


def turkey():
    feathers = (place(solid("M0 0C-34-50-26-104 0-108C26-104 34-50 0 0Z", (RED, GOLD, ORANGE)[abs(lean) // 26 % 3]),
                      y=22, rotate=lean, scale=1.05 - abs(lean) / 700)
                for lean in (-104, 104, -78, 78, -52, 52, -26, 26, 0))
    return [feathers, mirrored(tube("M-18 70V92h-12", ORANGE, 5)), circle(0, 36, 48, domed(HIDE), **edge(HIDE)),
            solid("M-18 32Q-12 8-22-8C-40-58 40-58 22-8Q12 8 18 32Q0 46-18 32Z", BRONZE),
            mirrored(circle(-10, -24, 8, WHITE), circle(-9, -23, 4, INK)), ellipse(7, 6, 6, 13, domed(RED)),
            path("M-10-12H10L0 4Z", GOLD[1], **edge(GOLD, 1.5))]


MAPLE = ("M0-94L18-58L38-66L30-14L58-42L64-24L92-28L80 6L92 16L44 48L48 66L0 58L-48 66L-44 48L-92 16L-80 6L-92-28"
         "L-64-24L-58-42L-30-14L-38-66L-18-58Z")


def maple_leaf():
    return place(path(MAPLE, linear(GOLD[1], ORANGE[1], RED[2]), **edge(ORANGE)),
                 line("M0 94V-62M0 46L-62-6M0 46L62-6", HIDE[2], 4), rotate=14, scale=0.96)


def cockade():
    return [mirrored(solid("M-4 20L-16 96L-36 76L-62 84L-40 10Z", BLUE)),
            place(star(0, 0, 76, domed(RED), 20, 0.88, **edge(RED)), star(0, 0, 57, domed(SNOW), 20, 0.88),
                  circle(0, 0, 38, domed(BLUE), **outline(GOLD[1], 4)), star(0, 0, 28, WHITE), y=-22)]


def ship():
    def mast(x, top, half):
        def sail(y, height):
            return solid(f"M{x - half} {y}h{2 * half}q12 {height / 2} 0 {height}q{-half}-10 {-2 * half} 0q10 {-height / 2} 0 {-height}Z", SNOW)

        return [tube(f"M{x} 44V{top}", HIDE, 3), path(f"M{x} {top - 2}l26 6l-26 7Z", RED[1]), sail(top + 16, 30),
                sail(top + 50, -24 - top)]

    return [mast(-50, -58, 17), mast(50, -62, 17), mast(-2, -94, 28),
            solid("M-92 16H-58L-52 36H50L98 18Q78 80 44 82H-54Q-84 70-92 16Z", HIDE),
            line("M-80 48Q0 58 76 46", GOLD[1], 4),
            [circle(x, 65, 4, INK) for x in (-40, -14, 12, 38)],
            tube("M-90 84q15-14 30 0t30 0t30 0t30 0t30 0t30 0", BLUE, 9)]


def compass():
    point = [path("M0-72L-14-14L0 0Z", NAVY[0]), path("M0-72L14-14L0 0Z", NAVY[2])]
    return [disc((WHITE, STRAW[0], STRAW[1])), circle(0, 0, 54, "none", **outline(STRAW[2], 2)),
            place(whorl(point, 4, 45), scale=0.7), whorl(point, 4), path("M0-72L-14-14L0 0L14-14Z", turned(RED)),
            circle(0, 0, 9, domed(GOLD), **edge(GOLD, 2))]


def anchor():
    return [tube("M0-52V80M-38-32H38M-68 30Q-54 80 0 82Q54 80 68 30M0-52a18 18 0 1 1 .1 0", GOLD, 14),
            mirrored(solid("M-74 4L-46 38L-88 46Z", GOLD))]


def service_medal():
    return [path("M-42-94H42V-44L0-14L-42-44Z", turned(SNOW), **edge(SNOW)), path("M-41-93H-16V-26L-41-44Z", RED[1]),
            path("M41-93H16V-26L41-44Z", BLUE[1]), rect(-48, -98, 96, 14, polished(GOLD), 4, **edge(GOLD, 2)),
            place(laurel(PINE), y=30, scale=0.62), place(faceted_star(), y=30, scale=0.62)]


def dog_tags():
    tag = [rect(-36, -12, 72, 118, polished(SILVER), 28, **edge(SILVER)), circle(0, 4, 6, INK),
           star(0, 42, 19, SLATE[1]),
           line("M-18 72H18M-12 85H12", SLATE[1], 4)]
    return [place(tag, y=-18, x=-8, rotate=32), place(tag, y=-16, x=4, rotate=-18),
            line("M2-14C-90-110 90-120 2-14", SILVER[1], 7, stroke_dasharray="0.1 8")]
