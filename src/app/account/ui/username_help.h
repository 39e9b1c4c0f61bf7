#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace orvo {

// The "What is my user?" link and the panel it opens, which explains that the corporate user is
// the part of the corporate e-mail address before the at sign.
class UsernameHelp {
public:
    static constexpr int kDesktopMaxWidth = 460;
    // The link: a help icon and "What is my user?"; a click opens the panel.
    static QWidget* button(QWidget* context);
    static QCoro::Task<void> show(QWidget* context);
    // The panel's content.
    static QWidget* buildSheet(QWidget* context);
};

}  // namespace orvo
