#pragma once

#include <functional>

// Where the desktop's look settings come from: the colour scheme it prefers
// and whether it asks programs to keep still. One back end talks to the
// desktop, another is driven by tests.
class AppearanceSource {
public:
    virtual ~AppearanceSource() = default;

    // True when the desktop prefers a dark colour scheme.
    virtual bool prefersDark() const = 0;
    // True when the desktop asks for animations to be left out.
    virtual bool reducesMotion() const = 0;
    // Called on the main thread after either setting changed.
    virtual void setOnChange(std::function<void()> handler) = 0;
};
