#include "content/CatalogueFields.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>

CatalogueFields::CatalogueFields(const QJsonValue& value, QString* error, QString where)
    : error_(error), where_(std::move(where)) {
    if (value.isObject())
        object_ = value.toObject();
    else {
        ok_ = false;
        if (error_)
            *error_ = where_ + QStringLiteral(": expected an object");
    }
}

QString CatalogueFields::within(const QString& place, const QString& inner) {
    return inner.startsWith(QLatin1Char(':')) ? place + inner : place + QLatin1Char('.') + inner;
}

QString CatalogueFields::path(const QString& key) const {
    return where_.isEmpty() ? key : where_ + QLatin1Char('.') + key;
}

void CatalogueFields::fail(const QString& key, const QString& what) {
    failWith(path(key) + QStringLiteral(": ") + what);
}

void CatalogueFields::failWith(const QString& text) {
    if (!ok_)
        return;
    ok_ = false;
    if (error_)
        *error_ = text;
}

QJsonValue CatalogueFields::required(const QString& key) {
    if (!ok_)
        return {};
    const QJsonValue value = object_.value(key);
    if (value.isUndefined() || value.isNull())
        fail(key, QStringLiteral("missing"));
    return value;
}

QJsonValue CatalogueFields::optional(const QString& key) {
    if (!ok_)
        return {};
    return object_.value(key);
}

QString CatalogueFields::text(const QString& key) {
    const QJsonValue value = required(key);
    if (!ok_)
        return {};
    if (!value.isString())
        return fail(key, QStringLiteral("expected a text")), QString();
    return value.toString();
}

std::optional<QString> CatalogueFields::optionalText(const QString& key) {
    const QJsonValue value = optional(key);
    if (!ok_ || value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        return fail(key, QStringLiteral("expected a text")), std::nullopt;
    return value.toString();
}

qint64 CatalogueFields::integer(const QString& key) {
    const QJsonValue value = required(key);
    if (!ok_)
        return 0;
    if (!value.isDouble())
        return fail(key, QStringLiteral("expected an integer")), 0;
    // Integers the parser kept exact come back as such; others must be whole
    // and fit 64 bits: 3 and 3.0 read as 3, 3.5 fails.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 ||
        number >= 9223372036854775808.0)
        return fail(key, QStringLiteral("expected an integer")), 0;
    return qint64(number);
}

std::optional<bool> CatalogueFields::optionalBoolean(const QString& key) {
    const QJsonValue value = optional(key);
    if (!ok_ || value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isBool())
        return fail(key, QStringLiteral("expected true or false")), std::nullopt;
    return value.toBool();
}

Words CatalogueFields::words(const QString& key) {
    const QJsonValue value = required(key);
    if (!ok_)
        return {};
    std::optional<Words> pair = Words::fromJson(value);
    if (!pair)
        return fail(key, QStringLiteral("expected {\"en\", \"ar\"} texts")), Words();
    return std::move(*pair);
}

std::optional<Words> CatalogueFields::optionalWords(const QString& key) {
    const QJsonValue value = optional(key);
    if (!ok_ || value.isUndefined() || value.isNull())
        return std::nullopt;
    std::optional<Words> pair = Words::fromJson(value);
    if (!pair)
        return fail(key, QStringLiteral("expected {\"en\", \"ar\"} texts")), std::nullopt;
    return pair;
}

std::optional<Words> CatalogueFields::wordsAt(const QJsonValue& value, QString* error, const QString& where) {
    std::optional<Words> pair = Words::fromJson(value);
    if (!pair && error)
        *error = where + QStringLiteral(": expected {\"en\", \"ar\"} texts");
    return pair;
}

std::optional<QJsonObject> CatalogueFields::documentObject(const QByteArray& bytes, QString* error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (error)
            *error = QStringLiteral("not JSON at byte %1: %2").arg(parse.offset).arg(parse.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("document: expected an object");
        return std::nullopt;
    }
    return document.object();
}

QByteArray CatalogueFields::compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
