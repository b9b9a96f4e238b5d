"""One-colour signs on a 96 x 96 grid, each a stroked outline, a filled shape, or both."""

from svg import closed, line, path, polar


def _disc(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def _box(x, y, width, height, r=4):
    across, down = width - 2 * r, height - 2 * r
    return (f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}"
            f"h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}Z")


def _star(x, y, r):
    return closed(polar(r / 2 if i % 2 else r, i * 36, x, y) for i in range(10))


def _gear():
    tooth = ((31, -15), (42, -9), (42, 9), (31, 15))
    return closed(polar(r, i * 45 + turn, 48, 48) for i in range(8) for r, turn in tooth) + _disc(48, 48, 14)


def _wheel():
    slices = (closed([(48, 52), *(polar(30, i * 90 + turn, 48, 52) for turn in (22, 37, 52, 67))])
              for i in range(4))
    return "".join(slices) + "M37 3H59L48 28Z"


def _speed(level):
    """As many arrowheads as the speed."""
    step = min(34, 88 // level)
    left = 50 - step * level // 2
    return "", "".join(f"M{left + i * step} 24l{step} 24l{-step} 24Z" for i in range(level))


_RING = _disc(48, 48, 37)
_LOCK = _box(18, 42, 60, 46, 9) + "M44 66a8 8 0 1 1 8 0v11h-8Z"
_CLOUD = "M27 76C2 76 1 44 24 41C27 14 65 12 70 39C96 40 96 76 71 76Z"
_DOOR = "M42 14H22Q16 14 16 20V76Q16 82 22 82H42"

# name: (outline, filled shape[, outline width])
GLYPHS = {
    "close": ("M24 24L72 72M72 24L24 72", "", 15),
    "back": ("M44 20L16 48L44 76M18 48H80", "", 13),
    "menu": ("M18 25H78M18 48H78M18 71H78", "", 12),
    "plus": ("M48 18V78M18 48H78", "", 16),
    "minus": ("M18 48H78", "", 16),
    "info": ("", _disc(48, 48, 42) + _disc(48, 28, 7) + _box(42, 41, 12, 33)),
    "help": ("M31 31C31 9 66 9 66 31C66 46 48 44 48 59", _disc(48, 80, 8), 13),
    "check": ("M17 51L39 72L79 26", "", 16),
    "lock": ("M31 44V30a17 17 0 0 1 34 0V44", _LOCK),
    "unlock": ("M31 44V26C31 6 61 4 65 23", _LOCK),
    "play": ("M30 20L76 48L30 76Z", "M30 20L76 48L30 76Z"),
    "play-video": ("", _box(6, 17, 84, 62, 14) + "M38 31L67 48L38 65Z"),
    "edit": ("", "M12 84L17 61L55 23L73 41L35 79ZM60 18L67 11Q71 7 75 11L85 21Q89 25 85 29L78 36Z"),
    "copy": ("M16 62V20Q16 12 24 12H58", _box(30, 26, 52, 62, 9), 8),
    "share": ("M70 22L25 48L70 74", _disc(70, 22, 14) + _disc(25, 48, 14) + _disc(70, 74, 14), 7),
    "clock": (_RING + "M48 28V50L62 59", ""),
    "reroll": ("M17 41A32 32 0 0 1 72 27M79 55A32 32 0 0 1 24 69", "M86 12V43H55ZM10 84V53H41Z", 10),
    "arrow-left": ("M61 17L30 48L61 79", "", 15),
    "arrow-right": ("M35 17L66 48L35 79", "", 15),
    "arrow-up": ("M17 62L48 31L79 62", "", 15),
    "arrow-down": ("M17 34L48 65L79 34", "", 15),
    "settings": ("", _gear()),
    "statistics": ("", _box(11, 52, 20, 33) + _box(38, 12, 20, 73) + _box(65, 34, 20, 51)),
    "goals": (_RING + _disc(48, 48, 21), _disc(48, 48, 9), 8),
    "shop": ("M8 15H20L32 65H76", "M22 25H89L80 55H29Z" + _disc(37, 81, 8) + _disc(71, 81, 8), 8),
    "wheel": (_disc(48, 52, 38), _wheel(), 6),
    "vip": ("", "M16 68L8 28L31 45L48 15L65 45L88 28L80 68Z" + _box(16, 73, 64, 11)),
    "mail": (_box(11, 21, 74, 54, 8) + "M14 26L48 53L82 26", "", 8),
    "friends": ("", _disc(35, 31, 16) + "M5 82C5 42 65 42 65 82Z" + _disc(69, 35, 12)
                + "M72 82Q72 64 61 54C78 48 92 60 92 82Z"),
    "profile": ("", _disc(48, 29, 19) + "M13 86C13 42 83 42 83 86Z"),
    "offline": ("M9 37Q48 4 87 37M24 54Q48 34 72 54M18 12L80 84", _disc(46, 74, 9)),
    "warning": ("", "M41 12Q48 2 55 12L91 75Q95 86 84 86H12Q1 86 5 75Z" + _box(43, 31, 10, 29)
                + _disc(48, 72, 6)),
    "trainer": ("M86 38V66", "M48 14L94 36L48 58L2 36ZM22 52L48 65L74 52V71Q48 92 22 71Z", 5),
    "star": (_star(48, 52, 40), _star(48, 52, 40), 6),
    "gift": ("M48 29C38 2 14 20 34 29H62C82 20 58 2 48 29",
             "M10 32H44V49H10ZM52 32H86V49H52ZM16 54H44V88H16ZM52 54H80V88H52Z", 6),
    "no-ads": (_disc(48, 48, 41) + "M24 61L34 35L44 61M28 55H40M54 35V61C79 63 79 33 54 35"
               "M19 77L77 19", "", 6),
    "debug": ("M30 42L14 32M28 57H10M30 70L15 82M66 42L82 32M68 57H86M66 70L81 82",
              "M33 29a15 17 0 0 1 30 0ZM27 35H45V87Q27 84 27 62ZM69 35H51V87Q69 84 69 62Z", 7),
    "trophy": ("M27 21H11Q11 45 33 48M69 21H85Q85 45 63 48",
               "M25 10H71V34Q71 56 54 61V73H62Q69 73 69 86H27Q27 73 34 73H42V61Q25 56 25 34Z", 7),
    "cards": ("M24 22L9 27L23 78", _box(33, 10, 54, 76, 8) + "M60 28L75 48L60 68L45 48Z", 7),
    "calendar": (_box(14, 19, 68, 64, 8) + "M31 10V24M65 10V24M15 38H81M35 60L45 69L62 51", "", 8),
    "trash": ("M16 24H80M38 22V12H58V22", "M22 34H74L69 88H27Z" + _box(36, 44, 8, 34) + _box(52, 44, 8, 34), 8),
    "search": (_disc(41, 41, 26) + "M61 61L82 82", "", 11),
    "cloud": ("", _CLOUD + "M48 35L33 53H43V68H53V53H63Z"),
    "sound": ("M62 35Q71 48 62 61M74 22Q95 48 74 74", "M7 35H25L49 14V82L25 61H7Z", 8),
    "music": ("M36 72V22L78 13V64M36 31L78 22", _disc(26, 73, 14) + _disc(68, 65, 14), 8),
    "haptics": ("M16 28L8 38L16 48L8 58L16 68M80 28L88 38L80 48L88 58L80 68",
                _box(26, 8, 44, 80, 9) + _box(33, 18, 30, 54, 2), 6),
    "notifications": ("", "M48 7Q54 7 54 14C82 22 66 52 85 67V73H11V67C30 52 14 22 42 14Q42 7 48 7Z"
                          "M37 79H59a11 11 0 0 1-22 0Z"),
    "goal-completion": ("M83 46A36 36 0 1 1 60 15M33 44L48 59L84 19", "", 10),
    "jackpot": ("", "M25 15H71L90 36H6ZM7 42H29L43 82ZM35 42H61L48 86ZM67 42H89L53 82Z"),
    "winners": ("M29 60L35 82M80 30L88 25M82 45H91M80 60L88 65", "M15 33H34L70 12V78L34 57H15Q0 45 15 33Z", 8),
    **{f"speed{level}": _speed(level) for level in range(1, 5)},
    "privacy": ("", "M48 6Q64 18 83 18C86 56 74 78 48 91C22 78 10 56 13 18Q32 18 48 6Z"
                    "M43 49a10 10 0 1 1 10 0l3 18h-16Z"),
    "feedback": ("", "M20 13H76Q90 13 90 27V56Q90 70 76 70H46L24 88V70H20Q6 70 6 56V27Q6 13 20 13Z"
                 + "".join(_disc(x, 42, 6) for x in (28, 48, 68))),
    "login": (_DOOR + "M86 48H38M55 30L37 48L55 66", ""),
    "logout": (_DOOR + "M38 48H84M67 30L85 48L67 66", ""),
    "restore": ("M22 29A33 33 0 1 1 18 61M50 33V50L61 57", "M8 14V44H38Z"),
    "link": ("M40 18H22Q14 18 14 26V74Q14 82 22 82H70Q78 82 78 74V56M44 52L82 14M59 13H83V37", ""),
}


def glyph(name, fill):
    """The sign, from (0, 0) to (96, 96)."""
    stroked, filled, *width = GLYPHS[name]
    return [line(stroked, fill, width[0] if width else 9) if stroked else "",
            path(filled, fill, fill_rule="evenodd") if filled else ""]
