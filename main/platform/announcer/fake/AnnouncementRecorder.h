#pragma once

#include "platform/announcer/Announcer.h"

#include <QPointer>
#include <QStringList>

#include <vector>

// Keeps every announcement, in order, for tests.
class AnnouncementRecorder : public AnnouncerBackend {
public:
    struct Announcement {
        QString text;
        QPointer<QObject> source;
    };

    void announce(const QString& text, QObject* source) override;

    const std::vector<Announcement>& announcements() const { return announcements_; }
    QStringList texts() const;

private:
    std::vector<Announcement> announcements_;
};
