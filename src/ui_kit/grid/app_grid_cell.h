#pragma once

// A text cell of the data grid: the title in 14 (bold when asked) on one line, below it the
// subtitle in grey 12 with at most the given number of lines; with one line allowed, the
// subtitle's line breaks become ", ". A blank title or subtitle is left out. The labels are
// used only by the card form, where a cell with both becomes two labelled lines.
//
//     AppGridCell::Content(job.number, job.client).setBold()
//     AppGridCell::Content(day, time).setLabels(tr("Date"), tr("Time"))
//     AppGridCell::Content::custom([] { return new IconLabel(MaterialIcons::warning, 20, colour); })

#include <QWidget>

#include <functional>
#include <optional>

// What a grid cell shows (AppGridCell::Content): texts, or a control of the caller's.
struct AppGridCellContent {
    AppGridCellContent() = default;
    AppGridCellContent(QString title, std::optional<QString> subtitle = std::nullopt)
        : title(std::move(title)), subtitle(std::move(subtitle)) {}

    // A cell that shows a control of the caller's (an icon, a badge), built whenever a row is filled.
    static AppGridCellContent custom(std::function<QWidget *()> build) {
        AppGridCellContent content;
        content.widget = std::move(build);
        return content;
    }

    AppGridCellContent &setBold(bool value = true) {
        bold = value;
        return *this;
    }
    AppGridCellContent &setSubtitleMaxLines(int lines) {
        subtitleMaxLines = lines;
        return *this;
    }
    AppGridCellContent &setLabels(QString forTitle, QString forSubtitle) {
        titleLabel = std::move(forTitle);
        subtitleLabel = std::move(forSubtitle);
        return *this;
    }

    // Both labels given: the card form shows two labelled lines instead of one.
    bool splitsInCard() const { return titleLabel.has_value() && subtitleLabel.has_value(); }

    QString title;
    std::optional<QString> subtitle;
    bool bold = false;
    int subtitleMaxLines = 1;
    std::optional<QString> titleLabel;
    std::optional<QString> subtitleLabel;
    std::function<QWidget *()> widget;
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
    QStringList subtitleLinesAt(int width) const;

    Content m_content;
    Presentation m_presentation;
    // The subtitle lines at the width last asked for: layout and paint ask several times.
    mutable int m_linesWidth = -1;
    mutable QStringList m_lines;
};
