#pragma once

#include "bookings/area_catalogue.h"

#include <QWidget>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace orvo {

// "How a request becomes an event": a collapsible box that tells in four steps how a booking
// request becomes a confirmed event and what each area does; the viewer's own area is marked. It
// starts open or shut as asked; afterwards only a click on its header opens or shuts it (200 ms).
class ProcessExplainer : public QWidget {
    Q_OBJECT
    // Read by hosts that place it anew (with another area) and keep what the user chose.
    Q_PROPERTY(bool open READ isOpen)
public:
    static constexpr int kToggleMs = 200;

    ProcessExplainer(std::optional<areas::ApprovalArea> viewerArea, bool startOpen, QWidget* parent = nullptr);

    bool isOpen() const { return open_; }
    void toggle();
    // The area rows whose area is marked as the viewer's ("you").
    std::optional<areas::ApprovalArea> markedArea() const { return area_; }
    QWidget* header() const { return header_; }
    QWidget* body() const { return body_; }
    QLabel* chevron() const { return chevron_; }
    // The area rows in order (business, marketing, techDesign).
    QList<QWidget*> areaRows() const { return rows_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void rebuild();
    void applyOpen();

    std::optional<areas::ApprovalArea> area_;
    bool open_;
    double shown_;  // 0 shut .. 1 open
    QWidget* header_ = nullptr;
    QLabel* chevron_ = nullptr;
    QWidget* body_ = nullptr;
    QList<QWidget*> rows_;
    QVariantAnimation* animation_;
};

}  // namespace orvo
