#pragma once

#include <QLabel>

namespace orvo {

// A key cap: small semi-bold text with tabular figures in a rounded, bordered box; dark with
// white text on the dark theme, light with black text on the light theme.
class Tecla : public QLabel {
    Q_OBJECT
public:
    Tecla(const QString& text, bool dark, QWidget* parent = nullptr);
};

}  // namespace orvo
