#include "platform/notifications/Notifications.h"

Notifications& Notifications::shared() {
    static Notifications* instance = new Notifications;  // outlives every observer
    return *instance;
}

void Notifications::post(const QString& name, const QVariantMap& info) {
    Q_EMIT posted(name, info);
}

QMetaObject::Connection Notifications::observe(const QString& name, QObject* context, Handler handler) {
    return connect(this, &Notifications::posted, context,
                   [name, handler = std::move(handler)](const QString& posted, const QVariantMap& info) {
                       if (posted == name)
                           handler(posted, info);
                   });
}
