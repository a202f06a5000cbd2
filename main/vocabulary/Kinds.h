#pragma once

#include "vocabulary/Kind.h"

#include <QList>
#include <QString>

// The fixed catalogue of prompt kinds. Built once on first use, then read-only
// and safe to read from any thread.
namespace Kinds {

// The fifteen kinds, in catalogue order.
const QList<Kind>& all();

// The fallback kind "general", for goals that fit no other kind.
const Kind& general();

// all() followed by general(): sixteen kinds, a new list on every call.
QList<Kind> everything();

// The kind with exactly this id (case-sensitive), else general().
const Kind& kind(const QString& id);

}  // namespace Kinds
