#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// Strict reading of one JSON object of a price, guide or store record: a
// missing required key or a value of the wrong type marks the whole read as
// failed, so one bad record makes its whole document unreadable instead of
// half-loaded. Optional keys may be absent or null. Integers must be whole.
class JsonFields {
public:
    // A value that is not an object fails at once.
    explicit JsonFields(const QJsonValue& value);

    bool ok() const { return good; }
    void fail() { good = false; }

    // The raw value of a key (undefined when absent).
    QJsonValue value(const char* key) const;

    QString string(const char* key);
    double number(const char* key);
    qint64 integer(const char* key);
    bool boolean(const char* key);
    QStringList strings(const char* key);

    std::optional<QString> optionalString(const char* key);
    std::optional<double> optionalNumber(const char* key);
    std::optional<qint64> optionalInteger(const char* key);
    std::optional<bool> optionalBoolean(const char* key);

    // Whole numbers only: 3 and 3.0 read, 3.5, "3" and true don't.
    static std::optional<qint64> toInteger(const QJsonValue& value);

private:
    static bool present(const QJsonValue& value) { return !value.isUndefined() && !value.isNull(); }

    QJsonObject fields;
    bool good = true;
};
