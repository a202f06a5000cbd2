#pragma once

#include <QString>

#include <memory>

class QObject;

// Where spoken notices go: the desktop's screen reader, or a recorder in tests.
class AnnouncerBackend {
public:
    virtual ~AnnouncerBackend() = default;
    // Tells assistive technology to say `text`; `source` is the object the
    // notice belongs to (a toast's window), or nothing for the application.
    virtual void announce(const QString& text, QObject* source) = 0;
};

// Announces short notices (toasts and the like) to screen readers. The
// desktop's accessibility events carry them by default; tests install a
// recorder. Main thread only.
namespace Announcer {

void announce(const QString& text, QObject* source = nullptr);

// Replaces the back end; nullptr returns to the desktop's.
void useBackend(std::unique_ptr<AnnouncerBackend> backend);

}  // namespace Announcer
