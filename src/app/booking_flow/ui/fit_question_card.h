#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>
#include <optional>

class QLabel;

namespace orvo {

struct FitQuestion;

// One option of a question: a square badge with its value and its text; the answered one is
// tinted emerald with an emerald outline and badge.
class FitOptionRow : public QAbstractButton {
    Q_OBJECT
public:
    FitOptionRow(int value, const QString& text, QWidget* parent = nullptr);
    int value() const { return value_; }
    QString optionText() const;
    void setAnswered(bool answered);
    bool isAnswered() const { return answered_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    int value_;
    bool answered_ = false;
    QLabel* badge_;
    QLabel* text_;
};

// The card of one question: its number (a check mark once answered), the question and its hint,
// and the five options in value order. A tap on an option is handed to `onPick`.
class FitQuestionCard : public QWidget {
    Q_OBJECT
public:
    FitQuestionCard(int index, std::optional<int> answer, std::function<void(int)> onPick, QWidget* parent = nullptr);
    int index() const { return index_; }
    QList<FitOptionRow*> options() const { return options_; }
    QString questionText() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    bool answered_;
    QLabel* question_;
    QList<FitOptionRow*> options_;
};

}  // namespace orvo
