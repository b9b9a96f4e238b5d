/*
 * Builds a live event's skin from its id: the picture names follow one path scheme and the colours
 * come from one table row. A single skin is cached in eventObject and rebuilt when another valid
 * id is asked for. The getters return a reference into that cache, so its content changes with
 * such a request, and a caller that must keep a skin needs a copy.
 */
#include "shop/events/EventData.h"

#include "backend/session/PlayFabHandler.h"

namespace {

// One row of the table below. Its index is the event's id, which also names the folder of its
// pictures.
struct LiveEvent {
    const char* name;
    // The colours of its pictures. White and the accent read well on the first three.
    QRgb deep, dark, mid, light, accent;
};

// By id.
constexpr LiveEvent EVENTS[EventData::SKIN_COUNT] = {
    {"", 0x071433, 0x123a8c, 0x2563d6, 0x8fc1ff, 0xffc933},
    {"Weekend", 0x2a0b45, 0x8a1c6b, 0xe04a68, 0xffb38a, 0xffd84a},
    {"Holiday", 0x2e050d, 0x8a0f22, 0xcf2338, 0xffb0b0, 0xffd966},
    {"New Year", 0x07071a, 0x1d1a4d, 0x43399c, 0xb9b0ff, 0xffd75e},
    {"Big Game", 0x04200f, 0x0e5a26, 0x1f9440, 0xa5f0a0, 0xffd23f},
    {"Bracket", 0x26100a, 0x7a3410, 0xcf6a1a, 0xffc98a, 0xffe27a},
    {"Derby", 0x03211f, 0x0a5750, 0x148f7c, 0x9af0d8, 0xffc2cf},
    {"Cinco De Mayo", 0x33062b, 0x96105e, 0xdc2a7c, 0xffa6cf, 0xffdf3d},
    {"Mother's Day", 0x351238, 0x83397f, 0xc565ab, 0xffd0ec, 0xfff0b3},
    {"Memorial Day", 0x0a1226, 0x22355e, 0x466299, 0xbcd0f2, 0xff9a94},
    {"Father's Day", 0x061e2b, 0x0f4c66, 0x1f86a8, 0xa3e3f5, 0xffb84d},
    {"Independence Day", 0x060c38, 0x14248f, 0x2d4be0, 0xaebcff, 0xffffff},
    {"Labor Day", 0x14181f, 0x343f4f, 0x5c6f87, 0xc8d6e8, 0xffc61a},
    {"Halloween", 0x12051f, 0x3d1268, 0x7028b0, 0xcf9cff, 0xff9a1f},
    {"Thanksgiving", 0x260e05, 0x66280c, 0xa8501a, 0xf5c07a, 0xffcf4d},
    {"Flag Day", 0x1c0a24, 0x7d1230, 0xbf2440, 0xffc2c9, 0xffffff},
    {"Columbus Day", 0x031a33, 0x07508a, 0x0f8fc4, 0xa8ecff, 0xffe0a0},
    {"Veterans Day", 0x12170a, 0x39451c, 0x66772f, 0xd5e09a, 0xffd45c},
};

// Guards each lookup in EVENTS: 0 to 17 pass, -1 and 18 do not.
bool HasSkin(int id)
{
    return id >= 0 && id < EventData::SKIN_COUNT;
}

void SetPictures(EventSkinAsset& skin)
{
    // For id 3, "tile" becomes "events/3/tile". The id is read from the skin, so it must be set
    // before this function runs.
    const auto art = [&](const char* name) { return QString("events/%1/%2").arg(skin.eventID).arg(name); };

    // Several fields share one picture, so a new event needs one file per name used here, not one
    // per field.
    skin.specialPackOverlay = skin.historyBackground = skin.saleShopBackground = art("backdrop");
    skin.module1 = skin.shopModuleBackground = art("tile");
    skin.module2 = skin.historyModuleBack = skin.shopModuleBackgroundSlice = art("tileBack");
    skin.setCreditBackground = art("strip");
    skin.headline1 = art("headlineEvent");
    skin.headline2 = art("headlineJackpot");
    skin.historyHeadline = art("headlineWinners");
    skin.specialPackHeadline = skin.shopModuleHeadline = art("headlineOffer");
    skin.specialPacksHeadline = skin.multi_headline = skin.specialPackMultiHeadline = art("headlineOffers");
    skin.saleButtonHeadline = art("headlineSale");
    skin.saleShopHeadline = art("headlineDouble");
    skin.kings = QStringList{art("king")};
    skin.saleIcon = art("saleIcon");
    skin.bubble = art("bubble");
    skin.purchaseButton = art("button");
    skin.timerBackground = art("timer");

    // The icons keep to the edges, clear of the texts.
    skin.moduleIcons = SkinIcon::Placed({{art("icon0"), {0.5, 0.325}, 0, 0.46},
                                         {art("icon1"), {0.22, 0.335}, -14, 0.34},
                                         {art("icon2"), {0.78, 0.335}, 14, 0.34}});
    skin.specialPackIcons = SkinIcon::Placed({{art("icon0"), {0.95, 0.88}, 12, 0.95},
                                              {art("icon1"), {0.01, 0.02}, -16, 0.7},
                                              {art("icon2"), {0.96, 0.42}, 18, 0.6}});
    skin.shopModuleIcons = SkinIcon::Placed({{art("icon0"), {0.14, 0.38}, -14, 0.44},
                                             {art("icon1"), {0.86, 0.4}, 16, 0.38},
                                             {art("icon2"), {0.9, 0.25}, 8, 0.28}});
    skin.historyIcon = skin.specialPackMultiIcon = {art("icon0"), {0.04, 0.05}, -14, 0.8};
}

void SetColours(EventSkinAsset& skin, const LiveEvent& event)
{
    // The table's values carry no alpha byte. QColor ignores the alpha of a QRgb and makes the
    // colour opaque.
    skin.color1_1 = skin.saleTimerColor = event.deep;
    skin.color1_2 = skin.color1_3 = skin.color2_2 = skin.entryColor = skin.saleBackgroundColor = event.dark;
    skin.color1_4 = skin.color3_2 = event.mid;
    skin.color1_5 = skin.sunburstColor = skin.bonusGlowColor = skin.resetInfoTextColor = event.light;
    skin.color2_1 = skin.color3_1 = skin.timerTextColor = event.accent;
    skin.jackpotAmountColor = skin.moduleInfo2TextColor2 = event.accent;
    skin.moduleInfo1TextColor = skin.moduleInfo2TextColor1 = Qt::white;
}

EventSkinAsset LoadSkin(int id)
{
    // The id indexes EVENTS directly, so callers pass only one that HasSkin accepts, or 0.
    EventSkinAsset skin;
    skin.eventID = id;
    SetPictures(skin);
    SetColours(skin, EVENTS[id]);
    return skin;
}

} // namespace

const EventSkinAsset& EventData::CurrentEventObjects()
{
    return GetEventObject(PlayFabHandler::eventID);
}

const EventSkinAsset& EventData::GetEventObject(int id)
{
    // Asking for 5, 5 and -1 in turn loads skin 5 once and returns it three times. If -1 comes
    // first, skin 0 is loaded, and it stays until a valid other id is asked for.
    if (HasSkin(id)) {
        if (!eventObject || eventObject->eventID != id)
            eventObject = LoadSkin(id);
    } else if (!eventObject) {
        Log::Info("LOAD DEFAULT EVENT");
        eventObject = LoadSkin(0);
    }
    return *eventObject;
}

QString EventData::GetEventName(int id)
{
    // The range is tested before the lookup, so 13 gives "Halloween" and -1 never reaches the
    // table.
    return HasSkin(id) ? EVENTS[id].name : "";
}
