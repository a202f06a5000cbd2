#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// Named in-process notifications ("zorvanePromptsLanguageChanged" and the like).
// A post reaches every observer of its name: at once on the posting thread
// when the observer's context object lives there, else queued to the context's
// thread. An observation ends when its context object is destroyed or when
// QObject::disconnect is called on the returned connection.
class Notifications : public QObject {
    Q_OBJECT
public:
    static Notifications& shared();

    using Handler = std::function<void(const QString& name, const QVariantMap& info)>;

    void post(const QString& name, const QVariantMap& info = {});
    QMetaObject::Connection observe(const QString& name, QObject* context, Handler handler);

Q_SIGNALS:
    void posted(const QString& name, const QVariantMap& info);

private:
    Notifications() = default;
};
