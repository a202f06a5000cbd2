#include "content/PriceChange.h"

#include "content/JsonFields.h"

std::optional<PriceChange> PriceChange::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    PriceChange change;
    change.from = fields.string("from");
    change.input = fields.number("input");
    change.output = fields.number("output");
    change.cachedInput = fields.optionalNumber("cachedInput");
    if (!fields.ok())
        return std::nullopt;
    return change;
}

QJsonObject PriceChange::toJson() const {
    QJsonObject object{
        {QStringLiteral("from"), from}, {QStringLiteral("input"), input}, {QStringLiteral("output"), output}};
    if (cachedInput)
        object.insert(QStringLiteral("cachedInput"), *cachedInput);
    return object;
}
