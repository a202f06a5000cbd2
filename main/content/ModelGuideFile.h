#pragma once

#include "vocabulary/Lang.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The model guide document: for each AI application, its models, what each
// costs relative to the others, what each is best for, and where the model
// menu is. Shipped as "Models.json" and downloaded as "models-update.json".
struct ModelGuideFile {
    // One model of an application.
    struct Model {
        QString id;
        QString name;                   // shown in the guidance lines
        QStringList aliases;            // lower-case fragments of the label a chat shows
        double cost = 1;                // only ratios within one application mean anything
        QString speed;                  // "fastest", "fast", "slow" or another word
        std::optional<bool> isDefault;  // JSON "default": used when the label names no model
        QString strengths;
        std::optional<QString> strengths_ar;
        QStringList bestFor;  // raw values of ModelGuide::Task

        // The strengths in a language; the Arabic text whenever there is one, even empty.
        QString says(Lang lang) const;

        static std::optional<Model> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;

        friend bool operator==(const Model&, const Model&) = default;
    };

    // One AI application.
    struct App {
        QString app;        // display name
        QStringList names;  // lower-case fragments of an application name that mean this entry
        QString where;      // where the model menu is
        std::optional<QString> where_ar;
        std::optional<bool> check;
        QList<Model> models;  // order matters for ties

        static std::optional<App> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;

        friend bool operator==(const App&, const App&) = default;
    };

    QString checked;
    QList<App> apps;  // in look-up order

    // All or nothing: one missing key or wrong type anywhere gives nothing.
    static std::optional<ModelGuideFile> fromJson(const QByteArray& bytes);
    static std::optional<ModelGuideFile> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const ModelGuideFile&, const ModelGuideFile&) = default;
};
