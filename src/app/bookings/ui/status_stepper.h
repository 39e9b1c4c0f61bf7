#pragma once

#include "bookings/booking_enums.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;
class QVariantAnimation;

namespace orvo {

// How the status strip is drawn: three steps joined by two lines, the current step in its
// status's colour, a halo pulsing around it while the booking waits on somebody. Painted, so a
// list can draw it in every row without a widget per row.
class StatusStepperPainter {
public:
    static constexpr int kHeight = 24 + 18 + 4 + 30;  // padding, dot box, gap, two label lines of Latin text
    // The height of the strip for `status`'s labels in `font`: at least kHeight, more where the
    // faces that draw the labels are taller (Arabic, the Indic scripts).
    static int height(const QFont& font, BookingStatus status);
    // How wide a step's label box is in `font` for `status`'s labels: at least 70, and each label's
    // lines whole (a strip narrower than three such boxes gives each a third).
    static double labelWidth(const QFont& font, BookingStatus status);

    static int currentStep(BookingStatus status);
    static bool isWaiting(BookingStatus status);
    static QColor statusColor(BookingStatus status);
    // The colour of step `step` under `status`: the status colour on its current step, grey elsewhere.
    static QColor stepColor(BookingStatus status, int step, bool dark);
    // The three labels, translated ("Change\nRequest" on two lines).
    static QStringList labels(BookingStatus status);

    struct Frame {
        BookingStatus status = BookingStatus::CREATED;
        bool dark = true;
        double pulse = 0;           // 0..1 of the 2-second halo cycle
        double entrance = 1;        // scale of the current step, 0.8 → 1 (elastic)
        double transition = 1;      // 0..1 blend from `previous`'s dot colours
        BookingStatus previous = BookingStatus::CREATED;
    };
    // Painted in the painter's layout direction: right to left, the first step is on the right.
    static void paint(QPainter& painter, const QRectF& rect, const Frame& frame, const QFont& font);
    // Only the current step's dot and its halo, as paint() draws them: what a frame of the pulse
    // changes. Nothing else of the strip reaches into haloRect().
    static void paintPulse(QPainter& painter, const QRectF& rect, const Frame& frame);
    // Where the pulse of a strip painted in `rect` is drawn at its largest (with a pixel of
    // antialiasing around it); empty when `status` does not pulse. A pulse repaints only this.
    static QRectF haloRect(const QRectF& rect, BookingStatus status, Qt::LayoutDirection direction);
};

// The status strip as a widget (the details drawer): its entrance, the pulse of a waiting status
// and the 800 ms blend of the dots' colours when the status changes.
class BookingStatusStepper : public QWidget {
    Q_OBJECT
public:
    explicit BookingStatusStepper(BookingStatus status, QWidget* parent = nullptr);
    void setStatus(BookingStatus status);
    BookingStatus status() const { return frame_.status; }
    bool pulsing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    StatusStepperPainter::Frame frame_;
    QVariantAnimation* pulse_;
    QVariantAnimation* transition_;
    QVariantAnimation* entrance_;
};

}  // namespace orvo
