#include "vocabulary/Words.h"

#include "vocabulary/Digits.h"

Words::Words(QString english, const QString& arabic) : en(std::move(english)), ar(arabicDigits(arabic)) {}

Words Words::verbatim(QString english, QString arabic) {
    Words w;
    w.en = std::move(english);
    w.ar = std::move(arabic);
    return w;
}

std::optional<Words> Words::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue en = object.value(QLatin1String("en"));
    const QJsonValue ar = object.value(QLatin1String("ar"));
    if (!en.isString() || !ar.isString())
        return std::nullopt;
    return verbatim(en.toString(), ar.toString());
}

QJsonObject Words::toJson() const {
    return QJsonObject{{QStringLiteral("en"), en}, {QStringLiteral("ar"), ar}};
}
