#include "shell/ui/key_cap.h"

namespace orvo {

KeyCap::KeyCap(const QString& text, bool dark, QWidget* parent) : QLabel(text, parent)
{
    setObjectName(QStringLiteral("tecla"));
    QFont f = font();
    f.setPointSizeF(11.5 * 0.75);
    f.setWeight(QFont::DemiBold);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(dark ? QStringLiteral("QLabel#tecla { background: #27272A; color: #FFFFFF; border: 1px solid #3F3F46;"
                                        " border-radius: 6px; padding: 2px 6px; }")
                       : QStringLiteral("QLabel#tecla { background: #F4F4F5; color: #000000; border: 1px solid #D4D4D8;"
                                        " border-radius: 6px; padding: 2px 6px; }"));
}

}  // namespace orvo
