#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvo {

// The page a signed-out user lands on: the product's name and the two ways in, signing in and
// requesting access.
class IntroScreen : public QWidget {
    Q_OBJECT
public:
    explicit IntroScreen(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* tagline_;
    QPushButton* signIn_;
    QPushButton* requestAccess_;
};

}  // namespace orvo
