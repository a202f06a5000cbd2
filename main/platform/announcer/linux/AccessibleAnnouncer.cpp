#include "platform/announcer/linux/AccessibleAnnouncer.h"

#include <QAccessible>
#include <QCoreApplication>

void AccessibleAnnouncer::announce(const QString& text, QObject* source) {
    QObject* object = source ? source : QCoreApplication::instance();
    if (!object || !QAccessible::isActive())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) {
        object = QCoreApplication::instance();
        accessible = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    }
    if (!accessible)
        return;
    object->setProperty("accessibleDescription", text);
    QAccessibleEvent described(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleEvent alert(object, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
