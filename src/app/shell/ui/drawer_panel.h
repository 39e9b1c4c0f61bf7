#pragma once

#include "shell/drawer_service.h"

#include <QWidget>

namespace orvo {

// The screens' side of the drawer service: shows drawers as adaptive panels (a dialog up to 720
// wide, a draggable sheet on phones) around the bodies the features register in the shell's
// registry.
class DrawerPanel {
public:
    static constexpr double kDesktopMaxWidth = 720;
    static constexpr double kDesktopMaxHeightFactor = 0.9;

    // The drawer's content in its dialog form or its phone form.
    static QWidget* buildContent(QWidget* context, DrawerType type, const DrawerParams& params, bool dialogForm);
    static QString title(DrawerType type);
};

}  // namespace orvo
