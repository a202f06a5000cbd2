#include "services/CoachAnswer.h"

#include <QJsonValue>

namespace {

// An optional text member: absent or null is nothing; any other non-text makes the record unreadable.
bool readOptionalText(const QJsonObject& object, const QString& key, std::optional<QString>& out) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

}  // namespace

std::optional<CoachAnswer::Option> CoachAnswer::Option::fromJson(const QJsonObject& object) {
    const QJsonValue label = object.value(QLatin1String("label"));
    const QJsonValue message = object.value(QLatin1String("message"));
    if (!label.isString() || !message.isString())
        return std::nullopt;
    Option option{label.toString(), message.toString(), std::nullopt, std::nullopt};
    if (!readOptionalText(object, QStringLiteral("detail"), option.detail) ||
        !readOptionalText(object, QStringLiteral("who"), option.who))
        return std::nullopt;
    return option;
}

QJsonObject CoachAnswer::Option::toJson() const {
    QJsonObject object{{QStringLiteral("label"), label}, {QStringLiteral("message"), message}};
    if (detail)
        object.insert(QStringLiteral("detail"), *detail);
    if (who)
        object.insert(QStringLiteral("who"), *who);
    return object;
}
