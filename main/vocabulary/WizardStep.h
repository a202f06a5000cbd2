#pragma once

#include "vocabulary/Words.h"

#include <QList>
#include <QString>

#include <optional>

// One question of a guided wizard.
struct WizardStep {
    QString id;            // unique within its wizard; the key of the step's answers
    Words ask;             // the question shown
    QList<Words> choices;  // offered answers, in display order
    bool multi = false;    // several choices may be picked at once
    Words line;            // the prompt line carrying the answers; "%@" stands for them
    // The hint in the field for a typed answer, on the few steps that have one.
    std::optional<Words> typed = std::nullopt;

    friend bool operator==(const WizardStep&, const WizardStep&) = default;
};
