#include "server/site/Packs.h"

#include "server/api/Refusal.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace server {
namespace {

// The game has an attribution token for each of these offer ids, but for one.
constexpr int LAST_OFFER_ID = 64;
constexpr int UNTRACKED_OFFER_ID = 43;

// The game pays fixed amounts for these two, which only these bonuses describe truly.
const QMap<QString, int> FIXED_BONUSES{{"liveops_49_99", 300}, {"liveops_99_99", 650}};

[[noreturn]] void Refuse(const QString& pack, const QString& reason)
{
    throw Refusal{INVALID_PARAMS, QString("The pack \"%1\" %2.").arg(pack, reason)};
}

void RequireSold(const QString& pack)
{
    if (!StoreSells(pack.section(';', 0, 0)))
        Refuse(pack, "is not sold. The prices are 0.99 to 99.99 in steps of 1, then up to 399.99 in steps of 50");
}

int CheckedOfferId(const QString& pack)
{
    static const QRegularExpression shape(R"(^(\w+);(\d{1,4});(\d{1,2})(;[1-9]\d{0,3})?\z)");
    const QRegularExpressionMatch fields = shape.match(pack);
    if (!fields.hasMatch())
        Refuse(pack, "is not like liveops_19_99;150;7 or liveops_19_99;150;7;48");
    RequireSold(pack);

    const int bonus = fields.captured(2).toInt();
    if (const int fixed = FIXED_BONUSES.value(fields.captured(1), bonus); bonus != fixed)
        Refuse(pack, QString("always pays a bonus of %1").arg(fixed));

    const int id = fields.captured(3).toInt();
    if (id > LAST_OFFER_ID || id == UNTRACKED_OFFER_ID)
        Refuse(pack, QString("needs an id from 0 to %1, other than %2").arg(LAST_OFFER_ID).arg(UNTRACKED_OFFER_ID));
    return id;
}

} // namespace

bool StoreSells(const QString& product)
{
    static const QRegularExpression sold(R"(^liveops_([1-9]?\d|[1-3][49]9)_99\z)");
    return sold.match(product).hasMatch();
}

void CheckPackSequence(const QString& packs)
{
    // The game names its place in the sequence by the id alone.
    QSet<int> ids;
    for (const QString& pack : packs.split(' ')) {
        const int id = CheckedOfferId(pack);
        if (ids.contains(id))
            Refuse(pack, "has the id of an earlier one");
        ids << id;
    }
}

void CheckPersonalPack(const QString& key, const QString& value)
{
    // No value is no offer.
    if ((key != "GrabEvent_SpecialOffer" && key != "permanent_special_offer") || value.isEmpty())
        return;
    // The form that the game reads: it shows no offer for any other text. Further fields are ignored, but may not hold
    // the separators of its cloud save.
    static const QRegularExpression readable(
        QRegularExpression::anchoredPattern(R"(liveops_\d{1,6}_\d\d;\d{1,6}(\.\d+)?;-?\d{1,9}(;\d{1,6}(;[^#§]*)?)?)"));
    if (!readable.match(value).hasMatch())
        Refuse(value, "is not like liveops_19_99;150;7 or liveops_19_99;150;7;48");
    RequireSold(value);
}

} // namespace server
