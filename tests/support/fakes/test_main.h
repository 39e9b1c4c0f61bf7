#pragma once
// The end of every test file: ORVO_TEST_MAIN(TestClass) for a test that needs a QApplication (or a
// QGuiApplication, without the widgets), ORVO_TEST_GUILESS_MAIN(TestClass) for one that needs a
// QCoreApplication; what QTEST_MAIN and QTEST_GUILESS_MAIN would do in a program of its own.
//
// The test files of one folder are linked into one program (orvo_add_test, tests/CMakeLists.txt),
// which runs one test per process: the one its name says. The build puts a link named after each
// test (tst_x, from tst_x.cpp) beside the program, so running tests/<area>/tst_x runs that test with
// QtTest's own arguments, as a program of its own would; `<program> tst_x <arguments>` does the same.
#include <QTest>

namespace orvo::test {

// Runs one test: what a test program's main() does.
using TestMain = int (*)(int argc, char** argv);

// Registers the test of the file `sourceFile` (its name without folder and extension names the test).
bool registerTestMain(const char* sourceFile, TestMain main);

}  // namespace orvo::test

#define ORVO_TEST_MAIN_WITH(TestObject, ...)                                                       \
    static int orvoTestMain_##TestObject(int argc, char* argv[])                                  \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                        \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    [[maybe_unused]] static const bool orvoTestRegistered_##TestObject =                          \
        ::orvo::test::registerTestMain(__FILE__, &orvoTestMain_##TestObject);

// QtTest's own set-up of the application: QApplication with the widgets, else QGuiApplication.
#define ORVO_TEST_MAIN(TestObject) ORVO_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
#define ORVO_TEST_GUILESS_MAIN(TestObject) ORVO_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
