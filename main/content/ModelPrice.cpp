#include "content/ModelPrice.h"

#include "content/JsonFields.h"

#include <QJsonArray>

#include <limits>

std::optional<ModelPrice> ModelPrice::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    ModelPrice row;
    row.id = fields.string("id");
    row.name = fields.string("name");
    row.vendor = fields.string("vendor");
    row.input = fields.number("input");
    row.output = fields.number("output");
    const qint64 tier = fields.integer("tier");
    if (tier < std::numeric_limits<int>::min() || tier > std::numeric_limits<int>::max())
        fields.fail();
    row.tier = int(tier);
    row.aliases = fields.strings("aliases");
    row.cachedInput = fields.optionalNumber("cachedInput");
    row.longFrom = fields.optionalInteger("longFrom");
    row.longInput = fields.optionalNumber("longInput");
    row.longOutput = fields.optionalNumber("longOutput");
    row.longCached = fields.optionalNumber("longCached");
    row.tokensPerSecond = fields.optionalNumber("tokensPerSecond");
    const QJsonValue changes = fields.value("changes");
    if (changes.isArray()) {
        QList<PriceChange> list;
        for (const QJsonValue& item : changes.toArray()) {
            const std::optional<PriceChange> change = PriceChange::fromJson(item);
            if (!change)
                return std::nullopt;
            list.append(*change);
        }
        row.changes = list;
    } else if (!changes.isUndefined() && !changes.isNull()) {
        return std::nullopt;
    }
    if (!fields.ok())
        return std::nullopt;
    return row;
}

QJsonObject ModelPrice::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("vendor"), vendor},
                       {QStringLiteral("input"), input},
                       {QStringLiteral("output"), output},
                       {QStringLiteral("tier"), tier},
                       {QStringLiteral("aliases"), QJsonArray::fromStringList(aliases)}};
    if (cachedInput)
        object.insert(QStringLiteral("cachedInput"), *cachedInput);
    if (longFrom)
        object.insert(QStringLiteral("longFrom"), *longFrom);
    if (longInput)
        object.insert(QStringLiteral("longInput"), *longInput);
    if (longOutput)
        object.insert(QStringLiteral("longOutput"), *longOutput);
    if (longCached)
        object.insert(QStringLiteral("longCached"), *longCached);
    if (changes) {
        QJsonArray list;
        for (const PriceChange& change : *changes)
            list.append(change.toJson());
        object.insert(QStringLiteral("changes"), list);
    }
    if (tokensPerSecond)
        object.insert(QStringLiteral("tokensPerSecond"), *tokensPerSecond);
    return object;
}
