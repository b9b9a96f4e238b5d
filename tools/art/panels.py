"""The gold-framed panel behind a lobby tile, and the gilded lettering of titles."""

from svg import (GOLD, GOLD_EDGE, WHITE, closed, darker, glow, lettering, linear, outline, path, polar, radial,
                 rect)

CORNER = 26
INSET = 8


def _sunburst(width, height, cx, cy):
    """Rays cut off at the frame, which has to be done by hand where there are no clip paths."""
    def at_frame(degrees):
        dx, dy = polar(1, degrees)
        reach = min(((size - INSET if step > 0 else INSET) - start) / step
                    for size, start, step in ((width, cx, dx), (height, cy, dy)) if abs(step) > 1e-6)
        return cx + dx * reach, cy + dy * reach

    wedges = "".join(closed([(cx, cy), *(at_frame(angle + part) for part in (-4.5, 0, 4.5))])
                     for angle in range(0, 360, 18))
    return path(wedges, radial((0, WHITE, 0.34), (1, WHITE, 0), centre=(cx, cy), radius=max(width, height) * 0.62,
                               absolute=True))


def panel(width, height, colours, focus_y):
    """The ground, brightest at the height `focus_y`; frame() goes over whatever is put on it."""
    light = radial(*colours, darker(colours[2]), centre=(width / 2, focus_y), radius=max(width, height) * 0.85,
                   absolute=True)
    return [rect(3, 3, width - 6, height - 6, light, CORNER - 3), _sunburst(width, height, width / 2, focus_y),
            glow(width / 2, focus_y, width * 0.45, WHITE, 0.25, min(focus_y, width * 0.45))]


def frame(width, height):
    metal = linear(GOLD[0], GOLD[1], GOLD[2], GOLD[1], start=(0, 0), end=(width * 0.3, height), absolute=True)
    return [rect(4, 4, width - 8, height - 8, "none", CORNER - 4, **outline(GOLD_EDGE, 8)),
            rect(4, 4, width - 8, height - 8, "none", CORNER - 4, **outline(metal, 5)),
            rect(9, 9, width - 18, height - 18, "none", CORNER - 9, stroke_opacity=0.25, **outline(WHITE, 1.5))]


def gilded(text, x, y, height, edge, **layout):
    """Raised gold capitals on a dark edge; `layout` is passed on to lettering()."""
    depth = height * 0.07
    face = linear((0, "#fffbe0"), (0.46, "#ffd84f"), (0.54, "#f5b01e"), (0.8, GOLD[1]), (1, GOLD[0]))
    return [lettering(text, x, y + depth * 0.6, height, edge, edge=edge, edge_width=height * 0.14, **layout),
            lettering(text, x, y + depth, height, GOLD_EDGE, edge="#a35c08", edge_width=height * 0.02, **layout),
            lettering(text, x, y, height, face, edge=GOLD[0], edge_width=height * 0.012, **layout)]
