#include "shell/LaunchLanguage.h"

#include "platform/defaults/Defaults.h"

namespace LaunchLanguage {

QString chosen() {
    return Defaults::standard().string(QStringLiteral("appLanguage")).value_or(QStringLiteral("auto"));
}

bool isArabic(const QString& chosen, const QStringList& preferred) {
    if (chosen == u"ar")
        return true;
    if (chosen == u"auto")
        return !preferred.isEmpty() && preferred.first().startsWith(QStringLiteral("ar"));
    return false;
}

void fix(bool arabic) {
    Defaults& defaults = Defaults::standard();
    defaults.setArgument(QStringLiteral("AppleTextDirection"), arabic);
    defaults.setArgument(QStringLiteral("NSForceRightToLeftWritingDirection"), arabic);
    defaults.setArgument(QStringLiteral("AppleLanguages"),
                         QStringList{arabic ? QStringLiteral("ar") : QStringLiteral("en")});
}

}  // namespace LaunchLanguage
