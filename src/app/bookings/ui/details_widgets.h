#pragma once

#include "bookings/attendee.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace orvo {

// Small painted pieces of the booking details.

// Chips that wrap onto further lines: each an optional icon glyph and a text.
class ChipsView : public QWidget {
    Q_OBJECT
public:
    explicit ChipsView(QStringList texts, QStringList icons = {}, QWidget* parent = nullptr);
    QStringList texts() const { return texts_; }
    QStringList icons() const { return icons_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRectF> layoutFor(int width) const;
    QStringList texts_;
    QStringList icons_;
};

// Overlapping discs of the first five attendees' initials, and "+N" for the rest.
class AttendeeDiscs : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShown = 5;
    explicit AttendeeDiscs(const QList<Attendee>& attendees, QWidget* parent = nullptr);
    // The discs' texts, left to right ("AS", …, "+2").
    QStringList discTexts() const { return texts_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList texts_;
};

// The attendee palette: five colours in a fixed order.
QColor attendeeColor(int index);
// A stable colour for a name (the same name always gets the same colour).
QColor attendeeColorFor(const QString& name);

}  // namespace orvo
