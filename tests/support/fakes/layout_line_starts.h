#pragma once
// What Qt's own text layout makes of a text: the reference the message field's lines are held to.
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

namespace orvo::test {

// The lines QTextLayout makes of `text` (paragraphs at '\n') at `width`, as starts in the text.
inline QList<int> layoutLineStarts(const QString& text, const QFont& font, qreal width)
{
    QList<int> starts;
    int paragraphStart = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts << paragraphStart + line.textStart();
        }
        layout.endLayout();
        paragraphStart += int(paragraph.size()) + 1;
    }
    return starts;
}

}  // namespace orvo::test
