#pragma once

#include "display_modes/booking_check.h"
#include "display_modes/watch_agenda.h"

#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace orvo {

class ClockTimer;

// The watch app on a small round display: five pages side by side that the wearer drags through
// (now, today, rooms with a one-tap booking, alerts, menu), fed by the agenda and the latest 12
// notifications. Painted at `designSide` logical pixels and scaled to the widget, so that inside
// the drawn watch it lays itself out exactly as on a 328-pixel display. Repaints every minute and
// reloads every tenth minute (a reload that is still running is not started again).
class WatchScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPages = 5;
    static constexpr int kTickMs = 60'000;

    explicit WatchScreen(QWidget* parent = nullptr, int designSide = 0);

    int currentPage() const { return page_; }
    void goToPage(int page);
    const std::optional<QList<watch_agenda::WatchItem>>& items() const { return items_; }
    bool loadFailed() const { return failed_; }
    std::optional<QString> selectedRoom() const { return selectedRoom_; }
    bool isBooking() const { return booking_; }
    // The outcome of the last quick booking, said under its room ("Booked", "Not booked", "Not
    // confirmed") until the next tick of the clock or the next tap on a room.
    struct BookingNote {
        QString room;  // the readable name
        booking_check::Outcome outcome;
    };
    const std::optional<BookingNote>& bookingNote() const { return note_; }
    int unreadCount() const;
    // The tappable places of the page shown, by name ("room:AGILE_SPACE", "book", "markRead",
    // "menu:refresh"...), in widget coordinates (for tests and the preview's hints).
    QRect placeOf(const QString& name) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Hit {
        QRectF rect;  // design coordinates of the page, before scrolling
        QString name;
        std::function<void()> action;
    };

    void tick();
    void loadAll();
    QCoro::Task<void> loadAgenda();
    QCoro::Task<void> loadAlerts();
    QCoro::Task<void> quickBook(QString roomCode, watch_agenda::Window window);
    QCoro::Task<void> markAllRead();
    void refresh();
    void animateTo(double page);
    double scale() const;
    double side() const;
    QPointF toDesign(const QPointF& widgetPoint) const;

    // Each returns the page content's height; hits are recorded for taps.
    double paintNow(QPainter& p, const QRectF& content, const QDateTime& now) const;
    double paintToday(QPainter& p, const QRectF& content, const QDateTime& now) const;
    double paintRooms(QPainter& p, const QRectF& content, const QDateTime& now) const;
    double paintAlerts(QPainter& p, const QRectF& content) const;
    double paintMenu(QPainter& p, const QRectF& content) const;
    void paintArc(QPainter& p, const QDateTime& now) const;
    double paintTitle(QPainter& p, const QRectF& content, const QString& key) const;
    double paintNotice(QPainter& p, const QRectF& content, double y, const QString& icon, const QString& text) const;
    double paintSpinner(QPainter& p, const QRectF& content, double y) const;
    void addHit(int page, const QRectF& rect, const QString& name, std::function<void()> action) const;

    int designSide_;
    std::optional<QList<watch_agenda::WatchItem>> items_;
    bool failed_ = false;
    std::optional<QList<QJsonObject>> alerts_;
    double offset_ = 0;  // the pager's position in pages
    int page_ = 0;
    double scroll_[kPages] = {0, 0, 0, 0, 0};
    mutable double contentHeight_[kPages] = {0, 0, 0, 0, 0};
    mutable QList<Hit> hits_[kPages];
    std::optional<QString> selectedRoom_;
    bool booking_ = false;
    std::optional<BookingNote> note_;
    bool agendaLoading_ = false;
    bool alertsLoading_ = false;
    quint64 agendaSeq_ = 0;
    quint64 alertsSeq_ = 0;
    int ticks_ = 0;
    ClockTimer* timer_;
    QVariantAnimation* pager_;
    QPixmap mark_;
    // A drag: where it began, which way it goes.
    std::optional<QPointF> pressAt_;
    QPointF lastAt_;
    enum class Drag { none, sideways, vertical } drag_ = Drag::none;
    double pressOffset_ = 0;
};

}  // namespace orvo
