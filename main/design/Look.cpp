#include "design/Look.h"

#include "platform/defaults/Defaults.h"

namespace Look {

std::optional<Appearance::Mode> appearance() {
    const QVariant value = Defaults::standard().value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (text == QLatin1String("light"))
        return Appearance::Mode::light;
    if (text == QLatin1String("dark"))
        return Appearance::Mode::dark;
    return std::nullopt;
}

}  // namespace Look
