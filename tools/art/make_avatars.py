#!/usr/bin/python3
"""Draws the players' avatars: who each one is, what they wear and hold, and the disc behind them."""

from dataclasses import dataclass

from avatar import creatures as c, props as p, wardrobe as w
from avatar.paint import (AMBER, BROWN, COAL, CREAM, DENIM, GILT, LEAF, PINK, PURPLE, SCARLET, SNOW, STEEL, arc,
                          flower, patch)
from avatar.people import (BLOND, BRONZE, CHESTNUT, DEEP, FAIR, GINGER, GREY, JET, PEACH, TAN, beard, bob, bun, cropped,
                           curls, fangs, goatee, great_beard, man, moustache, peaked, woman)
from svg import WHITE, circle, darker, glow, lighter, place, radial, rays, save, shadow, sparkle, star, suit

SIZE = 256
RADIUS = SIZE / 2
FIRST_UNLOCKABLE = 100
FIRST_OF_EVENTS = 200

SKY, SEA, FELT, ROSE, PLUM, SUN, WINE = "#2f7be8", "#14a8a0", "#27a04a", "#e8487c", "#8445e0", "#f5a023", "#cf2b45"
OLIVE, MARINE, STRAW, VERDIGRIS = "#6b7a3a", "#24356e", "#f0cd7c", "#7fd6bb"


@dataclass(frozen=True)
class Character:
    head: tuple
    clothes: object
    worn: object = None
    held: object = None


BUILT_IN = [
    (SKY, Character(c.fox(), w.jacket(COAL, w.bow_tie(SCARLET)))),
    (ROSE, Character(woman(FAIR, JET, bob, iris="#2f9e55"), w.blouse(COAL))),
    (SEA, Character(man(TAN, JET), w.jacket(MARINE, w.tie(SCARLET)), w.fedora(COAL, SCARLET))),
    (PLUM, Character(c.cat(), w.jacket(WINE, w.bow_tie(GILT)))),
    (SUN, Character(woman(DEEP, JET, curls), w.blouse(PURPLE, GILT))),
    (FELT, Character(c.bear(), w.jacket(WINE, w.bow_tie(COAL)), w.visor("#35d07a"))),
    (WINE, Character(man(PEACH, CHESTNUT, whiskers=moustache), w.kerchief(DENIM, GILT), w.stetson("#c98d4e"))),
    (SKY, Character(c.owl(), w.jacket(LEAF, w.bow_tie(GILT)))),
    (PLUM, Character(woman(FAIR, GREY, bun, iris=SKY), w.blouse(SEA), w.glasses(WINE))),
    (ROSE, Character(c.panda(), w.jersey(SEA))),
    (SKY, Character(man(DEEP, JET, cropped, beard), w.jacket(SNOW, w.tie(PURPLE)), w.shades())),
    (SEA, Character(c.rabbit(lashes=True), w.blouse(ROSE))),
    (FELT, Character(woman(FAIR, GINGER, iris=SKY, wink=True), w.blouse(MARINE, GILT))),
    (PLUM, Character(c.frog(), w.jacket(AMBER, w.bow_tie(DENIM)))),
    (SUN, Character(man(BRONZE, GREY, whiskers=moustache), w.shirt(DENIM, w.suit_pin("s", SNOW)), w.glasses(COAL))),
    (WINE, Character(c.dog(), w.kerchief(MARINE, SEA))),
]

# In the order of the tasks that earn them.
UNLOCKABLE = [
    # Platinum medals
    ("#5f7fc0", Character(c.lion("#e9edf7", "#94a5c9"), w.robe(MARINE), w.crown(STEEL, SEA), p.medal("#e4eefc"))),
    # A new name
    (SEA, Character(c.raccoon(), w.striped(COAL), held=p.name_tag())),
    # Hands played
    (SKY, Character(c.octopus(), None, held=p.cards("Qd Kc Ah"))),
    # Deuces drawn
    (PLUM, Character(c.imp(), w.jacket(COAL, w.bow_tie(GILT)), held=p.cards("2s 2h"))),
    # Gifts
    (ROSE, Character(man(FAIR, GINGER, pointed_ears=True, iris=LEAF), w.shirt(LEAF), w.stocking_cap(LEAF, GILT),
                     p.gift(PURPLE))),
    # Goals
    (SUN, Character(woman(BRONZE, CHESTNUT, wink=True), w.kerchief(BROWN, LEAF), w.archer_cap(), p.target())),
    # Jackpots
    (FELT, Character(c.pig(), w.jacket(COAL, w.bow_tie(GILT)), [w.top_hat(COAL, GILT), w.monocle()], p.coins())),
    # Straight flushes
    (SEA, Character(c.tiger(), w.jacket(SNOW, w.tie(COAL)), w.shades(), p.cards("5s 6s 7s 8s 9s"))),
    # Fours of a kind
    (PLUM, Character(c.rabbit(wink=True), w.cape(COAL, SCARLET), held=p.cards("Ac Ad As Ah"))),
    # Full houses
    (SKY, Character(c.bear("#c98443"), w.overalls(SNOW, OLIVE), w.hard_hat(), p.house())),
    # Flushes
    (WINE, Character(woman(PEACH, JET), w.robe(SCARLET), w.crown(size=0.85), p.cards("3h 7h 9h Jh Qh"))),
    # Three royals
    (PLUM, Character(man(PEACH, GREY, whiskers=great_beard, iris=SKY), w.robe(WINE), w.crown(),
                     p.cards("Js Qs Ks As"))),
    # A flush with nothing held
    (FELT, Character(c.panda(), w.jacket(LEAF, w.bow_tie(GILT)), w.top_hat(LEAF, COAL), p.clover())),
    # Four deuces
    (SEA, Character(man(FAIR, CHESTNUT, wink=True), w.kerchief(PURPLE, SCARLET), w.jester_cap(),
                    p.cards("2c 2d 2s 2h"))),
    # Tournaments
    (PLUM, Character(man(TAN, CHESTNUT, cropped, moustache), w.jersey(STEEL, GILT), w.knight_helmet(), p.shield())),
    # A tournament royal
    (PLUM, Character(c.cat("#efe6ee", lashes=True), w.robe(DENIM), w.crown(size=0.72), p.trophy())),
    # The top 50
    (WINE, Character(c.wolf(), w.jersey(SNOW, GILT), w.laurel(), p.rosette(PURPLE, "50"))),
    # A stamp reward
    (SUN, Character(c.penguin(), w.jacket(DENIM, w.tie(SCARLET)), w.peaked_cap(DENIM, SCARLET), p.rubber_stamp())),
    # Cash bet
    (FELT, Character(c.dog("#a9a4b5", COAL), w.blouse(PURPLE, GILT), [w.shades(), w.fedora(SNOW, PURPLE)], p.chips())),
]

# Each live event's colour, then its avatars for a jackpot, a gift and games played.
EVENTS = [
    ("#e04a68",  # Weekend
     Character(c.lion(), w.beach_shirt(SEA), w.shades(), p.coins()),
     Character(woman(TAN, CHESTNUT), w.blouse(SEA), w.sun_hat(STRAW, SEA, flower(30, -56, 15, SNOW)),
               p.gift(AMBER, SNOW)),
     Character(c.frog(wink=True), w.beach_shirt(DENIM), held=p.cocktail())),
    ("#cf2338",  # Holiday
     Character(man(FAIR, SNOW, whiskers=great_beard, iris=SKY), w.robe(SCARLET), w.stocking_cap(SCARLET), p.coins()),
     Character(c.reindeer(), w.scarf(BROWN, LEAF), held=p.gift(LEAF)),
     Character(c.snowman(), w.scarf(SNOW, DENIM), w.top_hat(COAL, LEAF))),
    ("#43399c",  # New Year
     Character(man(BRONZE, JET, whiskers=moustache), w.jacket(COAL, w.bow_tie(GILT)), w.top_hat(GILT, COAL),
               p.champagne()),
     Character(c.cat("#f0b060", lashes=True), w.blouse(ROSE, GILT), w.party_hat(ROSE), p.gift(SEA)),
     Character(c.penguin(wink=True), w.jacket(COAL, w.bow_tie(SCARLET)), w.party_hat(SEA), p.clock())),
    ("#1f9440",  # Big Game
     Character(c.bear(), w.jersey(SCARLET), w.football_helmet(SCARLET), p.trophy()),
     Character(woman(PEACH, BLOND, iris=SKY), w.jersey(DENIM), w.hair_bow(DENIM), p.pompom()),
     Character(c.dog(), w.striped(COAL), w.cap(COAL), p.football())),
    ("#cf6a1a",  # Bracket
     Character(man(DEEP, JET, cropped), w.jersey(PURPLE, GILT), w.headband(PURPLE), p.trophy()),
     Character(c.owl("#8a8fa8"), w.jersey(WINE), w.cap(WINE), p.bracket()),
     Character(c.tiger(), w.jersey(DENIM), w.headband(DENIM), p.basketball())),
    ("#148f7c",  # Derby
     Character(c.horse(), w.top("#b0622e", [flower(x, y, 13, SCARLET) for x, y in arc(56, 110, 250, 7, y=48)]),
               held=p.rosette(DENIM, "1")),
     Character(woman(FAIR, CHESTNUT, bob), w.blouse(PINK), w.race_day_hat(), p.gift(PURPLE, PINK)),
     Character(man(TAN, CHESTNUT), w.striped(ROSE), w.cap(ROSE, GILT), p.horseshoe())),
    ("#dc2a7c",  # Cinco De Mayo
     Character(man(TAN, JET, whiskers=moustache), w.jacket(COAL, w.bow_tie(SCARLET)), w.sombrero(COAL, GILT),
               p.coins()),
     Character(woman(BRONZE, JET), w.blouse(SNOW, SEA), w.garland(GILT, SCARLET, SEA), p.gift(SEA)),
     Character(c.cactus(), w.kerchief(LEAF, SCARLET), w.sombrero(STRAW, SCARLET), p.maracas())),
    ("#c565ab",  # Mother's Day
     Character(woman(PEACH, CHESTNUT, iris=LEAF), w.blouse(PURPLE), w.crown(GILT, ROSE, 0.7), p.bouquet()),
     Character(c.rabbit("#e8c9a4", lashes=True), w.blouse(SEA), w.garland(PINK, SNOW), p.gift(ROSE, SNOW)),
     Character(c.bear("#c08a58", lashes=True), w.blouse(SKY), w.hair_bow(ROSE), p.heart())),
    ("#466299",  # Memorial Day
     Character(c.eagle(), w.uniform(MARINE), held=p.poppy()),
     Character(woman(DEEP, JET, bob), w.uniform(DENIM), w.side_cap(DENIM), p.bouquet(SCARLET, COAL)),
     Character(man(FAIR, GINGER, iris=SKY), w.kerchief(SNOW, MARINE), w.sailor_cap(), p.anchor())),
    ("#1f86a8",  # Father's Day
     Character(man(PEACH, CHESTNUT, whiskers=beard), w.shirt(WINE), w.crown(size=0.8), p.mug()),
     Character(c.bear("#7d5238"), w.jacket(OLIVE, w.tie(AMBER)), w.glasses(GILT, 23), p.gift(DENIM, AMBER)),
     Character(c.dog("#c9773a", "#4a2a1c"), w.overalls(GILT, OLIVE), w.fedora(OLIVE, AMBER, 62), p.fish())),
    ("#2d4be0",  # Independence Day
     Character(man(FAIR, SNOW, whiskers=goatee, iris=SKY), w.jacket(MARINE, w.bow_tie(SCARLET)), w.star_hat(),
               p.coins()),
     Character(woman(VERDIGRIS, "#3fa58c", bob, "#1f7a68", iris=SEA), w.scarf("#3fa58c", VERDIGRIS),
               w.liberty_crown(VERDIGRIS), p.torch()),
     Character(c.eagle(), w.striped(SCARLET), w.shades(SCARLET), p.rocket())),
    ("#5c6f87",  # Labor Day
     Character(man(BRONZE, JET, cropped, beard), w.jersey(AMBER, "#f4ff9a"), w.hard_hat(), p.hammer()),
     Character(woman(PEACH, GINGER, bun), w.overalls(SNOW), w.hair_bow(SCARLET), p.wrench()),
     Character(c.raccoon(), w.kerchief(SNOW, SCARLET), w.chef_hat(), p.burger())),
    ("#7028b0",  # Halloween
     Character(man("#dcdcf2", JET, peaked, fangs, True, iris=SCARLET), w.cape(COAL, SCARLET), held=p.bat()),
     Character(c.pumpkin(), w.scarf(COAL, LEAF), held=p.sweet()),
     Character(woman("#a4dc72", GINGER, lips=PURPLE, iris=PURPLE), w.blouse(COAL, AMBER), w.witch_hat(), p.cauldron())),
    ("#a8501a",  # Thanksgiving
     Character(c.turkey(), w.jacket(COAL, w.bow_tie(AMBER)), held=p.coins()),
     Character(c.fox(lashes=True), w.scarf(OLIVE, GILT), w.garland(SCARLET, GILT), p.pie()),
     Character(man(FAIR, BLOND, iris=SKY), w.top(COAL, w.collar(SNOW)), w.pilgrim_hat(), p.cards("Kd As"))),
    ("#bf2440",  # Flag Day
     Character(c.eagle(), w.jacket(DENIM, w.bow_tie(SCARLET)), w.star_hat(), p.flag()),
     Character(woman(TAN, GREY, bun), w.blouse(DENIM), [w.hair_bow(SNOW), w.glasses()], p.flag()),
     Character(c.dog("#f2e2c8", "#c9773a", wink=True), w.kerchief(SNOW, DENIM), w.cap(DENIM), p.flag())),
    ("#0f8fc4",  # Columbus Day
     Character(man(PEACH, CHESTNUT, whiskers=beard), w.uniform(WINE), w.tricorn(MARINE), p.ship()),
     Character(c.parrot(), w.kerchief(DENIM, GILT), held=p.gift(BROWN)),
     Character(c.cat("#e8a050"), w.striped(DENIM), w.sailor_cap(), p.compass())),
    ("#66772f",  # Veterans Day
     Character(man(DEEP, GREY, cropped, moustache), w.uniform(MARINE), w.peaked_cap(SNOW, MARINE), p.medal()),
     Character(woman(FAIR, BLOND, bob, iris=LEAF), w.scarf(BROWN, CREAM), w.flying_cap(), p.gift(DENIM, SCARLET)),
     Character(c.wolf(), w.uniform(OLIVE), w.beret(WINE), p.flag())),
]


def disc(colour):
    fill = radial(lighter(colour, 0.4), colour, darker(colour, 0.5), centre=(0.5, 0.4), radius=0.64)
    return circle(0, 0, RADIUS, fill)


def suits():
    return [place(suit("shcd"[i % 4], 0, -108, 17, WHITE, fill_opacity=0.16), rotate=turn)
            for i, turn in enumerate(range(-110, 111, 20))]


def radiance():
    return [rays(0, 0, RADIUS, WHITE, 0.7), sparkle(-94, -40, 13), sparkle(88, -62, 9), sparkle(-100, 34, 8)]


def stars():
    return [star(x, y, 4.5 + 3 * (i % 2), WHITE, fill_opacity=0.3) for i, (x, y) in enumerate(arc(110, -116, 116, 13))]


def portrait(character):
    behind, head = character.head
    # The head is drawn a little large, to stay readable in a leaderboard's row.
    enlarged = {"y": 3, "scale": 1.06}
    return [glow(0, -8, 104, WHITE, 0.3), place(behind, **enlarged), character.clothes,
            place(head, character.worn, **enlarged),
            character.held and place(shadow(0, 5, 40, 40), character.held, x=58, y=67, rotate=6)]


def silhouette():
    tone = "#9db4e4"
    return [w.top(tone), patch("M0-66C36-66 56-40 56-4C56 38 32 72 0 72", tone),
            suit("s", 0, 0, 58, MARINE, fill_opacity=0.45)]


def write(name, *drawing):
    save(f"src/platform/ui/art/avatars/{name}.svg", SIZE, SIZE, place(drawing, x=RADIUS, y=RADIUS))


def main():
    of_events = [(colour, character) for colour, *characters in EVENTS for character in characters]
    for first, backdrop, cast in ((0, suits, BUILT_IN), (FIRST_UNLOCKABLE, radiance, UNLOCKABLE),
                                  (FIRST_OF_EVENTS, stars, of_events)):
        for number, (colour, character) in enumerate(cast, first):
            write(number, disc(colour), backdrop(), portrait(character))
    write("placeholder", disc(MARINE), suits(), silhouette())


if __name__ == "__main__":
    main()
