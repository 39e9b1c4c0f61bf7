#include "ui/notice_room.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orvo {
namespace {

constexpr const char* kTaken = "orvoNoticeRoom";

// The window's notices and what each takes, kept on a child of the window.
class Strips : public QObject {
public:
    explicit Strips(QWidget* window) : QObject(window), window_(window), base_(window->contentsMargins())
    {
        setObjectName(QString::fromLatin1(kTaken));
    }
    static Strips* of(const QWidget* window, bool make)
    {
        if (auto* s = window->findChild<Strips*>(QString::fromLatin1(kTaken), Qt::FindDirectChildrenOnly)) return s;
        return make ? new Strips(const_cast<QWidget*>(window)) : nullptr;
    }

    void set(QWidget* notice, NoticeRoom::Edge edge, int height)
    {
        if (height <= 0) {
            if (!notices_.remove(notice)) return;
        } else {
            if (!notices_.contains(notice))
                QObject::connect(notice, &QObject::destroyed, this, [this, notice] {
                    notices_.remove(notice);
                    applySoon();
                });
            notices_.insert(notice, {edge, height});
        }
        applySoon();
    }
    QMargins applied() const { return applied_; }
    QMargins taken() const
    {
        QMargins m;
        for (const Taken& t : notices_) {
            if (t.edge == NoticeRoom::Edge::top) m.setTop(std::max(m.top(), t.height));
            else m.setBottom(std::max(m.bottom(), t.height));
        }
        return m;
    }

private:
    struct Taken {
        NoticeRoom::Edge edge;
        int height;
    };
    // The page gives up (or takes back) the strip on the next turn of the event loop, never
    // inside the call that shows or closes a notice: that call may come while the page's own
    // state is half changed (a notice said from a signal of the data the page shows), and the
    // page is laid out anew at once when its room changes.
    void applySoon()
    {
        if (queued_) return;
        queued_ = true;
        QMetaObject::invokeMethod(this, &Strips::apply, Qt::QueuedConnection);
    }
    void apply()
    {
        queued_ = false;
        if (!window_) return;
        applied_ = taken();
        // The window's layout lays its content out anew, and the overlays hear the change
        // (QEvent::ContentsRectChange) and follow contentArea().
        if (window_->contentsMargins() != base_ + applied_) window_->setContentsMargins(base_ + applied_);
    }

    bool queued_ = false;
    QMargins applied_;  // what the page has given up so far

    QPointer<QWidget> window_;
    QMargins base_;
    QHash<QWidget*, Taken> notices_;
};

}  // namespace

void NoticeRoom::take(QWidget* window, QWidget* notice, Edge edge, int height)
{
    if (!window || !notice) return;
    if (Strips* strips = Strips::of(window, height > 0)) strips->set(notice, edge, height);
}

QMargins NoticeRoom::taken(const QWidget* window)
{
    const Strips* strips = window ? Strips::of(window, false) : nullptr;
    return strips ? strips->taken() : QMargins();
}

QRect NoticeRoom::contentArea(const QWidget* window)
{
    if (!window) return {};
    const Strips* strips = Strips::of(window, false);
    return window->rect().marginsRemoved(strips ? strips->applied() : QMargins());
}

}  // namespace orvo
