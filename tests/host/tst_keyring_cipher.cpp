// The keyring cipher's module leaves none of the cryptography library's per-thread state behind on
// the threads that make key pairs: the worker pool's threads live as long as the program, and the
// library's end at exit frees only the state of the thread that exits, so what a key pair leaves on
// a worker is lost at every sign-in. Counted through the library's own allocation hooks.
#include "keyring/secret_cipher.h"
#include "platform/module_loader.h"

#include <QTest>
#include <QThread>
#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

using namespace orvo;

namespace {

// Bytes the library holds, through a header in front of each block that keeps its size.
std::atomic<qint64> held{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void* allocate(size_t size, const char*, int)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    held += qint64(size);
    return block + kHeader;
}

void release(void* pointer, const char*, int)
{
    if (!pointer) return;
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    held -= qint64(size);
    std::free(block);
}

void* reallocate(void* pointer, size_t size, const char* file, int line)
{
    if (!pointer) return allocate(size, file, line);
    if (size == 0) {
        release(pointer, file, line);
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    size_t old = 0;
    std::memcpy(&old, block, sizeof old);
    auto* moved = static_cast<unsigned char*>(std::realloc(block, size + kHeader));
    if (!moved) return nullptr;
    std::memcpy(moved, &size, sizeof size);
    held += qint64(size) - qint64(old);
    return moved + kHeader;
}

}  // namespace

class TestKeyringCipher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before the library allocates anything.
        QVERIFY(CRYPTO_set_mem_functions(allocate, reallocate, release));
    }

    // Key pairs made on threads that stay (as the pool's do): after the first, which starts the
    // library, each one leaves the library holding what it held before.
    void keyPairsLeaveNoThreadState()
    {
        auto* ciphers = platform::module<host::SecretCiphers>(QString::fromLatin1(host::SecretCiphers::kModule));
        QVERIFY(ciphers);
        // Threads that stay until the test ends, however it ends.
        struct Threads {
            QThread thread[3];
            ~Threads()
            {
                for (QThread& t : thread) {
                    t.quit();
                    t.wait();
                }
            }
        } threads;
        QObject onThread[3];
        for (int i = 0; i < 3; ++i) {
            onThread[i].moveToThread(&threads.thread[i]);
            threads.thread[i].start();
        }
        const auto makeKeyPairOn = [&](int i) {
            bool made = false;
            QMetaObject::invokeMethod(&onThread[i], [&] { made = ciphers->begin() != nullptr; }, Qt::BlockingQueuedConnection);
            return made;
        };
        QVERIFY(makeKeyPairOn(0));
        const qint64 started = held;
        QVERIFY(makeKeyPairOn(1));
        QCOMPARE(held.load(), started);
        QVERIFY(makeKeyPairOn(2));
        QVERIFY(makeKeyPairOn(1));
        QCOMPARE(held.load(), started);
    }
};

QTEST_GUILESS_MAIN(TestKeyringCipher)
#include "tst_keyring_cipher.moc"
