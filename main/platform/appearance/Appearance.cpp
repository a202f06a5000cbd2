#include "platform/appearance/Appearance.h"

#include "platform/appearance/AppearanceSource.h"

Appearance& Appearance::shared() {
    static Appearance* instance = new Appearance();
    return *instance;
}

void Appearance::useSource(std::unique_ptr<AppearanceSource> source) {
    if (source_)
        source_->setOnChange({});
    source_ = std::move(source);
    if (source_)
        source_->setOnChange([this] { sourceChanged(); });
    sourceChanged();
}

Appearance::Mode Appearance::system() const {
    return source_ && source_->prefersDark() ? Mode::dark : Mode::light;
}

void Appearance::setApplication(std::optional<Mode> mode) {
    application_ = mode;
    sourceChanged();
}

Appearance::Mode Appearance::effective() const {
    return application_.value_or(system());
}

bool Appearance::reducesMotion() const {
    return source_ && source_->reducesMotion();
}

void Appearance::sourceChanged() {
    const Mode now = effective();
    if (now != lastEffective_) {
        lastEffective_ = now;
        Q_EMIT effectiveChanged(now);
    }
    const bool still = reducesMotion();
    if (still != lastStill_) {
        lastStill_ = still;
        Q_EMIT reducesMotionChanged(still);
    }
}
