"""What an avatar holds. Each is drawn about the origin and is some 36 in radius."""

from svg import (INK, WHITE, circle, darker, glow, lettering, line, linear, mirrored, outline, path, place, rect,
                 sparkle,
                 star, suit)

from .paint import (AMBER, BROWN, COAL, CREAM, DENIM, GILT, LEAF, PINK, SCARLET, SNOW, STEEL, arc, ball, cord, crease,
                    edge,
                    flower, fluff, shading, shine, solid, whole)


def box(x, y, width, height, colour, corner=3):
    return rect(x, y, width, height, shading(colour), corner, **edge(colour))


def cards(hand):
    """A fan of cards such as "As Kh"."""
    def face(rank, kind):
        ink = SCARLET if kind in "hd" else INK
        return [rect(-18, -62, 36, 52, linear(WHITE, "#dfe5f2"), 4, **outline("#59648a", 1.3)),
                lettering(rank, -10.5, -47, 11, ink), suit(kind, 2, -29, 21, ink)]

    hand = hand.split()
    return [place(face(*card), y=36, rotate=(i - (len(hand) - 1) / 2) * (30 - 3 * len(hand))) for i,
            card in enumerate(hand)]


def disc(colour, text):
    return [ball(0, 0, 22, colour), circle(0, 0, 17, "none", **outline(darker(colour, 0.25), 1.6)),
            lettering(text, 0, 8, 16, darker(colour, 0.55), max_width=26)]


def medal(metal=GILT):
    return [whole("M0-36L17-36L15-18L0-4", DENIM), rect(-5, -35, 10, 26, SCARLET), ball(0, 11, 23, metal),
            star(0, 11, 16, shading(metal), **edge(metal)), sparkle(-14, -2, 9)]


def rosette(colour, text):
    return [mirrored(solid("M2 6L16 2L24 32L14 28L8 37Z", colour)),
            place(star(0, 0, 31, shading(colour), 14, 0.84, **edge(colour)), disc(GILT, text), y=-6, scale=0.95)]


def trophy():
    return [mirrored(cord("M18-22C40-26 34 2 12 2", GILT, 4)),
            whole("M0-30L22-30C22 0 12 6 4 10L6 20L14 24L0 24", GILT),
            box(-17, 23, 34, 10, COAL), star(0, -13, 10, "#b8700a"), shine("M-15-24Q-15-10-10-3", 3, 0.7)]


def coins():
    return [[box(-30, y, 38, 9, GILT, 4) for y in range(18, -30, -9)], place(disc(GILT, "$"), x=12, y=10),
            sparkle(-20, -24, 10)]


def chips():
    stack = [[box(-30, y, 42, 10, colour, 4), line(f"M-21 {y + 3}v4M-9 {y + 3}v4M3 {y + 3}v4", WHITE, 4)]
             for y, colour in zip(range(16, -30, -10), (COAL, LEAF, COAL, DENIM, COAL))]
    return [stack, ball(12, 10, 22, SCARLET),
            circle(12, 10, 18, "none", stroke=WHITE, stroke_width=6, stroke_dasharray="7 7.1"),
            suit("s", 12, 10, 18, WHITE)]


def gift(colour, ribbon=GILT):
    return [box(-23, -6, 46, 35, colour), box(-27, -16, 54, 13, colour), box(-5, -16, 10, 45, ribbon, 1),
            mirrored(solid("M0-17C6-42 32-30 18-19Z", ribbon)), ball(0, -18, 5, ribbon)]


def name_tag():
    return [box(-32, -22, 64, 44, SCARLET, 7), rect(-29, -4, 58, 20, WHITE, 2), lettering("HELLO", 0, -8, 10, WHITE),
            line("M-22 10Q-16-4-15 9Q-10 0-7 9Q-2 2 2 9Q8 2 12 8L22 6", DENIM, 2.2)]


def target():
    return [ball(0, 0, 30, SCARLET),
            [circle(0, 0, radius, colour) for radius, colour in ((22, SNOW), (14, SCARLET), (7, GILT))],
            cord("M0 0L22-24", CREAM, 3), solid("M16-18L16-30L25-38L26-28L35-27L27-18Z", LEAF)]


def house():
    return [box(12, -30, 9, 20, BROWN, 1), whole("M0-24L24-4L24 26L0 26", CREAM), cord("M-30-2L0-28L30-2", SCARLET, 8),
            box(-8, 6, 16, 20, DENIM), suit("h", 0, -6, 13, SCARLET)]


def clover():
    return [cord("M0 0Q4 22 16 31", LEAF, 4),
            [place(suit("h", 0, -16, 31, shading("#56d04e"), **outline("#145a22", 6)), rotate=turn)
             for turn in range(20, 360, 90)]]


def shield():
    return [whole("M0-33Q14-25 28-26C30 6 20 24 0 35", GILT),
            place(whole("M0-33Q14-25 28-26C30 6 20 24 0 35", DENIM), scale=0.8),
            suit("s", 0, -1, 28, WHITE)]


def rubber_stamp():
    return [ball(0, 20, 30, SNOW, 13), whole("M0-34C18-34 16-16 6-10L8 4L0 4", BROWN), box(-22, 10, 44, 11, SCARLET),
            box(-25, 0, 50, 13, GILT), star(0, 6.5, 6, SCARLET)]


def heart():
    return [suit("h", 0, 0, 58, shading("#ff4f7b"), **outline("#7a1238", 3.5)), shine("M-21-12Q-19-22-10-21", 4, 0.7)]


def cocktail():
    return [cord("M4-8L12-34L22-37", SCARLET, 3), ball(-20, -20, 11, "#a6e04a"),
            cord("M0 8L0 29M-12 31L12 31", SNOW, 3),
            whole("M0-18L26-18Q22 8 0 12", AMBER), shine("M-18-12Q-15-1-7 3", 3, 0.6)]


def champagne():
    glass = [cord("M0 6L0 28M-8 30L8 30", SNOW, 2.5), whole("M0-32L9-32C12-6 8 6 0 8", "#ffe28a"),
             rect(-8, -31, 16, 7, WHITE),
             circle(-2, -12, 1.8, WHITE), circle(3, -4, 1.4, WHITE)]
    return [mirrored(place(glass, x=14, y=-4, rotate=-13, scale=0.9)), sparkle(0, -34, 12)]


def clock():
    return [ball(0, 0, 30, GILT), ball(0, 0, 24, SNOW), [circle(*point, 1.6, INK) for point in arc(19, 0, 330, 12)],
            line("M0-13L0 0L-7-16", INK, 3), circle(0, 0, 3.5, SCARLET)]


def compass():
    return [ball(0, 0, 30, GILT), ball(0, 0, 24, CREAM), star(0, 0, 21, DENIM, 4, 0.25),
            place(path("M0-21L6 0L-6 0Z", SCARLET), path("M0 21L6 0L-6 0Z", COAL), rotate=40), circle(0, 0, 3, GILT)]


def football():
    return place(solid("M-36 0C-20-29 20-29 36 0C20 29-20 29-36 0Z", "#a85426"),
                 line("M-13 0L13 0M-8-5L-8 5M0-5L0 5M8-5L8 5M-22-13L-22 13M22-13L22 13", WHITE, 2.6), rotate=-35)


def basketball():
    return [ball(0, 0, 29, AMBER),
            place(line("M-29 0L29 0M0-29L0 29M-20-21Q-4 0-20 21M20-21Q4 0 20 21", "#5a2408", 2), rotate=20)]


def pompom():
    return [place(star(0, 0, radius, shading(colour), 18, 0.66, **edge(colour)), rotate=radius)
            for radius, colour in ((34, GILT), (25, SNOW), (16, GILT))]


def bracket():
    return [box(-25, -30, 50, 60, BROWN), rect(-20, -23, 40, 48, WHITE), box(-10, -34, 20, 9, STEEL),
            line("M-15-16h10v10h-10M-15 8h10v10h-10M-5-11h10v24h-10M5 1h6", DENIM, 2.2), star(13, 1, 6, SCARLET)]


def horseshoe():
    return [cord("M-16-24C-38 12-14 26 0 26C14 26 38 12 16-24", GILT, 11),
            mirrored([circle(x, y, 1.8, BROWN) for x, y in ((20, -15), (24, 0), (20, 15), (7, 25))])]


def maracas():
    return [place(cord("M0-4L0 32", CREAM, 5), ball(0, -16, 14, colour, 17),
                  line("M-12-14L-6-20L0-13L6-20L12-14", WHITE, 3),
                  x=side * 5, rotate=side * 27) for side, colour in ((-1, LEAF), (1, SCARLET))]


def bouquet(colour=PINK, centre=GILT):
    return [whole("M0-8L24-6L5 34L0 34", CREAM), mirrored(solid("M10-2Q26-26 35-12Q30 2 10-2Z", LEAF)),
            [flower(x, y, 15, colour, centre) for x, y in ((0, -22), (-14, -5), (14, -5))],
            cord("M-9 20L9 20", SCARLET, 4)]


def poppy():
    return [cord("M0 0Q2 20-6 34", LEAF, 4), solid("M0 24Q12 4 28 16Q16 32 0 24Z", LEAF),
            flower(0, -8, 27, SCARLET, COAL)]


def anchor():
    return [cord("M0-18L0 28M-13-10L13-10M-25 8Q-20 28 0 29Q20 28 25 8", GILT, 6),
            mirrored(solid("M16 12L28-2L32 16Z", GILT)),
            ball(0, -25, 9, GILT), circle(0, -25, 3.5, COAL)]


def mug():
    return [cord("M16-10C38-12 38 18 16 16", SNOW, 6), box(-26, -20, 46, 48, SNOW, 8),
            lettering("#1", -3, 1, 14, SCARLET),
            lettering("DAD", -3, 19, 12, DENIM), shine("M-12-26Q-6-31-11-37M4-26Q10-31 5-37", 3, 0.7)]


def fish():
    return place(solid("M18 0L36-16Q31 0 36 16ZM-8-14Q4-30 14-10Z", AMBER),
                 solid("M-34 0C-18-26 14-20 26 0C14 20-18 26-34 0Z", "#4cc3e8"),
                 circle(-20, -4, 4.5, WHITE), circle(-21, -4, 2.5, INK), crease("M-11-11Q-4 0-11 11M2-7Q7 0 2 7"),
                 rotate=35)


def rocket():
    return place(sparkle(0, 32, 14, GILT), box(-11, -14, 22, 38, SNOW),
                 line("M-9-2L9-8M-9 10L9 4M-9 21L9 15", SCARLET, 4),
                 whole("M0-38L17-13L0-13", DENIM), star(0, -21, 6, WHITE), rotate=25)


def torch():
    return [glow(0, -18, 34, GILT, 0.8), solid("M-12-4C-24-20-4-26 2-42C6-28 24-20 12-4Z", AMBER),
            path("M-6-5Q-10-15 1-25Q11-13 6-5Z", "#ffe98a"), whole("M0-5L19-5L16 5L7 9L4 34L0 34", GILT)]


def flag():
    stripes = [path(f"M-24 {y}q14-7 28 0t28 0v5.2q-14 7-28 0t-28 0Z", SCARLET if i % 2 == 0 else WHITE)
               for i, y in enumerate(range(-28, 7, 5))]
    return [stripes, path("M-24-28q14-7 28 0v20q-14-7-28 0Z", "#173f9e"),
            [star(x, y, 3.2, WHITE) for x in (-17, -10, -3) for y in (-25, -17)], cord("M-25-30L-25 34", GILT, 3),
            ball(-25, -33, 4, GILT)]


def wrench():
    return place(solid("M-6-36L-6-20L6-20L6-36C24-28 20-8 7-4L7 30Q0 39-7 30L-7-4C-20-8-24-28-6-36Z", STEEL),
                 crease("M0 2L0 26", 3), rotate=30)


def hammer():
    return place(box(-5, -20, 10, 55, AMBER), solid("M-24-32L8-32Q24-30 29-12Q18-20 8-16L-24-14Z", STEEL), rotate=22)


def burger():
    return [box(-27, 12, 54, 13, "#eaa84e", 6), box(-30, 3, 60, 11, "#6e3d22", 5), solid("M-28 2L28 2L8 13Z", GILT),
            fluff([(x, -1) for x in range(-25, 26, 10)], 5, LEAF), whole("M0-28C20-28 29-14 29-3L0-3", "#eaa84e"),
            line("M-13-16l3-1M-1-21h3M10-14l3 1", CREAM, 2.2)]


def cauldron():
    return [glow(0, -16, 34, "#8cff5a", 0.7), ball(0, 8, 28, COAL, 23),
            fluff([(-14, -14), (14, -14), (0, -18)], 9, "#8cee4a"),
            box(-28, -13, 56, 9, COAL, 4), ball(10, -33, 4, "#8cee4a"), shine("M-20 4Q-20 16-11 21", 3, 0.3)]


def sweet():
    return place(mirrored(solid("M14 0L35-14Q30 0 35 14Z", GILT)), ball(0, 0, 20, "#ff4f9b", 17),
                 line("M-12-11Q-2-2-8 13M2-15Q13-3 8 12", WHITE, 4), rotate=-30)


def bat():
    return [whole("M0-8L4-9L9-19L11-6Q22-22 38-10Q31-4 33 8Q24 2 20 14Q10 8 0 20", "#b48cf5"),
            mirrored(circle(4.5, -1, 2.6, INK))]


def pie():
    return [whole("M0 4L32 4L24 24L0 24", STEEL), whole("M0-18C18-18 28-8 31 4L0 4", "#e08a2e"),
            crease("M-12-9L-15-3M0-11L0-4M12-9L15-3", 3),
            fluff([(x, 5) for x in range(-28, 29, 8)], 5, "#f5c578"),
            shine("M-8-24Q-2-29-7-35M8-24Q14-29 9-35", 3, 0.7)]


def ship():
    return [cord("M0-36L0 14", BROWN, 3), solid("M-19-28L19-28Q27-10 19 6L-19 6Q-11-10-19-28Z", CREAM),
            star(3, -11, 11, SCARLET, 4, 0.35),
            whole("M0 14L20 14L22 7L32 6Q27 29 0 29", BROWN), cord("M-22 27q5-6 11 0t11 0t11 0t11 0", "#6fd0ff", 4)]
