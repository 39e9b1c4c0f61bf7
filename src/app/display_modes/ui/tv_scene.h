#pragma once

#include "display_modes/tv_rules.h"

#include <QDateTime>
#include <QPixmap>
#include <QWidget>

namespace orvo {

// What every scene of the TV wall draws from: the week's lists and the wall's clock.
struct TvSnapshot {
    tv_rules::WeekView view;
    QDateTime now;  // local
    QDate today() const { return now.date(); }
    QString todayText() const;
    int nowMinute() const { return now.time().hour() * 60 + now.time().minute(); }
};

// One painted scene of the TV wall: this week by day, today's programme, the engagements after this
// week or today's rooms, each under its title with its count. The film has a scene of its own
// (TvFilmScene). A scene changes only with its snapshot, its size, the language and the reading
// direction: it is painted once into a picture of its size, and the frames between (the wall's
// header repaints what lies under it) show that picture.
class TvScene : public QWidget {
    Q_OBJECT
public:
    TvScene(tv_rules::Scene scene, const TvSnapshot& snapshot, QWidget* parent = nullptr);
    tv_rules::Scene scene() const { return scene_; }
    void setSnapshot(const TvSnapshot& snapshot);

    // A text the last paint put on the scene, with the box it fills (a pill's whole pill).
    struct PaintedText {
        QString text;
        QRectF box;
    };
    // What the last paint drew, in the order drawn (tests: what shows where).
    const QList<PaintedText>& paintedTexts() const { return texts_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintScene(QPainter& p);
    // Draws the title, its count pill and the line to the edge; returns the space left below.
    QRectF paintTitle(QPainter& p, const QRectF& area, const QString& title, const QColor& colour, std::optional<int> count) const;
    void paintWeek(QPainter& p, const QRectF& area) const;
    void paintToday(QPainter& p, const QRectF& area) const;
    void paintComingUp(QPainter& p, const QRectF& area) const;
    void paintRooms(QPainter& p, const QRectF& area) const;
    // Notes a text drawn in `rect` with `flags`: the box its glyphs take.
    void note(QPainter& p, const QRectF& rect, int flags, const QString& text) const;

    tv_rules::Scene scene_;
    TvSnapshot snapshot_;
    QPixmap painted_;
    bool paintedValid_ = false;
    mutable QList<PaintedText> texts_;
};

}  // namespace orvo
