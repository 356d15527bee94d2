/*
 * Finds the row for each new text by binary search, which works only while the rows are already in
 * order.
 */
#include "C_TSortedListBox.h"

C_TSortedListBox::C_TSortedListBox(QWidget* parent, int iItemHeight) : QListWidget(parent), m_iItemHeight(iItemHeight) {}

int C_TSortedListBox::AddItem(const QString& sText)
{
    // The first row whose text sorts after the new one.
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        // Equal texts are passed over: adding "beta" to Alpha, Beta, Gamma tests row 1, then row
        // 2, and inserts at row 2.
        if (item(mid)->text().compare(sText, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    auto* entry = new QListWidgetItem(sText);
    if (m_iItemHeight > 0)
        entry->setSizeHint(QSize(0, m_iItemHeight));
    insertItem(lo, entry);
    return lo;
}

void C_TSortedListBox::AddItems(const QStringList& texts)
{
    for (const QString& sText : texts)
        AddItem(sText);
}

QStringList C_TSortedListBox::Texts() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}
