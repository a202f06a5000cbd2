#pragma once

#include "platform/announcer/Announcer.h"

// Announcements through Qt's accessibility events, which the AT-SPI bridge
// passes on to screen readers: the source (or the application) takes the
// text as its accessible description and raises an alert. Qt 6.4 has no
// announcement event of its own.
class AccessibleAnnouncer : public AnnouncerBackend {
public:
    void announce(const QString& text, QObject* source) override;
};
