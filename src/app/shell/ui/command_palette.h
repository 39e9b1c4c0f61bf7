#pragma once

#include "shell/command.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace orvo {

// The command palette's content: a search field, the ranked list of matching commands and a
// footer. Closes its panel with the chosen command's route.
class CommandPalette : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr int kMaxHeight = 420;

    CommandPalette(QList<Command> commands, QWidget* parent = nullptr);

    QList<Command> visible() const { return filterCommands(commands_, query()); }
    int highlighted() const { return index_; }
    QString query() const;
    QLineEdit* searchField() const { return search_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuildList();
    void move(int delta);
    void confirm();
    void choose(const Command& command);

    QList<Command> commands_;
    int index_ = 0;
    bool dark_;
    QLineEdit* search_;
    QScrollArea* scroll_;
    QWidget* list_;
    QVBoxLayout* rows_;
    QLabel* empty_;
};

}  // namespace orvo
