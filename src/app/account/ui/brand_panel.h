#pragma once

#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace orvo {

// The black brand panel of the sign-in page on wide windows: a soft orange glow that breathes
// every 5 seconds behind the brand mark, the product's name and its tagline. With reduced motion
// the glow stands still at its middle size.
class BrandPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBreathMs = 5000;
    explicit BrandPanel(QWidget* parent = nullptr);

    // The glow follows the breath: 0 to 1 and back, after the ease-in-out curve.
    double glowDiameter() const { return 460 + 60 * x_; }
    double glowOpacity() const { return 0.10 + 0.07 * x_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QVariantAnimation* breath_ = nullptr;
    double x_ = 0.5;
    QLabel* tagline_;
};

}  // namespace orvo
