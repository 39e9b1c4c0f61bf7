#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace orvo::intro_pager {

// The intro's four chapters and the numbers its page is drawn from. `page` is the pager's position
// in pages (0 to 3), fractional while it moves.
inline constexpr int kChapterCount = 4;

struct Chapter {
    QString eyebrow;
    QString title;  // its lines separated by line breaks
    QString body;
    QString icon;  // a Material icon name
    QColor accent;
};

// The chapters in order, their texts looked up in the current language at each call.
QList<Chapter> chapters();

// The chapter in front: `page` rounded, within the chapters.
int index(double page);
bool isLast(double page);
// 0 up to the third chapter, 1 on the last: how far "Sign In" and "Request access" have come in.
double reveal(double page);
// The accent between the two chapters the pager stands between.
QColor blendedAccent(double page);
// How visible chapter `k` is (1 in front, 0 one page away or more).
double visibility(int k, double page);
// The fraction of progress bar `k` that is filled.
double barFill(int k, double page);
// A window lower than this uses the smaller sizes.
inline constexpr int kLowWindowHeight = 560;
bool lowWindow(int height);

// The background grid's spacing and the offset of its vertical lines (0 up to the spacing).
inline constexpr double kGridStep = 58;
double gridOffset(double page);
// How far the halo's right edge stands from the window's right edge (may be negative).
double haloRightInset(double page, double width);

// The drawn phone's pose: turns in radians, lift in pixels; `loop` is the 9-second loop's progress
// (0 to 1).
struct PhonePose {
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double lift = 0;
};
PhonePose phonePose(double page, double loop);
double phoneOpacity(double page);

}  // namespace orvo::intro_pager
