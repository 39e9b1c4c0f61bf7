#pragma once

#include <QWidget>

class QPushButton;

namespace orvo {

class BrandMark;

// The landing page's header: the white brand mark and one button, "Open App" for a signed-in
// user (to "/app") or "Sign In" (to "/login"); only the button's icon on mobile widths.
class LandingHeader : public QWidget {
    Q_OBJECT
public:
    LandingHeader(bool signedIn, QWidget* parent = nullptr);
    QPushButton* button() const { return button_; }
    QString target() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    bool signedIn_;
    BrandMark* mark_;
    QPushButton* button_;
};

}  // namespace orvo
