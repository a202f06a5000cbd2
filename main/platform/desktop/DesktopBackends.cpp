#include "platform/desktop/DesktopBackends.h"

#include "platform/announcer/Announcer.h"
#include "platform/announcer/fake/AnnouncementRecorder.h"
#include "platform/announcer/linux/AccessibleAnnouncer.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/fake/FakeAppearanceSource.h"
#include "platform/appearance/linux/PortalAppearanceSource.h"

namespace DesktopBackends {

void installReal() {
    Appearance::shared().useSource(std::make_unique<PortalAppearanceSource>());
    Announcer::useBackend(std::make_unique<AccessibleAnnouncer>());
}

Fakes installFakes() {
    Fakes fakes;
    auto appearance = std::make_unique<FakeAppearanceSource>();
    fakes.appearance = appearance.get();
    Appearance::shared().useSource(std::move(appearance));
    auto recorder = std::make_unique<AnnouncementRecorder>();
    fakes.announcements = recorder.get();
    Announcer::useBackend(std::move(recorder));
    return fakes;
}

}  // namespace DesktopBackends
