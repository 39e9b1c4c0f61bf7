#pragma once

#include <QApplication>

namespace orvo {

// The program's application object. Its event delivery is the last line of defence: an exception
// that escapes an event handler or a slot after start-up is logged as "[Uncaught] " with the error
// and the stack, and the event loop goes on.
class Q_DECL_EXPORT Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orvo
