"""Small riches that the host holds and the lobby's pictures scatter about."""

from heads import ball, symmetric
from svg import GOLD, GOLD_EDGE, RED, WHITE, circle, group, line, linear, mirrored, outline, path, place, reuse, suit


def coin(x, y, radius, rotate=0, tilt=1):
    """A gold coin; a `tilt` below 1 leans it away from the viewer."""
    drawing = reuse(circle(0, 7, 50, GOLD[2], **outline(GOLD_EDGE, 4)),
                    circle(0, 0, 50, linear(*GOLD), **outline(GOLD_EDGE, 4)),
                    circle(0, 0, 37, linear(GOLD[2], GOLD[1]), **outline(GOLD[0], 3)),
                    suit("s", 0, -1, 46, GOLD[0]))
    return place(group(drawing, transform=f"scale(1 {tilt})"), x=x, y=y, scale=radius / 50, rotate=rotate)


def coin_heap():
    """A mound 300 wide and 120 high that stands on the origin."""
    coins = []
    for row, count in enumerate((1, 3, 5, 7)):
        for i in range(count):
            x = i - (count - 1) / 2
            lean = x * 9 + (i + row) % 3 * 14 - 14
            coins.append(coin(x * 40, row * 26 - 92 + abs(x) * 2, 30, lean, 0.62 + i % 3 * 0.14))
    return coins


def cup():
    """A trophy 260 high that stands on the origin."""
    metal = linear((0, GOLD[2]), (0.28, GOLD[0]), (0.55, GOLD[1]), (1, GOLD[2]), end=(1, 0))
    handle = "M-66-226C-132-240-122-156-48-142"
    edge = outline(GOLD_EDGE, 4)
    return [mirrored(line(handle, GOLD_EDGE, 20), line(handle, GOLD[1], 12)),
            path(symmetric("M0-250L-76-250C-78-170-56-124-14-110L-12-62Q-20-38-52-30L-52-12L0-12"), metal, **edge),
            path(symmetric("M0-264L-82-264Q-90-254-82-244L0-244"), metal, **edge),
            path(symmetric("M0-22L-62-22L-68 4L0 4"), metal, **edge), ball(0, -92, 19, GOLD),
            suit("s", 0, -186, 66, linear(*RED), **edge), line("M-58-230Q-56-176-38-148", WHITE, 6, opacity=0.7)]
