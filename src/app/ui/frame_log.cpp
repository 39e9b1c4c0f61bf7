#include "ui/frame_log.h"

#include "core/timeline_marks.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTime>
#include <QWidget>
#include <QWindow>

namespace orvo {

namespace {

std::FILE* markOut = nullptr;

void writeMark(const char* kind, const QString& detail)
{
    const QByteArray at = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    std::fprintf(markOut, "[%s] at %s %s\n", kind, at.constData(), detail.toUtf8().constData());
    std::fflush(markOut);
}

}  // namespace

FrameLog::FrameLog(std::FILE* out) : out_(out), thread_(QThread::currentThread())
{
    clock_.start();
    markOut = out_;
    timeline::setSink(&writeMark);
}

FrameLog::~FrameLog()
{
    if (markOut == out_) timeline::setSink(nullptr);
}

bool FrameLog::requested()
{
    const QByteArray value = qgetenv("ORVO_FRAME_LOG");
    return !value.isEmpty() && value != "0";
}

bool FrameLog::isFrame(QObject* receiver, QEvent* event)
{
    // A window's first frame (and any after it was hidden or covered) is painted while its expose
    // event is handled, the later ones at its update requests.
    // An update request that comes before the window is exposed paints nothing: it is no frame.
    if (event->type() == QEvent::Expose) return receiver->isWindowType() && static_cast<QWindow*>(receiver)->isExposed();
    if (event->type() != QEvent::UpdateRequest || !receiver->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(receiver);
    return widget->isWindow() && widget->windowHandle() && widget->windowHandle()->isExposed();
}

void FrameLog::leave(const QMetaObject* receiverClass, int type, bool outermost, bool frame, qint64 start)
{
    --depth_;
    if (!outermost && !frame) return;
    const qint64 took = clock_.nsecsElapsed() - start;
    if (outermost && took > longestNs_) {
        longestNs_ = took;
        longestWhat_.clear();
        if (took > kNamedGapNs && receiverClass) longestWhat_ = describe(receiverClass, type);
    }
    if (!frame) return;
    // The paint itself counts in the gap only when it was the outermost event.
    const QByteArray at = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
    const bool paintWasLongest = took >= longestNs_;
    const qint64 gap = qMax(longestNs_, took);
    const QByteArray what = paintWasLongest ? (gap > kNamedGapNs ? QByteArrayLiteral(" in the paint") : QByteArray()) : longestWhat_;
    std::fprintf(out_, "[Frame] at %s paint %.2f ms, longest gap %.2f ms%s\n", at.constData(), double(took) / 1e6,
                 double(gap) / 1e6, what.constData());
    std::fflush(out_);
    longestNs_ = 0;
    longestWhat_.clear();
}

QByteArray FrameLog::describe(const QMetaObject* receiverClass, int type)
{
    static const int typeEnum = QEvent::staticMetaObject.indexOfEnumerator("Type");
    const char* name = QEvent::staticMetaObject.enumerator(typeEnum).valueToKey(type);
    QByteArray out = " in ";
    out += name ? QByteArray(name) : QByteArray::number(type);
    out += " to ";
    out += receiverClass->className();
    return out;
}

}  // namespace orvo
