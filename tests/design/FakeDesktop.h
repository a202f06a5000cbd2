#pragma once

#include "platform/appearance/Appearance.h"
#include "platform/appearance/fake/FakeAppearanceSource.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

// A desktop whose colour scheme and motion setting the test sets; the
// application follows the desktop until a test gives it an appearance.
class FakeDesktop {
public:
    FakeDesktop() {
        auto fake = std::make_unique<FakeAppearanceSource>();
        source = fake.get();
        Appearance::shared().setApplication(std::nullopt);
        Appearance::shared().useSource(std::move(fake));
    }
    ~FakeDesktop() {
        Appearance::shared().setApplication(std::nullopt);
        Appearance::shared().useSource(nullptr);
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    FakeAppearanceSource* source;
};

// Fails the running test on any Qt warning about fonts, icons or pictures:
// the views must find every face and symbol they ask for.
class QuietQt {
public:
    QuietQt() { previous_ = qInstallMessageHandler(&QuietQt::handle); }
    ~QuietQt() { qInstallMessageHandler(previous_); }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        const QString lower = message.toLower();
        for (const char* word : {"font", "glyph", "icon", "svg", "image", "pixmap", "symbol"}) {
            if (lower.contains(QLatin1String(word)))
                ADD_FAILURE() << "Qt warned: " << message.toStdString();
        }
    }
    QtMessageHandler previous_;
};
