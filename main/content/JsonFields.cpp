#include "content/JsonFields.h"

#include <QJsonArray>

#include <cmath>

JsonFields::JsonFields(const QJsonValue& value) : fields(value.toObject()), good(value.isObject()) {}

QJsonValue JsonFields::value(const char* key) const {
    return fields.value(QLatin1String(key));
}

QString JsonFields::string(const char* key) {
    const QJsonValue v = value(key);
    if (!v.isString())
        good = false;
    return v.toString();
}

double JsonFields::number(const char* key) {
    const QJsonValue v = value(key);
    if (!v.isDouble())
        good = false;
    return v.toDouble();
}

qint64 JsonFields::integer(const char* key) {
    const std::optional<qint64> n = toInteger(value(key));
    if (!n)
        good = false;
    return n.value_or(0);
}

bool JsonFields::boolean(const char* key) {
    const QJsonValue v = value(key);
    if (!v.isBool())
        good = false;
    return v.toBool();
}

QStringList JsonFields::strings(const char* key) {
    const QJsonValue v = value(key);
    if (!v.isArray()) {
        good = false;
        return {};
    }
    const QJsonArray array = v.toArray();
    QStringList result;
    result.reserve(array.size());
    for (const QJsonValue& item : array) {
        if (!item.isString()) {
            good = false;
            return {};
        }
        result.append(item.toString());
    }
    return result;
}

std::optional<QString> JsonFields::optionalString(const char* key) {
    const QJsonValue v = value(key);
    if (!present(v))
        return std::nullopt;
    if (!v.isString()) {
        good = false;
        return std::nullopt;
    }
    return v.toString();
}

std::optional<double> JsonFields::optionalNumber(const char* key) {
    const QJsonValue v = value(key);
    if (!present(v))
        return std::nullopt;
    if (!v.isDouble()) {
        good = false;
        return std::nullopt;
    }
    return v.toDouble();
}

std::optional<qint64> JsonFields::optionalInteger(const char* key) {
    const QJsonValue v = value(key);
    if (!present(v))
        return std::nullopt;
    const std::optional<qint64> n = toInteger(v);
    if (!n)
        good = false;
    return n;
}

std::optional<bool> JsonFields::optionalBoolean(const char* key) {
    const QJsonValue v = value(key);
    if (!present(v))
        return std::nullopt;
    if (!v.isBool()) {
        good = false;
        return std::nullopt;
    }
    return v.toBool();
}

std::optional<qint64> JsonFields::toInteger(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.2e18)
        return std::nullopt;
    // A number written as an integer keeps all its 64 bits.
    return value.toInteger(qint64(d));
}
