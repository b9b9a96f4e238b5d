"""Human heads. Every head is a pair: what hangs behind the body, and what sits in front of it."""

from svg import BLACK, WHITE, darker, glow, line, mirrored, mix, path

from .paint import GILT, arc, ball, blush, brows, crease, eyes, fluff, grin, shine, solid, whole

FAIR, PEACH, TAN, BRONZE, DEEP = "#ffd9bd", "#f7bf96", "#dfa06c", "#b87545", "#8d5533"
JET, CHESTNUT, GINGER, BLOND, GREY = "#2f2838", "#6e3d22", "#d9581f", "#f2c14e", "#dde1ec"


def short(colour):
    return "", [solid("M-49 0C-60-30-54-56-34-62C-24-80 22-84 44-66C58-54 57-24 49 0L43-12Q44-30 35-40"
                      "C14-30-14-34-32-43Q-44-32-43-12Z", colour), shine("M-22-60Q4-73 28-62", 4, 0.25),
                crease("M-22-48Q6-54 34-50")]


def cropped(colour):
    return "", whole("M0-68C40-68 58-44 50-2L44-12Q44-30 36-41Q18-45 0-44", colour)


def peaked(colour):
    return "", [whole("M0-70C42-70 58-44 50-2L44-14Q46-40 28-46Q10-44 0-28", colour), shine("M-34-54Q-20-65-6-63")]


def fringe(colour):
    return [solid("M-52 8C-66-44-36-72 2-71C42-72 66-42 52 8C48-14 38-28 20-44C4-28-22-30-40-22Q-48-12-52 8Z", colour),
            shine("M-38-44Q-24-62 2-61", 5, 0.28), crease("M20-44Q22-58 14-69M-28-34Q-2-40 8-52")]


def bob(colour):
    return whole("M0-68C56-68 70-20 68 22C66 52 40 56 0 52", darker(colour, 0.12)), fringe(colour)


def flowing(colour):
    return [whole("M0-68C50-70 68-36 66-4C66 16 82 26 76 48C84 76 50 92 0 86", darker(colour, 0.12)),
            mirrored(crease("M58 10C56 30 72 40 62 66"))], fringe(colour)


def bun(colour):
    return [ball(0, -76, 25, colour, 21), crease("M-14-78Q0-92 14-78")], [
        whole("M0-68C44-70 64-40 51 4C46-22 18-26 0-46", colour), mirrored(crease("M6-58Q34-52 47-24"))]


def curls(colour):
    return fluff(arc(56, -118, 118, 9, y=-16), 24, colour), fluff(arc(50, -66, 66, 7, y=-4), 14, colour)


def moustache(colour):
    return mirrored(solid("M0 18C10 11 20 21 28 21Q34 21 37 15C38 34 10 35 0 25Z", colour))


def beard(colour):
    return [whole("M0 22C20 16 38 28 49 2C54 44 28 70 0 72", colour), mirrored(crease("M34 36Q30 50 20 58")),
            grin(32, 0.8), moustache(colour)]


def great_beard(colour):
    return [fluff(arc(40, 105, 255, 7, y=14) + [(-16, 62), (16, 62), (0, 72), (0, 42)], 16, colour), grin(32, 0.7),
            moustache(colour)]


def goatee(colour):
    return [whole("M0 46L13 44Q15 68 0 82", colour), moustache(colour)]


def fangs(_):
    return mirrored(path("M6 29L13 27L10 41Z", WHITE))


def head(skin, style, hair, outline, features, ears):
    behind, on_top = style(hair)
    return behind, [whole("M0 30L17 30L19 62Q12 76 0 78", darker(skin, 0.08)), glow(0, 54, 24, BLACK, 0.35, 14),
                    mirrored(ears), whole(outline, skin), blush(), glow(-1, 10, 8, WHITE, 0.4),
                    line("M-7 14Q0 21 7 14", mix(skin, "#5c1024", 0.45), 2.5), features, on_top]


def ear(skin):
    return [ball(51, 3, 9, skin, 12), crease("M52-2Q57 2 52 9")]


def man(skin, hair, style=short, whiskers=None, pointed_ears=False, **gaze):
    ears = solid("M46-8Q62-10 78-24Q74 14 46 16Z", skin) if pointed_ears else ear(skin)
    features = [eyes(size=0.92, **gaze), brows(darker(hair, 0.2), 5.5), grin(), whiskers and whiskers(hair)]
    return head(skin, style, hair, "M0-62C32-62 50-42 50-10C50 14 48 30 36 42Q22 55 0 55", features, ears)


def woman(skin, hair, style=flowing, lips="#d81f45", **gaze):
    features = [eyes(lashes=True, **gaze), brows(darker(hair, 0.3), 3), grin(28, 0.82, lips)]
    ears = [ear(skin), ball(52, 20, 5.5, GILT)]
    return head(skin, style, hair, "M0-62C32-62 49-42 49-10C49 26 26 53 0 53", features, ears)
