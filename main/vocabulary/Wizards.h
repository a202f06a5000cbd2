#pragma once

#include "vocabulary/Wizard.h"

#include <QList>

// The fixed catalogue of guided wizards.
namespace Wizards {

// The twelve wizards, in catalogue order. Built once on first use (safe from
// any thread), then read-only.
const QList<Wizard>& all();

}  // namespace Wizards
