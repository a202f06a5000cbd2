#pragma once

#include "vocabulary/Words.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Strict reading of one JSON object of the catalogue documents. A required
// key must hold a value of its type; an optional one may be absent or null,
// and fails only when it holds a value of another type. Keys nobody asks for
// are ignored. The first failure is remembered with where it happened, and
// every later read gives an empty value, so a reader can read all its fields
// and ask ok() once at the end.
class CatalogueFields {
public:
    // `where` names the object in failure texts ("templates[3]"); nested
    // readers get none and their caller puts its place in front.
    CatalogueFields(const QJsonValue& value, QString* error, QString where = QString());

    bool ok() const { return ok_; }

    QString text(const QString& key);
    std::optional<QString> optionalText(const QString& key);
    qint64 integer(const QString& key);
    std::optional<bool> optionalBoolean(const QString& key);
    Words words(const QString& key);
    std::optional<Words> optionalWords(const QString& key);

    // A list whose every element `read` accepts; one bad element fails it.
    template <class T, class Read>
    QList<T> list(const QString& key, Read read) {
        return listAt<T>(key, required(key), read).value_or(QList<T>());
    }
    template <class T, class Read>
    std::optional<QList<T>> optionalList(const QString& key, Read read) {
        const QJsonValue value = optional(key);
        if (!ok_ || value.isUndefined() || value.isNull())
            return std::nullopt;
        return listAt<T>(key, value, read);
    }
    // An object whose every value `read` accepts.
    template <class T, class Read>
    QMap<QString, T> map(const QString& key, Read read) {
        const QJsonValue value = required(key);
        if (!ok_)
            return {};
        if (!value.isObject())
            return fail(key, QStringLiteral("expected an object")), QMap<QString, T>();
        QMap<QString, T> out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            QString inner;
            std::optional<T> item = read(it.value(), &inner, QString());
            if (!item)
                return failWith(within(path(key) + QLatin1Char('.') + it.key(), inner)), QMap<QString, T>();
            out.insert(it.key(), std::move(*item));
        }
        return out;
    }

    // A list element that must be a Words pair.
    static std::optional<Words> wordsAt(const QJsonValue& value, QString* error, const QString& where);

    // Whole text of a failure, for callers that read nested records themselves.
    void failWith(const QString& text);

    // A document's top-level object, or a failure when the bytes are not a
    // JSON object.
    static std::optional<QJsonObject> documentObject(const QByteArray& bytes, QString* error);

    // Compact UTF-8 JSON of an object.
    static QByteArray compact(const QJsonObject& object);

private:
    QJsonObject object_;
    QString* error_;
    QString where_;
    bool ok_ = true;

    QString path(const QString& key) const;
    // A nested reader's failure text, which names its place from inside
    // (texts of places are only made once something failed).
    static QString within(const QString& place, const QString& inner);
    QJsonValue required(const QString& key);
    QJsonValue optional(const QString& key);
    void fail(const QString& key, const QString& what);

    template <class T, class Read>
    std::optional<QList<T>> listAt(const QString& key, const QJsonValue& value, Read read) {
        if (!ok_)
            return std::nullopt;
        if (!value.isArray())
            return fail(key, QStringLiteral("expected a list")), std::nullopt;
        const QJsonArray array = value.toArray();
        QList<T> out;
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            QString inner;
            std::optional<T> item = read(
                array.at(i), &inner, path(key) + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
            if (!item)
                return failWith(inner), std::nullopt;
            out.append(std::move(*item));
        }
        return out;
    }
};
