#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>
#include <optional>

class QSettings;

// The user's defaults: one INI file under $XDG_CONFIG_HOME, with an in-memory
// argument domain read before it. The argument domain holds what the program
// was launched with (for instance the interface language the entry point
// fixes) and is never written to disk. Safe to use from any thread.
class Defaults {
public:
    // The program's standard defaults.
    static Defaults& standard();

    // A store backed by the given INI file (created on first write).
    explicit Defaults(const QString& filePath);
    ~Defaults();
    Defaults(const Defaults&) = delete;
    Defaults& operator=(const Defaults&) = delete;

    // The value under key: the argument domain first, then the file.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    bool boolean(const QString& key, bool fallback = false) const;

    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // The argument domain: read first, never stored.
    void setArgument(const QString& key, const QVariant& value);
    void clearArguments();

    // Points the store at another file (tests, a fresh start-up) and forgets the argument domain.
    void useFile(const QString& filePath);
    QString filePath() const;

    // Writes pending changes to disk now.
    void sync();

    // The default location: $XDG_CONFIG_HOME/Zorvane Prompts/defaults.ini.
    static QString defaultFilePath();

private:
    mutable std::mutex mutex_;
    std::unique_ptr<QSettings> settings_;
    QHash<QString, QVariant> arguments_;
};
