// The small shared rules of the application core: error sentences, file addresses, wire dates,
// quick-fill, file kinds, saving files from outside, plain downloads, permissions, theme state.
#include "core/api_config.h"
#include "core_fakes.h"
#include "core/l10n/l10n.h"
#include "platform/plugin_registry.h"
#include "core/theme_provider.h"
#include "core/api_errors.h"
#include "shell/navigation_service.h"
#include "session/permissions_service.h"
#include "stand_in_backend.h"
#include "await.h"
#include "test_environment.h"
#include "core/absolute_url.h"
#include "documents/download_file.h"
#include "documents/file_download.h"
#include "core/file_utils.h"
#include "core/machine_date.h"
#include "core/error_message.h"
#include "core/reconnecting_socket.h"
#include "core/memory_release.h"
#include "core/off_thread.h"
#include "platform/module_loader.h"
#include "platform/worker_pool.h"
#include "session/quick_fill.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace orvo;

// The tables below carry failures as std::exception_ptr, and QTest::addColumn and QFETCH pass
// every cell through Qt's meta-type system, which has to know the type.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {
// The expected sentences are spelled out in full, so a change of wording in errorMessage() fails
// the tables below until the same change is made here.
const QString kOffline = QStringLiteral("No internet connection. Check your Wi-Fi or mobile data.");
const QString kUnreachable = QStringLiteral("Couldn't reach the server. Try again in a moment.");
const QString kSlow = QStringLiteral("The server took too long to answer. Try again.");
const QString kSecure = QStringLiteral(
    "Couldn't establish a secure connection. Check the date and time on your device, or try another network.");
const QString kExpired = QStringLiteral("Your session expired. Please sign in again.");
const QString kForbidden = QStringLiteral("You don't have permission for this.");
const QString kMissing = QStringLiteral("We couldn't find what you were looking for.");
const QString kTooMany = QStringLiteral("Too many attempts. Wait a moment and try again.");
const QString kServer = QStringLiteral("Something went wrong on our side. Try again shortly.");
const QString kGeneric = QStringLiteral("Something went wrong. Try again.");

// Hidden and system entries are listed too, so a dot file or a dangling link left in the folder
// shows up in a comparison. Sorting by name gives a fixed order that can be compared with a
// literal list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
}  // namespace

// Under AddressSanitizer its own allocator serves every allocation, not the C library's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer with a macro, Clang through __has_feature. The test of the feature
// sits in an #if of its own because a preprocessor without __has_feature could not parse the call
// within the #elif line.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// QtTest runs each private slot as a test of its own. A slot whose name ends in _data only fills
// the table for the slot of the same name without the ending, which then runs once per row and
// picks up its cells with QFETCH.
class TestCoreRules : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> env;

private slots:
    // QtTest calls init() and cleanup() around each row of a table, not just around each function,
    // so every row gets a new environment.
    void init() { env = std::make_unique<test::TestEnvironment>(); }
    // Runs after a failed check as well. Resetting here destroys the old environment before the
    // next one is built; the assignment in init() alone would construct the new one while the old
    // one still lived.
    void cleanup() { env.reset(); }

    // ---- error sentences ------------------------------------------------------------------

    // Asks for a release that keep coming (replies decoded one after another through a flood of
    // reloads) still give the freed memory back while they come, not only once they stop: every
    // worker keeps what it freed until then, and the process held several times its data.
    void releasesComeWhileAsksKeepComing()
    {
        // The tests compare the counter with its value at their start, because releases asked for
        // by earlier tests have already been counted in the same process.
        const int before = memory::releasesDone();
        QTimer asks;
        QObject::connect(&asks, &QTimer::timeout, [] { memory::releaseSoon(); });
        // An ask every 100 ms means some 60 of them within the 6 s allowed below. A release that
        // started its wait afresh with each ask would not come while the timer runs.
        asks.start(100);
        memory::releaseSoon();
        // The QTRY macros keep the event loop running while they wait, and that is what lets the
        // timer fire in the meantime.
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > before, 6000);
        // The timer was never stopped, so the release counted above came between asks and not
        // after the last one.
        QVERIFY(asks.isActive());
    }

    // A list freed on a worker (one a newer load replaced) is given back to the system too, as
    // what work on a worker freed is.
    void aListFreedOnAWorkerIsGivenBack()
    {
        const int before = memory::releasesDone();
        // About 1 MB in a thousand separate blocks. The test does not call releaseSoon() itself:
        // it relies on freeOffThread() leading to a release.
        freeOffThread(QList<QByteArray>(1000, QByteArray(1024, 'x')));
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > before, 6000);
    }

    // What a worker allocated and freed goes back to the system with the release, however the
    // allocator had sized its heaps: a reply's bytes freed there first (which lets the allocator
    // keep up to twice their size free before it trims), then a list of many small records made
    // and freed there. A heap of the worker's own kept the freed records resident for good: the
    // release does not reach the free end of such a heap.
    void memoryAWorkerFreedGoesBack()
    {
        // Reads the resident anonymous memory of the process in KB, which leaves out pages mapped
        // from files such as libraries. "RssAnon:" has 8 characters, so mid(8) leaves the padding,
        // the number and the unit, and the first word after trimming is the number. The result is
        // -1 when the file or the line is absent.
        const auto ownKb = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly)) return qint64(-1);
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("RssAnon:")) return line.mid(8).trimmed().split(' ').first().toLongLong();
            return qint64(-1);
        };
        if (ownKb() < 0) QSKIP("no /proc/self/status here");
        if (kAddressSanitizer) QSKIP("AddressSanitizer's allocator keeps what is freed in a quarantine of its own");
        const int done = memory::releasesDone();
        // What earlier tests freed is given back before the starting figure is taken. Otherwise it
        // could go back during the second release, lower the final figure and hide memory that the
        // worker's part had kept.
        memory::releaseSoon();
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > done, 6000);
        const qint64 before = ownKb();
        // A thread of its own, not one of a pool, so it has ended before the memory is measured.
        // The inner braces free the 24 MiB reply before the first record is made; the 40,000
        // records of 1000 bytes are freed when the function returns, still on this thread.
        QThread* worker = QThread::create([] {
            { QByteArray reply(24 << 20, 'x'); }
            QList<QByteArray> records;
            for (int i = 0; i < 40'000; ++i) records.append(QByteArray(1000, char('a' + i % 26)));
        });
        worker->start();
        // A QThread must not be destroyed while it runs. If the wait fails, the check returns
        // before the delete and leaves the thread object alone.
        QVERIFY(worker->wait(20000));
        delete worker;
        // Counted afresh after the worker has ended, so the release waited for below is one that
        // can include what the worker freed.
        const int released = memory::releasesDone();
        memory::releaseSoon();
        QTRY_VERIFY_WITH_TIMEOUT(memory::releasesDone() > released, 6000);
        // The limit is 12,288 KB, less than a third of the roughly 40,000 KB of records. The
        // margin allows for what the rest of the process takes up in between, while a heap kept
        // whole would go well past it.
        const qint64 kept = ownKb() - before;
        QVERIFY2(kept < 12 * 1024, qPrintable(QStringLiteral("%1 KB kept of about 40,000 KB freed").arg(kept)));
    }

    // Small blocks freed are merged with their neighbours at once, none kept aside to be tidied
    // later: the allocator tidied such blocks all in one step, under the heap's lock, at the next
    // large free (the hundreds of thousands of a large account's bookings freed on a worker: the
    // window's thread waited on that lock in the middle of a frame).
    void smallBlocksFreedAreMergedAtOnce()
    {
#if defined(__GLIBC__)
        if (kAddressSanitizer) QSKIP("AddressSanitizer's allocator is its own");
        std::vector<char*> blocks;
        // The sizes cycle through 16, 32, 48, 64, 80 and 96 bytes, small enough for the lists in
        // which the GNU allocator by default sets freed blocks aside unmerged on 64-bit systems.
        // With over 3,000 blocks of each size, the small cache each thread has cannot take them
        // all.
        for (int i = 0; i < 20'000; ++i) {
            blocks.push_back(static_cast<char*>(std::malloc(16 + (i % 6) * 16)));
            blocks.back()[0] = char(i);
        }
        for (char* block : blocks) std::free(block);
        // fsmblks is the number of bytes in freed blocks that were set aside unmerged, so zero
        // means that no block went there.
        QCOMPARE(mallinfo2().fsmblks, size_t(0));
#else
        QSKIP("a setting of the GNU allocator");
#endif
    }

    // Both pools start all their threads ahead and keep them: work that comes later makes no
    // thread (a thread made while a worker loads a library waits for the loader, and the window's
    // thread, which makes it, with it). Blocking work runs on the workers' pool, never on the one
    // Qt's painting splits large images across and waits for.
    void threadPoolsStartAheadAndStayApart()
    {
        // Comes before the first count, so the threads made ahead are already part of the figure
        // that must not change.
        platform::startThreadPools();
        // Linux shows one directory per thread of the process here, so the number of entries is
        // the number of threads, whichever pool or library made them.
        const auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
        const qsizetype before = threads();
        for (QThreadPool* pool : {QThreadPool::globalInstance(), &platform::workerPool()}) {
            // The tasks use these semaphores by reference, so the semaphores have to outlive them.
            // "running" counts the tasks that have begun, "gate" holds them there, and "finished"
            // counts those that are through.
            QSemaphore running, gate, finished;
            // As many tasks as the pool may have threads, each held at the gate, keep all of its
            // threads busy at once. A pool that had not started them all would have to make the
            // rest now, and the count would rise.
            const int count = pool->maxThreadCount();
            for (int i = 0; i < count; ++i)
                pool->start([&] {
                    running.release();
                    gate.acquire();
                    finished.release();
                });
            // The result is only kept here and checked further down. A failing check returns from
            // the function at once, which would destroy the semaphores while tasks are still
            // blocked on them.
            const bool allRunning = running.tryAcquire(count, 10000);
            const qsizetype during = threads();
            // Lets all the tasks go, including any that start late, before a check can leave the
            // function.
            gate.release(count);
            QVERIFY(finished.tryAcquire(count, 10000));
            QVERIFY(allRunning);
            QCOMPARE(during, before);
        }
        // Reports where it runs: first whether on the workers' pool, then whether on Qt's global
        // pool. The expected pair (true, false) therefore also proves that the two pools are
        // distinct.
        const auto where = [] {
            return std::pair{platform::workerPool().contains(QThread::currentThread()), QThreadPool::globalInstance()->contains(QThread::currentThread())};
        };
        QCOMPARE(test::await(offThread(where)), std::pair(true, false));
        // A module is loaded on a worker of the same pool (an unknown one loads nothing and says so).
        QVERIFY(!test::await(platform::loadModuleOffThread(QStringLiteral("orvo_no_such_module"))));
        // Neither the work sent through offThread() nor the attempt to load a module has added a
        // thread.
        QCOMPARE(threads(), before);
    }

    // Each row gives a raw failure text and the sentence the user should see. The rows go from
    // recognised wordings, through texts that merely resemble them, to texts that pass unchanged
    // or are replaced by the generic sentence.
    void errorMessageTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host lookup") << "SocketException: Failed host lookup: 'api.example'" << kOffline;
        QTest::newRow("no address") << "No address associated with hostname" << kOffline;
        QTest::newRow("nodename") << "nodename nor servname provided" << kOffline;
        QTest::newRow("refused") << "SocketException: Connection refused" << kUnreachable;
        QTest::newRow("unreachable") << "Network is unreachable" << kUnreachable;
        QTest::newRow("closed") << "Connection closed before full header was received" << kUnreachable;
        QTest::newRow("reset") << "Connection reset by peer" << kUnreachable;
        QTest::newRow("time-out") << "TimeoutException after 30 s" << kSlow;
        QTest::newRow("timed out") << "The operation timed out" << kSlow;
        QTest::newRow("handshake") << "HandshakeException: handshake failed" << kSecure;
        QTest::newRow("certificate") << "bad certificate" << kSecure;
        QTest::newRow("401") << "Request failed with status 401" << kExpired;
        QTest::newRow("unauthorized") << "Unauthorized" << kExpired;
        // The number alone is enough, with no words around it.
        QTest::newRow("403") << "403" << kForbidden;
        QTest::newRow("forbidden") << "Forbidden area" << kForbidden;
        QTest::newRow("404 anywhere") << "Error 404: no route" << kMissing;
        // The phrase is matched wherever it stands, so even a readable sentence of the backend
        // gives way to the common one. ownErrorMessage() keeps such a sentence, as its own table
        // shows.
        QTest::newRow("not found") << "Booking not found" << kMissing;
        QTest::newRow("429") << "status 429" << kTooMany;
        QTest::newRow("too many") << "Too Many Requests" << kTooMany;
        QTest::newRow("500") << "HTTP 500" << kServer;
        // Brackets end a number just as spaces do.
        QTest::newRow("502") << "(502)" << kServer;
        QTest::newRow("503") << "503 Service Unavailable" << kServer;
        QTest::newRow("internal") << "Internal Server Error" << kServer;
        // Groups are tried in order: a time-out that mentions 404 is still a time-out.
        QTest::newRow("first group wins") << "timeout while fetching /404" << kSlow;
        // Status numbers match as whole numbers only.
        QTest::newRow("4041 is not 404") << "Your booking number is 4041." << "Your booking number is 4041.";
        // The digits 500 do occur inside 15003, so a plain search for the text would have blamed
        // the server.
        QTest::newRow("15003 is not 500") << "Room 15003 is taken" << "Room 15003 is taken";
        QTest::newRow("plain sentence") << "The room is already booked today." << "The room is already booked today.";
        // Only the leading "Exception: " goes; what is left reads as a sentence and is shown.
        QTest::newRow("prefix removed") << "Exception: The date is in the past" << "The date is in the past";
        // Once the prefix is removed, "FormatException: bad json" remains. The remainder is judged
        // again and is still not fit to show.
        QTest::newRow("still technical") << "Exception: FormatException: bad json" << kGeneric;
        QTest::newRow("OS Error") << "OS Error: disk full" << kGeneric;
        QTest::newRow("stack") << "oops #0 main.dart" << kGeneric;
        QTest::newRow("type error") << "type 'Null' is not a subtype" << kGeneric;
        QTest::newRow("empty") << "" << kGeneric;
        // Spaces alone count as no text at all, so the user does not get an empty message.
        QTest::newRow("blank") << "   " << kGeneric;
        // The longest text still shown as it is: the limit of 160 is inclusive, and one character
        // more gives the generic sentence.
        QTest::newRow("160 characters") << QString(160, QLatin1Char('a')) << QString(160, QLatin1Char('a'));
        QTest::newRow("161 characters") << QString(161, QLatin1Char('a')) << kGeneric;
    }

    void errorMessageTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(errorMessage(text), expected);
    }

    // Checks the overloads that take a failure instead of a text: exception objects, and exception
    // pointers that have to be opened to see what they hold.
    void errorMessageOfFailures()
    {
        QCOMPARE(errorMessage(ApiException(QStringLiteral("Room already taken at 10:00."))),
                 QStringLiteral("Room already taken at 10:00."));
        QCOMPARE(errorMessage(TimeoutException(30)), kSlow);
        QCOMPARE(errorMessage(UnauthorizedException()), kExpired);
        // The exception inside the pointer is found and its text goes through the same matching as
        // a plain string, here by the number 404.
        QCOMPARE(errorMessage(std::make_exception_ptr(ApiException(QStringLiteral("Error 404")))), kMissing);
        // A null pointer holds nothing that could be rethrown, so it must be answered without
        // trying.
        QCOMPARE(errorMessage(std::exception_ptr()), kGeneric);
        // Anything can be thrown in C++. An int has no what() to read, so the generic sentence is
        // all that can be said.
        QCOMPARE(errorMessage(std::make_exception_ptr(42)), kGeneric);
    }

    // The sign-in and password pages keep what the backend answered, never a transport's text.
    void ownErrorMessageOfFailures_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backend sentence") << std::make_exception_ptr(ApiException(QStringLiteral("Invalid credentials")))
                                          << QStringLiteral("Invalid credentials");
        // errorMessage() would turn this into the common "couldn't find" sentence because of the
        // words "not found"; here the backend's own answer stays.
        QTest::newRow("backend 404 sentence") << std::make_exception_ptr(ApiException(QStringLiteral("User not found")))
                                              << QStringLiteral("User not found");
        // Here the exception's own text is kept, whereas errorMessage() answers the same exception
        // with the sentence about an expired session.
        QTest::newRow("refused sign-in") << std::make_exception_ptr(UnauthorizedException()) << QStringLiteral("Unauthorized");
        QTest::newRow("time-out") << std::make_exception_ptr(TimeoutException(30)) << kSlow;
        QTest::newRow("refused connection")
            << std::make_exception_ptr(NetworkException(QStringLiteral("SocketException: Connection refused (connection refused)")))
            << kUnreachable;
        // The text "boom" matches no known wording, so it is the type NetworkException that leads
        // to this sentence.
        QTest::newRow("other socket failure") << std::make_exception_ptr(NetworkException(QStringLiteral("SocketException: boom")))
                                              << kUnreachable;
        QTest::newRow("bad reply") << std::make_exception_ptr(FormatException(QStringLiteral("bad json"))) << kGeneric;
        // The exception is a standard one and not one of the application's, so its text is
        // withheld even though it can be read.
        QTest::newRow("not ours") << std::make_exception_ptr(std::runtime_error("std::bad_alloc")) << kGeneric;
        QTest::newRow("nothing") << std::exception_ptr() << kGeneric;
    }

    void ownErrorMessageOfFailures()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        QCOMPARE(ownErrorMessage(failure), expected);
    }

    // ---- reconnection -----------------------------------------------------------------------

    // The one backoff rule of both long-lived sockets: the first delay doubles per drop up to
    // 30 s, and the jitter comes on top.
    void reconnectDelays_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("jitter");
        QTest::addColumn<QList<int>>("delays");
        // With no jitter the steps are 5000, 10000 and 20000; the next doubling would give 40000
        // and is cut to 30000, where it stays.
        QTest::newRow("realtime channel") << 5000 << 0 << QList<int>{5000, 10000, 20000, 30000, 30000, 30000};
        // The cap applies before the jitter is added: 3000, 6000, 12000 and 24000 each gain 999,
        // then 48000 is cut to 30000 and becomes 30999. A wait can thus exceed the ceiling by the
        // jitter.
        QTest::newRow("chat socket") << 3000 << 999 << QList<int>{3999, 6999, 12999, 24999, 30999, 30999};
    }
    void reconnectDelays()
    {
        QFETCH(int, first);
        QFETCH(int, jitter);
        QFETCH(QList<int>, delays);
        QList<int> got;
        // Attempts count from 0, and attempt 0 already waits the whole first delay.
        for (int attempt = 0; attempt < delays.size(); ++attempt)
            got << ReconnectingSocket::delayFor(attempt, first, jitter);
        QCOMPARE(got, delays);
        // Far into a long outage the wait stays at the ceiling.
        QCOMPARE(ReconnectingSocket::delayFor(1000, first, 0), ReconnectingSocket::kMaxDelayMs);
    }

    // ---- addresses, dates, quick-fill -----------------------------------------------------

    void absoluteUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // No path gives no address, not the bare address of the backend, so a caller can still
        // tell that there is no file.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("slash") << "/uploads/a.pdf" << "https://api.orvo.test/uploads/a.pdf";
        QTest::newRow("no slash") << "uploads/a.pdf" << "https://api.orvo.test/uploads/a.pdf";
        QTest::newRow("two slashes lose one") << "//uploads/a.pdf" << "https://api.orvo.test//uploads/a.pdf";
        QTest::newRow("https kept") << "https://cdn.example/x.png" << "https://cdn.example/x.png";
        QTest::newRow("http kept") << "http://cdn.example/x.png" << "http://cdn.example/x.png";
        QTest::newRow("query kept") << "/uploads/a.pdf?sig=1&x=2" << "https://api.orvo.test/uploads/a.pdf?sig=1&x=2";
        // Whatever the text, it stays a path on the backend's origin.
        QTest::newRow("other host") << "//evil.example/x" << "https://api.orvo.test//evil.example/x";
        QTest::newRow("file scheme") << "file:///etc/passwd" << "https://api.orvo.test/file:///etc/passwd";
        // The ".." steps cannot climb above the root of the host, so they vanish and the rest of
        // the path remains.
        QTest::newRow("dot segments") << "../../etc/passwd" << "https://api.orvo.test/etc/passwd";
    }

    void absoluteUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // The base address is set for the whole process and has to be in place before
        // getAbsoluteUrl() is called.
        ApiConfig::setBaseUrlForTesting(QStringLiteral("https://api.orvo.test"));
        const QString url = getAbsoluteUrl(path);
        QCOMPARE(url, expected);
        // Comparing texts does not show how a URL parser splits them, so the host is read back
        // through QUrl. This matters for a path such as "//evil.example/x", which taken alone
        // would name another host. Full http and https addresses may point elsewhere and are left
        // out, as is the empty result.
        if (!url.isEmpty() && !path.startsWith(QLatin1String("http")))
            QCOMPARE(QUrl(url).host(), QStringLiteral("api.orvo.test"));
    }

    void machineDateUsesWesternDigits()
    {
        // A default-constructed QLocale is a copy of the current default, kept so that it can be
        // put back at the end: the default is shared by the whole process.
        const QLocale before;
        // Formatting that follows an Arabic default locale can write Arabic-Indic digits, which
        // would not do in a date meant for a machine.
        QLocale::setDefault(QLocale(QStringLiteral("ar")));
        QCOMPARE(MachineDate::date(QDate(2025, 3, 7)), QStringLiteral("2025-03-07"));
        QCOMPARE(MachineDate::month(QDate(2025, 3, 7)), QStringLiteral("2025-03"));
        QCOMPARE(MachineDate::parseDate(QStringLiteral("2025-12-31")), QDate(2025, 12, 31));
        // Another order of day, month and year gives an invalid date and is not guessed at.
        QVERIFY(!MachineDate::parseDate(QStringLiteral("31/12/2025")).isValid());
        QLocale::setDefault(before);
    }

    void quickFill_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("same") << "dev.user" << "dev.user" << true;
        QTest::newRow("case") << "Dev.User" << "dev.user" << true;
        QTest::newRow("other") << "maria" << "dev.user" << false;
        // The two empty texts are equal, so a comparison alone would enable quick-fill; an empty
        // account has to rule it out first.
        QTest::newRow("no account in the build") << "" << "" << false;
    }

    void quickFill()
    {
        QFETCH(QString, email);
        QFETCH(QString, account);
        QFETCH(bool, enabled);
        QCOMPARE(quickFillEnabledFor(email, account), enabled);
        // Holds for every row: with a null argument the answer is no, whatever the names are.
        QVERIFY(!quickFillEnabled(nullptr));
    }

    // ---- files ------------------------------------------------------------------------------

    void fileKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QColor>("color");
        // The ending is recognised in any mix of upper and lower case.
        QTest::newRow("image") << "photo.JPEG" << int(FileUtils::FileIcon::image) << QColor(0x9C, 0x27, 0xB0);
        QTest::newRow("upper-case pdf") << "REPORT.PDF" << int(FileUtils::FileIcon::pdf) << QColor(0xF4, 0x43, 0x36);
        // The last dot of this text belongs to ".png" in the query. The kind has to come from the
        // path alone, which ends in ".docx".
        QTest::newRow("signed link") << "https://x/files/a.docx?sig=a.b.png" << int(FileUtils::FileIcon::document)
                                     << QColor(0x21, 0x96, 0xF3);
        QTest::newRow("csv") << "table.csv" << int(FileUtils::FileIcon::table) << QColor(0x4C, 0xAF, 0x50);
        QTest::newRow("no extension") << "README" << int(FileUtils::FileIcon::file) << QColor(0x9E, 0x9E, 0x9E);
    }

    void fileKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, icon);
        QFETCH(QColor, color);
        QCOMPARE(int(FileUtils::getFileIcon(name)), icon);
        QCOMPARE(FileUtils::getFileIconColor(name), color);
        // The query contains a slash, so it has to be cut off before the last slash is looked for;
        // in the other order the name would come out as "2".
        QCOMPARE(FileUtils::getFileName(QStringLiteral("https://x/a/b/report.pdf?sig=1/2")), QStringLiteral("report.pdf"));
    }

    void hostileNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::newRow("parent") << "../x" << "x";
        QTest::newRow("deep parent") << "../../../../tmp/evil.sh" << "evil.sh";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        // Backslashes separate folders here on every platform, even where the file system would
        // accept them as part of a name.
        QTest::newRow("backslashes") << "..\\..\\boot.ini" << "boot.ini";
        // The leading dot is dropped, so the saved file is not hidden from the user.
        QTest::newRow("dot file") << ".bashrc" << "bashrc";
        // Nothing is left once the dots are gone, and the fixed name "download" takes the place of
        // an empty one.
        QTest::newRow("only dots") << ".." << "download";
        // Put together with QChar(0) because a plain literal would end at the NUL when converted
        // to a QString. The character is removed, not replaced, so "a" and "b.txt" close up to
        // "ab.txt".
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b.txt") << "ab.txt";
        QTest::newRow("newline") << "report\n.pdf" << "report.pdf";
        QTest::newRow("empty") << "" << "download";
    }

    void hostileNamesStayInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QTemporaryDir root;
        // The folder sits one level below the temporary root, so a name such as "../x" that got
        // through would land in the root, where the last check looks.
        const QString folder = root.filePath(QStringLiteral("Downloads"));
        QVERIFY(QDir().mkpath(folder));
        auto folders = std::make_shared<test::FakeStandardFolders>();
        folders->down = folder;
        platform::PluginRegistry::instance().add(folders);

        const QString path = downloadFile(name, QByteArrayLiteral("data"));
        // The temporary folder may itself be reached through a symbolic link, so the returned path
        // is compared with the folder's canonical form.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).canonicalFilePath());
        QCOMPARE(filesIn(folder), QStringList{saved});
        // Nothing was written beside the folder.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Downloads")});
    }

    void sameNameKeepsBothFiles()
    {
        QTemporaryDir root;
        auto folders = std::make_shared<test::FakeStandardFolders>();
        folders->down = QString();  // no Downloads folder: the documents folder serves
        folders->docs = root.path();
        platform::PluginRegistry::instance().add(folders);

        // Three saves under one name: the first keeps it, and the later ones get a number before
        // the extension, so the file type stays recognisable.
        const QString first = downloadFile(QStringLiteral("note.m4a"), QByteArrayLiteral("first"));
        const QString second = downloadFile(QStringLiteral("note.m4a"), QByteArrayLiteral("second"));
        const QString third = downloadFile(QStringLiteral("note.m4a"), QByteArrayLiteral("third"));
        // Sorted by name, the numbered files come first because a space sorts before a dot.
        QCOMPARE(filesIn(root.path()), (QStringList{QStringLiteral("note (1).m4a"), QStringLiteral("note (2).m4a"),
                                                    QStringLiteral("note.m4a")}));
        // Each returned path has to lead to the bytes given in that same call. Comparing names
        // alone would not reveal a file overwritten or a path of the wrong copy.
        QFile a(first), b(second), c(third);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArrayLiteral("first"));
        QCOMPARE(b.readAll(), QByteArrayLiteral("second"));
        QCOMPARE(c.readAll(), QByteArrayLiteral("third"));
    }

    // The fake is registered with neither of its folders set, so there is no place to write to and
    // the save must throw, not return a path.
    void savingWithoutAFolderFails()
    {
        auto folders = std::make_shared<test::FakeStandardFolders>();
        platform::PluginRegistry::instance().add(folders);
        QVERIFY_THROWS_EXCEPTION(AppError, downloadFile(QStringLiteral("a.txt"), QByteArrayLiteral("x")));
    }

    // ---- plain downloads --------------------------------------------------------------------

    void plainDownload()
    {
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        const QByteArray body(200000, 'z');
        backend.route("GET", QStringLiteral("/files/{name}"), [body](const standin::Request&) {
            return standin::Response{200, body, {{"Content-Type", "application/octet-stream"}}};
        });
        FileDownload download(backend.url(QStringLiteral("/files/a.bin")));
        // Attached before run() so that no report is missed. The last one has to carry the full
        // 200,000 bytes as its first argument.
        QSignalSpy progress(&download, &FileDownload::progress);
        QCOMPARE(test::await(download.run()), body);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(body.size()));
        // A plain request: no session cookie goes with it.
        QVERIFY(!backend.lastRequest("GET", QStringLiteral("/files"))->hasHeader("Cookie"));
    }

    // Three ways for a download to end without a file: an error status, a server that stays
    // silent, and a cancel by the caller. Each is told apart by the start of its error text.
    void downloadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("held");  // the answer never comes
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("404") << 404 << false << false << "Exception: Failed to download file: 404";
        QTest::newRow("silence") << 200 << true << false << "TimeoutException";
        QTest::newRow("cancelled") << 200 << true << true << "CancelledException";
    }

    void downloadFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, held);
        QFETCH(bool, cancel);
        QFETCH(QString, textStart);
        standin::StandInBackend backend;
        QVERIFY(backend.listen());
        backend.setOverride("GET", QStringLiteral("/files/a.pdf"),
                            {.status = status, .body = QByteArrayLiteral("x"), .hold = held});
        // A silent server should be given up quickly, so the limit is 150 ms. In the cancelled row
        // it is 60 s, so the cancel after 50 ms comes first and the time-out cannot be what ends
        // the download.
        FileDownload::setIdleTimeoutMsForTesting(cancel ? 60000 : 150);
        FileDownload download(backend.url(QStringLiteral("/files/a.pdf")));
        // Set before the wait below, whose event loop fires it. With the download as its context
        // object, the call is dropped if the download is destroyed earlier.
        if (cancel) QTimer::singleShot(50, &download, &FileDownload::cancel);
        // Stays empty if nothing is thrown, and then the comparison of the beginning fails, so a
        // download that succeeds does not pass.
        QString text;
        try {
            test::await(download.run());
        } catch (const std::exception& e) {
            text = errorText(e);
        }
        // The limit is static and shared by all downloads. It is reset before the checks because a
        // failing check leaves the function at once.
        FileDownload::setIdleTimeoutMsForTesting(0);
        QVERIFY2(text.startsWith(textStart), qPrintable(text));
        // A time-out must not count as a cancel: the flag is set in the cancelled row only.
        QCOMPARE(download.isCancelled(), cancel);
    }

    void downloadRedirectStaysOnItsOrigin()
    {
        standin::StandInBackend backend;
        standin::StandInBackend elsewhere;
        QVERIFY(backend.listen());
        // A second loopback address makes this a different host, and so a different origin, on the
        // same machine.
        QVERIFY(elsewhere.listen(QHostAddress(QStringLiteral("127.0.0.3"))));
        // This server would answer with a proper file, so a redirect that was followed would end
        // in success and leave the error text empty.
        elsewhere.route("GET", QStringLiteral("/files/{name}"), [](const standin::Request&) {
            return standin::Response{200, QByteArrayLiteral("%PDF-1.4"), {}};
        });
        backend.setOverride("GET", QStringLiteral("/files/a.pdf"),
                            {.status = 302, .headers = {{"Location", elsewhere.url(QStringLiteral("/files/a.pdf")).toEncoded()}}});
        FileDownload download(backend.url(QStringLiteral("/files/a.pdf")));
        QString text;
        try {
            test::await(download.run());
        } catch (const std::exception& e) {
            text = errorText(e);
        }
        QVERIFY2(text.startsWith(QLatin1String("RedirectException")), qPrintable(text));
        // The error alone could also come after the other server had been asked. The count of zero
        // shows that no request reached it.
        QCOMPARE(elsewhere.countRequests(), 0);
    }

    // ---- permissions, navigation, theme ------------------------------------------

    void permissionsAskOnlyForWhatIsMissing()
    {
        using Kind = platform::Permissions::Kind;
        // Without a permissions plug-in everything counts as granted.
        QVERIFY(test::await(PermissionsService::instance().ensure(Kind::Camera)));

        auto permissions = std::make_shared<test::FakePermissions>();
        permissions->granted = {Kind::Camera};
        permissions->refused = {Kind::Microphone};
        platform::PluginRegistry::instance().add(permissions);
        test::await(PermissionsService::instance().requestInitialPermissions());
        // The camera is missing from the log because it is already granted; the others are asked
        // for in this fixed order.
        QCOMPARE(permissions->log, (QStringList{QStringLiteral("notification"), QStringLiteral("microphone"),
                                                QStringLiteral("storage")}));
        // Cleared so that the second round is seen by itself. By then only the refused microphone
        // is still missing, and it is asked for again.
        permissions->log.clear();
        test::await(PermissionsService::instance().requestInitialPermissions());
        QCOMPARE(permissions->log, QStringList{QStringLiteral("microphone")});
    }

    void navigationWithoutRouterIsIgnored()
    {
        // The premise of the test: no navigator has been set, so the call below has nothing to act
        // on and must simply return.
        QVERIFY(!NavigationService::instance().hasNavigator());
        NavigationService::instance().navigateToBookingDetails(QStringLiteral("7"));
        QCOMPARE(NavigationService::instance().context(), nullptr);
    }

    void themeState()
    {
        {
            // The inner scope ends this provider before the stored value changes, so the next one
            // starts from the preferences alone.
            ThemeProvider theme;
            QVERIFY(theme.isDark());  // nothing stored
        }
        // Stored before the provider is built, which shows the light mode straight after its
        // construction.
        env->prefs->values.insert(QString::fromLatin1(ThemeProvider::kPreference), false);
        ThemeProvider theme;
        QCOMPARE(theme.themeMode(), ThemeMode::light);
        QSignalSpy changed(&theme, &ThemeProvider::changed);
        theme.toggleTheme();
        // The stored value answers "is it dark": going from light to dark writes true, and going
        // back writes false.
        QCOMPARE(env->prefs->values.value(QString::fromLatin1(ThemeProvider::kPreference)), QVariant(true));
        theme.toggleTheme();
        QCOMPARE(theme.themeMode(), ThemeMode::light);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(env->prefs->values.value(QString::fromLatin1(ThemeProvider::kPreference)), QVariant(false));

        // A failing store keeps the new mode for the run.
        env->prefs->failWrites = true;
        // The mode was light, so this makes it dark although the write fails.
        theme.toggleTheme();
        QVERIFY(theme.isDark());
        // Preferences that cannot be read leave the application dark.
        env->prefs->failReads = true;
        // The value last seen in the store was false, meaning light. Dark therefore comes from the
        // fallback for a failed read and not from the stored choice.
        QVERIFY(ThemeProvider().isDark());
    }

    void themePairsAreReadable()
    {
        // Every foreground/background pair of both themes differs clearly in lightness.
        for (const ThemeTokens* t : {&ThemeProvider::darkTheme(), &ThemeProvider::lightTheme()}) {
            // Each pair is a background followed by what is drawn on it. Some colours serve twice
            // and must suit both: onSurface goes on surface and background, onStatus on danger and
            // success.
            const QList<QPair<QColor, QColor>> pairs{{t->primary, t->onPrimary},   {t->secondary, t->onSecondary},
                                                     {t->error, t->onError},       {t->surface, t->onSurface},
                                                     {t->background, t->onSurface}, {t->buttonBackground, t->buttonText},
                                                     {t->surface, t->textMuted},   {t->successSurface, t->onSuccessSurface},
                                                     {t->errorSurface, t->onErrorSurface},
                                                     {t->warningSurface, t->onWarningSurface},
                                                     {t->inverseSurface, t->onInverseSurface}, {t->danger, t->onStatus},
                                                     {t->success, t->onStatus}};
            // QColor's lightness runs from 0 to 255 and the gap has to exceed 90. On the light
            // background checked below, with a lightness of 250, a text colour may therefore reach
            // 159 at most.
            for (const auto& [back, front] : pairs)
                QVERIFY2(qAbs(back.lightness() - front.lightness()) > 90,
                         qPrintable(back.name() + QLatin1String(" / ") + front.name()));
        }
        QCOMPARE(ThemeProvider::lightTheme().background, QColor(0xF9, 0xFA, 0xFB));
        QCOMPARE(ThemeProvider::darkTheme().error, QColor(0xCF, 0x66, 0x79));
    }
};

// The class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT has to be
// included here, after the full class definition.
ORVO_TEST_MAIN(TestCoreRules)
#include "tst_core_rules.moc"
