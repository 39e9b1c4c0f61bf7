#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvo {
class LanguageSelector;
}

namespace orvo {

// The page a signed-out user lands on: the brand mark, the product's name, the two ways in (signing
// in and requesting access) and the language menu.
class IntroScreen : public QWidget {
    Q_OBJECT
public:
    explicit IntroScreen(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void placeLanguage();

    QLabel* tagline_;
    QPushButton* signIn_;
    QPushButton* requestAccess_;
    LanguageSelector* language_ = nullptr;
};

}  // namespace orvo
