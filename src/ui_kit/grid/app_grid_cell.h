#pragma once

// A text cell of the data grid: the title in 14 (bold when asked) on one line, below it the
// subtitle in grey 12 with at most the given number of lines; with one line allowed, the
// subtitle's line breaks become ", ". A blank title or subtitle is left out. The labels are
// used only by the card form, where a cell with both becomes two labelled lines.
//
//     AppGridCell::Content{.title = job.number, .subtitle = job.client, .bold = true}
//
// A cell may instead show a control of the caller's (an icon, a badge): set `widget` to a
// function that builds it; the grid calls it whenever a row is filled.

#include <QWidget>

#include <functional>
#include <optional>

// What a grid cell shows (AppGridCell::Content).
struct AppGridCellContent {
    QString title;
    std::optional<QString> subtitle;
    bool bold = false;
    int subtitleMaxLines = 1;
    std::optional<QString> titleLabel;
    std::optional<QString> subtitleLabel;
    std::function<QWidget *()> widget;

    // Both labels given: the card form shows two labelled lines instead of one.
    bool splitsInCard() const { return titleLabel.has_value() && subtitleLabel.has_value(); }
};

class AppGridCell : public QWidget {
    Q_OBJECT
public:
    using Content = AppGridCellContent;

    // How the cell is shown: as given, with a raised line limit for the subtitle (the top line of
    // a card), or split into two one-line texts in 14 whose second starts at `secondLineTop`.
    struct Presentation {
        int minimumSubtitleLines = 0;
        std::optional<int> secondLineTop;
    };

    explicit AppGridCell(Content content = {}, QWidget *parent = nullptr);

    const Content &content() const { return m_content; }
    void setContent(Content content);
    void setPresentation(Presentation presentation);

    // The title and the subtitle lines as they show at `width`.
    QString shownTitle() const;
    QStringList shownSubtitleLines(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // One line of the split form: the height of a text in 14.
    static int splitLineHeight();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int subtitleLines() const;

    Content m_content;
    Presentation m_presentation;
};
