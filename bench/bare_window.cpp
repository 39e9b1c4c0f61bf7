// A bare Qt window of the client's size, built with the same compiler and flags, to compare the
// client's start and memory against: it prints when its first frame was painted (the same line as
// the client's frame log, ORVO_FRAME_LOG, written at the same moment: once the window's first
// expose event, painted and flushed, has been handled) and its resident memory 300 ms later, then
// quits when given --quit.
//
// Built as floor_window (ORVO_FLOOR_WINDOW), it is the floor of the client's start that is Qt's own:
// it links the Qt modules the client's library links (Network, WebSockets, DBus, Svg, Concurrent),
// connects to the session bus on a thread of its own as the client does, and once its first frame
// is out shows what the signed-out client shows by then, in the same kind of widgets: a page of
// texts in the client's face (Inter) under an application style sheet, buttons, a drop-down, a
// radial gradient, an SVG picture, and a network access manager (no TLS: the client's first
// screen makes no secure connection either). None of the client's own code.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#if defined(ORVO_FLOOR_WINDOW)
#include <QComboBox>
#include <QDBusConnection>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QThread>
#include <QVBoxLayout>
#endif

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
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x12, 0x14, 0x18));
#if defined(ORVO_FLOOR_WINDOW)
        if (!page_) return;
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient halo(QPointF(width() - 300, 70), 210);
        halo.setColorAt(0, QColor(0x7c, 0x5c, 0xff, 51));
        halo.setColorAt(0.7, QColor(0x7c, 0x5c, 0xff, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(width() - 300, 70), 210, 210);
        if (logo_.isValid()) logo_.render(&p, QRectF(40, 24, 32, 32));
#endif
    }

public:
    void firstFrameShown()
    {
        std::printf("[Frame] at %s first frame\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))));
        std::fflush(stdout);
#if defined(ORVO_FLOOR_WINDOW)
        QTimer::singleShot(0, this, &BareWindow::showPage);
#endif
        QTimer::singleShot(300, this, [this] {
            std::printf("resident %ld kB\n", residentKb());
            std::fflush(stdout);
            if (quit_) QApplication::quit();
        });
    }

private:
#if defined(ORVO_FLOOR_WINDOW)
    void showPage()
    {
        qApp->setStyleSheet(QStringLiteral(
            "QWidget { font-family: Inter; font-size: 15px; color: #e4e4e7; }"
            "QLabel#title { font-size: 40px; font-weight: 700; }"
            "QPushButton { background: #7c5cff; border: none; border-radius: 12px; padding: 12px 28px; font-weight: 600; }"
            "QPushButton:hover { background: #8b6dff; }"
            "QPushButton#secondary { background: transparent; border: 1px solid #3f3f46; }"
            "QComboBox { background: #18181b; border: 1px solid #3f3f46; border-radius: 8px; padding: 6px 12px; }"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(80, 80, 80, 80);
        auto* language = new QComboBox(this);
        language->addItems({QStringLiteral("English"), QStringLiteral("Português"), QStringLiteral("Español")});
        layout->addWidget(language, 0, Qt::AlignRight);
        layout->addStretch(1);
        auto* title = new QLabel(QStringLiteral("Book the venue's rooms and areas"), this);
        title->setObjectName(QStringLiteral("title"));
        title->setWordWrap(true);
        layout->addWidget(title);
        auto* body = new QLabel(QStringLiteral("See what is free, ask for a booking and follow it until the day, "
                                               "from this desk or wherever you are."), this);
        body->setWordWrap(true);
        layout->addWidget(body);
        layout->addStretch(1);
        auto* buttons = new QHBoxLayout;
        auto* skip = new QPushButton(QStringLiteral("Skip"), this);
        skip->setObjectName(QStringLiteral("secondary"));
        buttons->addWidget(skip);
        buttons->addStretch(1);
        buttons->addWidget(new QPushButton(QStringLiteral("Continue"), this));
        layout->addLayout(buttons);
        logo_.load(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>"
                              "<circle cx='16' cy='16' r='14' fill='none' stroke='white' stroke-width='3'/></svg>"));
        network_ = new QNetworkAccessManager(this);
        page_ = true;
        update();
    }

    bool page_ = false;
    QSvgRenderer logo_;
    QNetworkAccessManager* network_ = nullptr;
#endif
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
#if defined(ORVO_FLOOR_WINDOW)
    // The session bus, connected on a thread of its own while the window is built.
    QThread* bus = QThread::create([] { QDBusConnection::sessionBus(); });
    QObject::connect(bus, &QThread::finished, bus, &QObject::deleteLater);
    bus->start();
#endif
    BareWindow window(app.arguments().contains(QStringLiteral("--quit")));
    app.window = &window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(1280, 820);
    window.show();
    return app.exec();
}
