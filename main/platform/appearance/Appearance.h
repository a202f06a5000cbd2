#pragma once

#include <QObject>

#include <memory>
#include <optional>

class AppearanceSource;

// The appearance the program draws in. The desktop says which scheme it
// prefers; the application may force one of its own (the "ZVAppearance"
// setting, applied at launch) that wins over the desktop's. Views follow the
// effective appearance and repaint on `effectiveChanged`.
//
// Without an installed source the desktop counts as light and animated, so
// nothing here needs a session bus; the program installs the desktop's
// source at start-up, tests install a fake.
class Appearance : public QObject {
    Q_OBJECT
public:
    enum class Mode { light, dark };

    static Appearance& shared();

    // Replaces the settings source (nullptr: none). Signals follow when the
    // effective appearance or the motion setting differ afterwards.
    void useSource(std::unique_ptr<AppearanceSource> source);
    AppearanceSource* source() const { return source_.get(); }

    // The desktop's preferred scheme.
    Mode system() const;

    // The application's own appearance; nothing follows the desktop.
    std::optional<Mode> application() const { return application_; }
    void setApplication(std::optional<Mode> mode);

    // The application's appearance when it has one, else the desktop's.
    Mode effective() const;
    bool isDark() const { return effective() == Mode::dark; }

    // True when the desktop asks programs not to animate.
    bool reducesMotion() const;

Q_SIGNALS:
    // After every change of the effective appearance.
    void effectiveChanged(Appearance::Mode mode);
    // After every change of the reduce-motion setting.
    void reducesMotionChanged(bool still);

private:
    Appearance() = default;
    void sourceChanged();

    std::unique_ptr<AppearanceSource> source_;
    std::optional<Mode> application_;
    Mode lastEffective_ = Mode::light;
    bool lastStill_ = false;
};
