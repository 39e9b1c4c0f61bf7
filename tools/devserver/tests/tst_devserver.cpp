// The developer server as a program: the ports it opens and the files it keeps.
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QHostAddress kHost(QStringLiteral("127.0.0.3"));

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(kHost, 0) ? probe.serverPort() : 0;
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(kHost, port);
    return socket.waitForConnected(5000);
}

// The status line of a plain GET through `port`.
QByteArray statusThrough(quint16 port, const QByteArray& path)
{
    QTcpSocket socket;
    socket.connectToHost(kHost, port);
    if (!socket.waitForConnected(5000)) return {};
    socket.write("GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (!answer.contains("\r\n") && socket.waitForReadyRead(5000)) answer += socket.readAll();
    return answer.left(answer.indexOf("\r\n"));
}

}  // namespace

class TstDevServer : public QObject {
    Q_OBJECT

private slots:
    void opensOnlyTheNamedPorts_data();
    void opensOnlyTheNamedPorts();
};

void TstDevServer::opensOnlyTheNamedPorts_data()
{
    QTest::addColumn<bool>("realtimePort");
    QTest::newRow("one port") << false;
    QTest::newRow("and the realtime port") << true;
}

// A server on a port of its own opens that port alone (nothing on 7777, where another server may
// be), and takes the realtime channel on a second one only when told; the tickets are kept in its
// data folder under its address and port.
void TstDevServer::opensOnlyTheNamedPorts()
{
    QFETCH(bool, realtimePort);
    const QString program = qEnvironmentVariable("ORVO_DEVSERVER");
    QVERIFY2(QFile::exists(program), "ORVO_DEVSERVER names the server's program");
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const quint16 port = freePort();
    const quint16 realtime = freePort();
    QVERIFY(port && realtime && port != realtime && port != 7777 && realtime != 7777);
    QStringList arguments{"--host", kHost.toString(), "--port", QString::number(port), "--data", data.path()};
    if (realtimePort) arguments << "--realtime-port" << QString::number(realtime);

    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(program, arguments);
    QVERIFY(server.waitForStarted());
    QByteArray printed;
    while (!printed.contains("Demo accounts") && server.state() == QProcess::Running && server.waitForReadyRead(60000))
        printed += server.readAllStandardOutput();
    QVERIFY2(printed.contains("Demo accounts"), printed.constData());

    QCOMPARE(statusThrough(port, "/api/version/current"), QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(!accepts(7777));
    QCOMPARE(accepts(realtime), realtimePort);
    if (realtimePort) QCOMPARE(statusThrough(realtime, "/api/version/current"), QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(QFile::exists(QDir(data.path()).filePath(QStringLiteral("tickets-127.0.0.3-%1-seed1.json").arg(port))));

    server.terminate();
    QVERIFY(server.waitForFinished());
}

QTEST_GUILESS_MAIN(TstDevServer)
#include "tst_devserver.moc"
