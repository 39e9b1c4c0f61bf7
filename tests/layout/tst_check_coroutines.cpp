// The coroutine check: it names every co_await that builds a lambda holding copies (GCC 12 destroys
// such a closure twice), lets named builders, empty, reference and `this` captures, subscripts,
// comments and texts pass, and finds none in the sources.
#include "test_main.h"
#include <QProcess>
#include <QTest>

namespace {

struct CheckOutcome {
    int exitCode = -1;
    QStringList lines;
};

CheckOutcome checkCoroutines(const QStringList& dirs)
{
    QProcess process;
    process.start(QStringLiteral(ORVO_PYTHON), QStringList{QStringLiteral(ORVO_CHECK_COROUTINES)} + dirs);
    if (!process.waitForFinished(60000)) return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

}  // namespace

class TestCheckCoroutines : public QObject {
    Q_OBJECT

private slots:
    void plantedFormsAreNamed()
    {
        const CheckOutcome outcome = checkCoroutines({QStringLiteral(ORVO_COROUTINE_FIXTURES)});
        const QString message = QStringLiteral(": a co_await builds a lambda that holds copies: name it before the co_await");
        QCOMPARE(outcome.lines, (QStringList{QStringLiteral("awaits.cpp:4") + message, QStringLiteral("awaits.cpp:6") + message,
                                             QStringLiteral("awaits.cpp:11") + message}));
        QCOMPARE(outcome.exitCode, 1);
    }

    void theSourcesPass()
    {
        const CheckOutcome outcome = checkCoroutines({QStringLiteral(ORVO_SOURCES), QStringLiteral(ORVO_TEST_SOURCES)});
        QCOMPARE(outcome.lines, QStringList{QStringLiteral("check-coroutines: no co_await builds a lambda that holds copies")});
        QCOMPARE(outcome.exitCode, 0);
    }
};

ORVO_TEST_GUILESS_MAIN(TestCheckCoroutines)
#include "tst_check_coroutines.moc"
