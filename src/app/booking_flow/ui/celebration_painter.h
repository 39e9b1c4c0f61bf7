#pragma once

#include "booking_flow/celebration_frames.h"
#include "booking_flow/ui/scene_paint.h"

class QPainter;

namespace orvo {

// Paints one frame of the booking-created celebration over `area`: the flat background, the disc
// that pops up, the check mark that draws itself, the shock ring, the particles and the two lines
// of text, all from the progress t.
struct CelebrationPainter {
    QList<celebration::Particle> particles;
    QString title;     // "Booking created successfully!", translated
    QString subtitle;  // "Taking you to your booking…", translated
    scene::Look look;

    void paint(QPainter& painter, const QRectF& area, double t) const;
    // The height of the centred column (drawing, gap, texts) for a width.
    double columnHeight() const;
};

}  // namespace orvo
