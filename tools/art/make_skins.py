#!/usr/bin/python3
"""Draws the default skin and one for each live event: the same set of pictures in each folder."""

from typing import NamedTuple

import host
import skin_motifs as motif
import skin_scenery as scenery
from props import caption, crown, edge, faceted_star, fan, gift, polished, ribbon, rosette, savings, sheen, trophy
from svg import (BLACK, BLUE, GOLD, GREEN, RED, SILVER, WHITE, darker, glow, lettering_width, lighter, linear, mix,
                 outline, path, place, radial, rays, rect, save, sparkle)


class Skin(NamedTuple):
    name: str
    deep: str
    dark: str
    mid: str
    light: str
    accent: str
    motifs: tuple
    setting: tuple

    @property
    def cloth(self):
        return mix(self.mid, self.light, 0.5), self.mid, self.dark

    @property
    def metal(self):
        if self.accent == WHITE:
            return SILVER
        return lighter(self.accent, 0.75), self.accent, mix(self.accent, "#a85400", 0.55)


FLAGS = scenery.bunting(scenery.STARS_AND_STRIPES)

# In the order of the events' ids.
SKINS = (
    Skin("", "#071433", "#123a8c", "#2563d6", "#8fc1ff", "#ffc933",
         (crown(), savings(), fan("Ac Ah As")), (scenery.SUIT_SIGNS,)),
    Skin("WEEKEND", "#2a0b45", "#8a1c6b", "#e04a68", "#ffb38a", "#ffd84a",
         (motif.sun(), motif.cocktail(), motif.beach_ball()), (scenery.sea, scenery.fairy_lights)),
    Skin("HOLIDAY", "#2e050d", "#8a0f22", "#cf2338", "#ffb0b0", "#ffd966",
         (motif.fir(), motif.bauble(), gift(GREEN)), (scenery.SNOWFALL, scenery.forest, scenery.fairy_lights)),
    Skin("NEW YEAR", "#07071a", "#1d1a4d", "#43399c", "#b9b0ff", "#ffd75e",
         (motif.toast(), motif.firework(), motif.party_hat()), (scenery.fireworks, scenery.skyline)),
    Skin("BIG GAME", "#04200f", "#0e5a26", "#1f9440", "#a5f0a0", "#ffd23f",
         (motif.football(), motif.helmet(), trophy(SILVER)), (scenery.arena,)),
    Skin("BRACKET", "#26100a", "#7a3410", "#cf6a1a", "#ffc98a", "#ffe27a",
         (motif.basketball(), motif.hoop(), trophy()), (scenery.STARS, scenery.arena)),
    Skin("DERBY", "#03211f", "#0a5750", "#148f7c", "#9af0d8", "#ffc2cf",
         (motif.horseshoe(), motif.rose(), motif.top_hat()), (scenery.racecourse, scenery.bunting((RED[1], WHITE)))),
    Skin("CINCO DE MAYO", "#33062b", "#96105e", "#dc2a7c", "#ffa6cf", "#ffdf3d",
         (motif.sombrero(), motif.maracas(), motif.cactus()), (scenery.hills, scenery.bunting(scenery.FIESTA))),
    Skin("MOTHER’S DAY", "#351238", "#83397f", "#c565ab", "#ffd0ec", "#fff0b3",
         (motif.tulips(), motif.keepsake_heart(), gift(motif.PINK)), (scenery.HEARTS, scenery.hills)),
    Skin("MEMORIAL DAY", "#0a1226", "#22355e", "#466299", "#bcd0f2", "#ff9a94",
         (motif.poppy(), motif.flag(), motif.wreath()), (scenery.STARS, scenery.hills)),
    Skin("FATHER’S DAY", "#061e2b", "#0f4c66", "#1f86a8", "#a3e3f5", "#ffb84d",
         (motif.necktie(), motif.moustache(), motif.mug()), (scenery.SUIT_SIGNS, scenery.forest)),
    Skin("INDEPENDENCE DAY", "#060c38", "#14248f", "#2d4be0", "#aebcff", WHITE,
         (motif.parade_hat(), motif.rocket(), motif.firework(RED, SILVER)), (scenery.fireworks, scenery.stripes)),
    Skin("LABOR DAY", "#14181f", "#343f4f", "#5c6f87", "#c8d6e8", "#ffc61a",
         (motif.hard_hat(), motif.tools(), motif.cog()), (scenery.skyline, FLAGS)),
    Skin("HALLOWEEN", "#12051f", "#3d1268", "#7028b0", "#cf9cff", "#ff9a1f",
         (motif.lantern(), motif.ghost(), motif.bat()), (scenery.BATS, scenery.forest)),
    Skin("THANKSGIVING", "#260e05", "#66280c", "#a8501a", "#f5c07a", "#ffcf4d",
         (motif.turkey(), motif.pumpkin(), motif.maple_leaf()), (scenery.LEAVES, scenery.hills)),
    Skin("FLAG DAY", "#1c0a24", "#7d1230", "#bf2440", "#ffc2c9", WHITE,
         (motif.flag(), motif.cockade(), faceted_star(BLUE)), (scenery.STARS, scenery.stripes, FLAGS)),
    Skin("COLUMBUS DAY", "#031a33", "#07508a", "#0f8fc4", "#a8ecff", "#ffe0a0",
         (motif.ship(), motif.compass(), motif.anchor()), (scenery.sea,)),
    Skin("VETERANS DAY", "#12170a", "#39451c", "#66772f", "#d5e09a", "#ffd45c",
         (motif.service_medal(), motif.dog_tags(), motif.flag()), (scenery.STARS, scenery.stripes)),
)


def backdrop(skin, width, height):
    return [rect(0, 0, width, height, radial(skin.mid, skin.dark, skin.deep, centre=(0.5, 0.42), radius=0.8)),
            rays(width / 2, height * 0.42, max(width, height) * 0.55, skin.light, 0.16, 20),
            [layer(skin, width, height) for layer in skin.setting]]


def plain_tile(skin, width, height):
    return [rect(0, 0, width, height, linear(skin.dark, skin.deep)), glow(width / 2, 0, width * 0.8, skin.mid, 0.6)]


def pill(skin, width, height, fill, gloss):
    shape = (4, 4, width - 8, height - 8)
    corner = min(28, height / 2 - 4)
    return [rect(*shape, fill, corner, **edge(skin.metal, 7)),
            rect(*shape, "none", corner, **outline(linear(*skin.metal), 4)),
            rect(14, 9, width - 28, height * 0.38, sheen(gloss), corner * 0.65)]


def bubble(skin):
    shape = "M56 6H504Q554 6 554 56V196Q554 246 504 246H150Q110 284 44 292Q80 272 84 246H56Q6 246 6 196V56Q6 6 56 6Z"
    return [place(path(shape, BLACK, opacity=0.3), y=6),
            path(shape, linear(WHITE, "#fff0d2"), **outline(polished(skin.metal), 7))]


def headline(skin, text, baseline=94, height=68):
    height = min(height, 1.2 * height * 680 / lettering_width(text, height))
    return caption(text, baseline, height, 680, skin.metal, skin.deep, x=360)


def titled_headline(skin, default_title, word):
    """The event's name on a ribbon, over one large word."""
    title = caption(skin.name or default_title, 12, 42, 500, (WHITE, WHITE), darker(skin.dark))
    return [place(ribbon(660, 104, skin.cloth if skin.name else RED), title, x=360, y=54),
            headline(skin, word, 210, 108), sparkle(360 + lettering_width(word, 108) / 2 - 14, 108, 26)]


def pictures(skin):
    """name: (width, height, drawing)"""
    return {
        "backdrop": (1600, 900, backdrop(skin, 1600, 900)),
        "tile": (420, 640, backdrop(skin, 420, 640)),
        "tileBack": (420, 640, plain_tile(skin, 420, 640)),
        "strip": (640, 110, pill(skin, 640, 110, linear(skin.dark, skin.deep), 0.18)),
        "timer": (320, 64, pill(skin, 320, 64, skin.deep, 0.12)),
        "button": (360, 100, pill(skin, 360, 100, linear(*GREEN), 0.5)),
        "bubble": (560, 300, bubble(skin)),
        "headlineEvent": (720, 130, headline(skin, skin.name or "PROGRESSIVE")),
        "headlineJackpot": (720, 130, headline(skin, "RUDO VIDADER")),
        "headlineWinners": (720, 130, headline(skin, "LATEST WINNERS")),
        "headlineDouble": (720, 130, headline(skin, "DOUBLE COINS")),
        "headlineOffer": (720, 240, titled_headline(skin, "SPECIAL", "OFFER")),
        "headlineOffers": (720, 240, titled_headline(skin, "SPECIAL", "OFFERS")),
        "headlineSale": (720, 240, titled_headline(skin, "COIN", "SALE")),
        "saleIcon": (200, 200, place(rosette("2X", skin.cloth if skin.name else RED, GOLD), x=100, y=100)),
        "king": (host.WIDTH, host.HEIGHT, host.king("presenting", skin.cloth if skin.name else RED)),
        **{f"icon{i}": (240, 240, place(drawing, x=120, y=120, scale=1.12)) for i, drawing in enumerate(skin.motifs)},
    }


def main():
    for event, skin in enumerate(SKINS):
        for name, picture in pictures(skin).items():
            save(f"src/shop/events/art/{event}/{name}.svg", *picture)


if __name__ == "__main__":
    main()
