/*
 * Maps an avatar's number to its picture and to the two colours of its disc. The number is first
 * clamped into its range, so the table lookups that follow stay within bounds, and the picture's
 * name is built from the clamped number.
 */
#include "progression/avatars/AvatarSpritesAsset.h"

#include "backend/identity/AvatarIds.h"

#include <algorithm>
#include <array>

namespace {

using namespace AvatarSpritesAsset;

// The colours of the disc behind an avatar.
struct Disc {
    // No alpha is given; QColor ignores it when made from a QRgb and is opaque.
    QRgb base;
    QRgb highlight;
};

constexpr Disc STEEL{0x3e537d, 0x8fa5d3};
constexpr Disc TEAL{0x0d6d68, 0x5ac2bc};
constexpr Disc BLUE{0x1f5097, 0x6da3ef};
constexpr Disc VIOLET{0x562d92, 0xa97de9};
constexpr Disc ROSE{0x972f51, 0xef7fa3};
constexpr Disc AMBER{0x9f6817, 0xf8bc65};
constexpr Disc GREEN{0x196830, 0x68bc80};
constexpr Disc RED{0x871c2d, 0xdd6b7d};

// Indexed by the number less IdOffset. The length sets the range: 19 entries serve 100 to 118, so
// 150 becomes 118. New entries go at the end, or existing avatars change colour.
constexpr std::array UNLOCKABLE_DISCS{STEEL, TEAL,   BLUE,  VIOLET, ROSE,   AMBER,  GREEN, TEAL,  VIOLET, BLUE,
                                      RED,   VIOLET, GREEN, TEAL,   VIOLET, VIOLET, RED,   AMBER, GREEN};

// The avatars of one event share theirs.
constexpr Disc EVENT_DISCS[EVENT_COUNT]{
    {0x923044, 0xe98095}, {0x871724, 0xdd6574}, {0x2c2565, 0x7b74ba}, {0x14602a, 0x62b479}, {0x874511, 0xdd975f},
    {0x0d5d51, 0x5ab1a3}, {0x8f1b51, 0xe66aa3}, {0x80426f, 0xd693c4}, {0x2e4063, 0x7e91b8}, {0x14576d, 0x62aac2},
    {0x1d3192, 0x6c81e9}, {0x3c4858, 0x8d9aab}, {0x491a72, 0x9b68c8}, {0x6d3411, 0xc2845f}, {0x7c172a, 0xd26679},
    {0x0a5d7f, 0x57b1d6}, {0x424d1f, 0x94a06d},
};

int Nearest(int id, int first, int count)
{
    // `count` must be at least 1, as std::clamp needs its bounds in order.
    return std::clamp(id, first, first + count - 1);
}

QString PictureName(int id)
{
    return "ui/avatars/" + QString::number(id);
}

} // namespace

QString AvatarSpritesAsset::GetAvatarSpriteForID(int id)
{
    return id < IdOffset ? PictureName(Nearest(id, 0, AvatarIds::BUILT_IN_COUNT)) : GetUnlockableAvatarForID(id).avatar;
}

UnlockableAvatar AvatarSpritesAsset::GetUnlockableAvatarForID(int id)
{
    const bool ofEvent = id >= IdOffsetEvent;
    id = ofEvent ? Nearest(id, IdOffsetEvent, EVENT_COUNT * AVATARS_PER_EVENT)
                 : Nearest(id, IdOffset, UNLOCKABLE_DISCS.size());
    // Event avatar 205 gives (205 - 200) / 3 = 1, the second event's disc; 300 is first clamped to
    // 250 and gives 16, the last.
    const Disc disc = ofEvent ? EVENT_DISCS[(id - IdOffsetEvent) / AVATARS_PER_EVENT] : UNLOCKABLE_DISCS[id - IdOffset];
    return {PictureName(id), disc.base, disc.highlight};
}

bool AvatarSpritesAsset::InvalidAwsAvatar(const QString& avatar)
{
    return avatar.isEmpty() || avatar == "null" || avatar == "undefined";
}
