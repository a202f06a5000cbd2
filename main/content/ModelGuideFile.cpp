#include "content/ModelGuideFile.h"

#include "content/JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

template <class T>
std::optional<QList<T>> listOf(const QJsonValue& value) {
    if (!value.isArray())
        return std::nullopt;
    QList<T> out;
    for (const QJsonValue& item : value.toArray()) {
        std::optional<T> one = T::fromJson(item);
        if (!one)
            return std::nullopt;
        out.append(std::move(*one));
    }
    return out;
}

template <class T>
QJsonArray arrayOf(const QList<T>& list) {
    QJsonArray out;
    for (const T& item : list)
        out.append(item.toJson());
    return out;
}

}  // namespace

QString ModelGuideFile::Model::says(Lang lang) const {
    return lang == Lang::ar && strengths_ar ? *strengths_ar : strengths;
}

std::optional<ModelGuideFile::Model> ModelGuideFile::Model::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    Model m;
    m.id = fields.string("id");
    m.name = fields.string("name");
    m.aliases = fields.strings("aliases");
    m.cost = fields.number("cost");
    m.speed = fields.string("speed");
    m.isDefault = fields.optionalBoolean("default");
    m.strengths = fields.string("strengths");
    m.strengths_ar = fields.optionalString("strengths_ar");
    m.bestFor = fields.strings("bestFor");
    if (!fields.ok())
        return std::nullopt;
    return m;
}

QJsonObject ModelGuideFile::Model::toJson() const {
    QJsonObject o{{QStringLiteral("id"), id},
                  {QStringLiteral("name"), name},
                  {QStringLiteral("aliases"), QJsonArray::fromStringList(aliases)},
                  {QStringLiteral("cost"), cost},
                  {QStringLiteral("speed"), speed},
                  {QStringLiteral("strengths"), strengths},
                  {QStringLiteral("bestFor"), QJsonArray::fromStringList(bestFor)}};
    if (isDefault)
        o.insert(QStringLiteral("default"), *isDefault);
    if (strengths_ar)
        o.insert(QStringLiteral("strengths_ar"), *strengths_ar);
    return o;
}

std::optional<ModelGuideFile::App> ModelGuideFile::App::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    App a;
    a.app = fields.string("app");
    a.names = fields.strings("names");
    a.where = fields.string("where");
    a.where_ar = fields.optionalString("where_ar");
    a.check = fields.optionalBoolean("check");
    std::optional<QList<Model>> models = listOf<Model>(fields.value("models"));
    if (!fields.ok() || !models)
        return std::nullopt;
    a.models = std::move(*models);
    return a;
}

QJsonObject ModelGuideFile::App::toJson() const {
    QJsonObject o{{QStringLiteral("app"), app},
                  {QStringLiteral("names"), QJsonArray::fromStringList(names)},
                  {QStringLiteral("where"), where},
                  {QStringLiteral("models"), arrayOf(models)}};
    if (where_ar)
        o.insert(QStringLiteral("where_ar"), *where_ar);
    if (check)
        o.insert(QStringLiteral("check"), *check);
    return o;
}

std::optional<ModelGuideFile> ModelGuideFile::fromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(QJsonValue(document.object()));
}

std::optional<ModelGuideFile> ModelGuideFile::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    ModelGuideFile file;
    file.checked = fields.string("checked");
    std::optional<QList<App>> apps = listOf<App>(fields.value("apps"));
    if (!fields.ok() || !apps)
        return std::nullopt;
    file.apps = std::move(*apps);
    return file;
}

QJsonObject ModelGuideFile::toJson() const {
    return QJsonObject{{QStringLiteral("checked"), checked}, {QStringLiteral("apps"), arrayOf(apps)}};
}
