#include "platform/appearance/fake/FakeAppearanceSource.h"

void FakeAppearanceSource::setDark(bool dark) {
    dark_ = dark;
    if (onChange_)
        onChange_();
}

void FakeAppearanceSource::setReducesMotion(bool still) {
    still_ = still;
    if (onChange_)
        onChange_();
}
