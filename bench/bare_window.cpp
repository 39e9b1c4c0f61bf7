// A bare Qt window of the client's size, built with the same compiler and flags, to compare the
// client's start and memory against: it prints when its first frame was painted (the same line as
// the client's frame log, ORVO_FRAME_LOG) and its resident memory 300 ms later, then quits when
// given --quit.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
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
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x12, 0x14, 0x18));
        if (painted_) return;
        painted_ = true;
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
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window(app.arguments().contains(QStringLiteral("--quit")));
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(1280, 820);
    window.show();
    return app.exec();
}
