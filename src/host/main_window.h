#pragma once

#include <QMainWindow>

namespace orvo::host {

// The program's one window. Its central widget is the view in which the application draws.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    QWidget* view() const { return view_; }

    // While set, closing only emits closeRequested() and the window stays.
    void setPreventClose(bool prevent) { preventClose_ = prevent; }
    bool preventClose() const { return preventClose_; }
    // Closes for good, whatever setPreventClose says.
    void closeForGood();

signals:
    void closeRequested();
    void focusChanged(bool focused);
    void minimizedChanged(bool minimized);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* view_;
    bool preventClose_ = false;
    bool closing_ = false;
};

}  // namespace orvo::host
