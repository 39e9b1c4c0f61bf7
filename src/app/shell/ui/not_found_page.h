#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvo {

// Shown for a location that matches no route, or whose redirects never settle.
class NotFoundScreen : public QWidget {
    Q_OBJECT
public:
    explicit NotFoundScreen(const QString& location, QWidget* parent = nullptr);

signals:
    // The user asked to leave the page.
    void leaveRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* title_;
    QPushButton* back_;
};

}  // namespace orvo
