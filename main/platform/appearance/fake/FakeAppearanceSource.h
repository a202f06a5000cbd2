#pragma once

#include "platform/appearance/AppearanceSource.h"

// A desktop whose settings the test sets; every set reports a change.
class FakeAppearanceSource : public AppearanceSource {
public:
    bool prefersDark() const override { return dark_; }
    bool reducesMotion() const override { return still_; }
    void setOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }

    void setDark(bool dark);
    void setReducesMotion(bool still);

private:
    bool dark_ = false;
    bool still_ = false;
    std::function<void()> onChange_;
};
