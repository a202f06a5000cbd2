#pragma once

#include <QString>

// The side panel's shared model.
class PanelState {
public:
    // The blank names something the user attaches rather than types (a photo,
    // a logo, a menu, a file ...), in English or Arabic.
    static bool isAttachmentBlank(const QString& blank);
};
