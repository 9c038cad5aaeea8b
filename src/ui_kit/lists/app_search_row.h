#pragma once

// A search row, 44 high: a white input box with a search icon and the hint, the filled button
// "Suchen" / "Search" (110 wide) and a filled button with a white cross (52 wide). Enter in the
// box and the search button run the search action; the cross empties the box and then runs the
// clear action.
//
//     auto *search = new AppSearchRow(tr("Search"));
//     search->setOnSearch([=] { load(search->text()); });
//     search->setOnClear([=] { load({}); });

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class ThemedFrame;

class AppSearchRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;

    explicit AppSearchRow(const QString &hint = {}, QWidget *parent = nullptr);

    // The editor holds the query: text, textChanged, focus.
    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);
    void setHint(const QString &hint);

    void setOnSearch(std::function<void()> action) { m_onSearch = std::move(action); }
    void setOnClear(std::function<void()> action) { m_onClear = std::move(action); }

    QPushButton *searchButton() const { return m_search; }
    QPushButton *clearButton() const { return m_clear; }

signals:
    void searchRequested();
    void cleared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void clear();

    ThemedFrame *m_box;
    QLineEdit *m_edit;
    QPushButton *m_search;
    QPushButton *m_clear;
    std::function<void()> m_onSearch;
    std::function<void()> m_onClear;
};
