#pragma once

#include <QLabel>

namespace orvo {

// A key cap: small semi-bold text with tabular figures in a rounded, bordered box; dark with
// white text on the dark theme, light with black text on the light theme.
class KeyCap : public QLabel {
    Q_OBJECT
public:
    KeyCap(const QString& text, bool dark, QWidget* parent = nullptr);
};

}  // namespace orvo
