#pragma once

#include "booking_outputs/readiness.h"

#include <QJsonArray>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>

class QLabel;
class QVBoxLayout;

namespace orvo {

class ExperienceChipsView;
class Spinner;

// Where an engagement stands with the three approving areas: a row per area (ready, waiting for
// the requester, or how far its checklist has got) under the experiences the booking asks for.
// Reads only; a row the user may act for opens that area's sign-off panel (the slot
// booking_outputs_parts::kAreaSignOff), and the view loads again after each change the panel
// saves. Hidden for users who are neither staff nor area members.
class ReadinessView : public QWidget {
    Q_OBJECT
public:
    ReadinessView(QString bookingId, QStringList experiences, QString title, QWidget* parent = nullptr);

    bool isLoading() const { return loading_; }
    // False for users who are neither staff nor area members: the view then shows nothing.
    bool isShownToUser() const { return shownToUser_; }
    const QJsonArray& entries() const { return entries_; }

    // Loads the areas' entries again; a failure keeps what was shown.
    Q_INVOKABLE void reload();
    QCoro::Task<void> load();

signals:
    void loaded();
    // A row the user may act for was tapped.
    void areaOpened(const QString& wireName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();
    void openArea(ReadinessArea area);

    QString bookingId_;
    QStringList experiences_;
    QString title_;
    QJsonArray entries_;
    bool loading_ = true;
    bool shownToUser_ = true;
    QLabel* heading_;
    QLabel* verified_;
    QLabel* experiencesCaption_;
    ExperienceChipsView* chips_;
    Spinner* spinner_;
    QWidget* rows_;
    QVBoxLayout* rowsLayout_;
};

// The requested experiences as chips that wrap onto as many lines as the width needs.
class ExperienceChipsView : public QWidget {
    Q_OBJECT
public:
    explicit ExperienceChipsView(QWidget* parent = nullptr);
    void setChips(QList<ExperienceChip> chips);
    const QList<ExperienceChip>& chips() const { return chips_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRectF> layoutChips(double width) const;
    QList<ExperienceChip> chips_;
};

}  // namespace orvo
