#pragma once

#include <QAbstractButton>
#include <functional>

class QToolButton;
class QVariantAnimation;

namespace orvo {

// A rounded chip of the booking flow's steps: an optional icon and a label. A toggle chip changes
// its look when picked (tinted: a green border and a light green fill, bold label; filled: green
// with white text), animated over 140 ms; a removable chip carries a small close button instead.
class FlowChip : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { tinted, filled, removable };
    static constexpr int kChangeMs = 140;

    FlowChip(const QString& label, const QString& icon, Look look, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QString label() const { return text(); }
    void setIconName(const QString& icon);
    // The icon shown while picked (none: the same icon).
    void setPickedIcon(const QString& icon) { pickedIcon_ = icon; update(); }
    void setPicked(bool picked);
    bool isPicked() const { return picked_; }
    // How much of the picked look is shown (0 to 1; animates).
    double pickedShare() const { return share_; }
    // Removable chips: the close button (tooltip "Remove") and what it does.
    QToolButton* removeButton() const { return remove_; }
    void setOnRemove(std::function<void()> onRemove);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyTexts();

    Look look_;
    QString icon_;
    QString pickedIcon_;
    bool picked_ = false;
    double share_ = 0.0;
    QVariantAnimation* animation_;
    QToolButton* remove_ = nullptr;
    std::function<void()> onRemove_;
};

}  // namespace orvo
