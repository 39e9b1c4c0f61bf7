#pragma once

#include <QScrollArea>
#include <functional>

namespace orvo {

// A panel's scrolling body with one scroll area (the "controller") for its whole life. The
// builder receives that scroll area and yields the content: either a widget that becomes the
// scrolled content, or a layout of its own that already holds the scroll area somewhere inside.
// The body asks for the height its content needs, so a dialog is only as tall as needed.
class DialogScrollBody : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(QScrollArea* controller)>;
    explicit DialogScrollBody(const Builder& builder, QWidget* parent = nullptr);

    QScrollArea* controller() const { return controller_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QScrollArea* controller_;
    QWidget* outer_ = nullptr;
};

// A scroll area whose size hint is its content's full size (not capped), with height-for-width.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    // A content whose size changed (entries that have loaded) changes this area's size hint too.
    bool viewportEvent(QEvent* event) override;
};

}  // namespace orvo
