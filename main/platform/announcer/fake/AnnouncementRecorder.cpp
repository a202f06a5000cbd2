#include "platform/announcer/fake/AnnouncementRecorder.h"

#include <QObject>

void AnnouncementRecorder::announce(const QString& text, QObject* source) {
    announcements_.push_back({text, source});
}

QStringList AnnouncementRecorder::texts() const {
    QStringList list;
    for (const Announcement& a : announcements_)
        list << a.text;
    return list;
}
