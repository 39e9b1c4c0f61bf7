// A bare Qt window of the client's size, built with the same compiler and flags, to compare the
// client's start and memory against: it prints when its first frame was painted (the same line as
// the client's frame log, ORVO_FRAME_LOG, written at the same moment: once the window's first
// expose event, painted and flushed, has been handled) and its resident memory 300 ms later, then
// quits when given --quit.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool quit) : quit_(quit) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x12, 0x14, 0x18)); }

public:
    void firstFrameShown()
    {
        std::printf("[Frame] at %s first frame\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))));
        std::fflush(stdout);
        QTimer::singleShot(300, this, [this] {
            std::printf("resident %ld kB\n", residentKb());
            std::fflush(stdout);
            if (quit_) QApplication::quit();
        });
    }

private:
    bool quit_;
};

// Tells the window once its first frame is out: the first expose event of a window that is
// exposed, handled (the frame painted and flushed).
class BareApplication : public QApplication {
public:
    using QApplication::QApplication;
    BareWindow* window = nullptr;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool firstExpose = !shown_ && event->type() == QEvent::Expose && receiver->isWindowType() &&
                                 static_cast<QWindow*>(receiver)->isExposed();
        const bool handled = QApplication::notify(receiver, event);
        if (firstExpose && window) {
            shown_ = true;
            window->firstFrameShown();
        }
        return handled;
    }

private:
    bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    BareApplication app(argc, argv);
    BareWindow window(app.arguments().contains(QStringLiteral("--quit")));
    app.window = &window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(1280, 820);
    window.show();
    return app.exec();
}
