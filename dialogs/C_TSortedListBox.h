#pragma once
// A list box that keeps its items in alphabetical order without regard to case, the order the game
// lists are filled in; equal names keep the order they were added in.
#include <QListWidget>
#include <QStringList>

class C_TSortedListBox : public QListWidget {
public:
    explicit C_TSortedListBox(QWidget* parent = nullptr, int iItemHeight = 0);

    // Puts the text in its sorted place and returns that row.
    int AddItem(const QString& sText);
    void AddItems(const QStringList& texts);
    // The items' texts from top to bottom.
    QStringList Texts() const;

private:
    int m_iItemHeight;
};
