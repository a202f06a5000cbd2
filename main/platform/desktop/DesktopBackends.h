#pragma once

class FakeAppearanceSource;
class AnnouncementRecorder;

// The one place that chooses the back ends of the display-side layers
// (appearance and motion settings, announcements).
namespace DesktopBackends {

// The desktop's own: the XDG portal's settings and Qt's accessibility events.
// Called once by the program at start-up.
void installReal();

// In-memory back ends for tests; the returned pointers stay valid until the
// next install.
struct Fakes {
    FakeAppearanceSource* appearance = nullptr;
    AnnouncementRecorder* announcements = nullptr;
};
Fakes installFakes();

}  // namespace DesktopBackends
