#include "platform/announcer/Announcer.h"

#include "platform/announcer/linux/AccessibleAnnouncer.h"

namespace {
std::unique_ptr<AnnouncerBackend>& installed() {
    static std::unique_ptr<AnnouncerBackend> backend;
    return backend;
}
}  // namespace

namespace Announcer {

void announce(const QString& text, QObject* source) {
    if (text.trimmed().isEmpty())
        return;
    if (!installed())
        installed() = std::make_unique<AccessibleAnnouncer>();
    installed()->announce(text, source);
}

void useBackend(std::unique_ptr<AnnouncerBackend> backend) {
    installed() = std::move(backend);
}

}  // namespace Announcer
