/*
 * Edits the list of favourite games as a working copy. FormCreate fills the left list with all
 * games and the right one with the stored favourites. Add, Remove and Remove All change only the
 * right list, OK stores it through fnSaveFavoritesToList, and Cancel drops the edits.
 * EnableButtons is called after each of these changes and on selection signals, so the buttons
 * follow the state of the two lists.
 */
#include "TfrmJFavorite.h"

#include "C_FavoriteGames.h"
#include "C_TSortedListBox.h"
#include "TMahJong_Base.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kItemHeight = 23;

} // namespace

TfrmJFavorite::TfrmJFavorite(const TMahJong_Base& engine, QWidget* parent) : TDlgForm(parent, 565, 487), m_oEngine(engine)
{
    setWindowTitle(QStringLiteral("Favorite games"));
    QFont font(QStringLiteral("Lucida Sans Unicode"));
    font.setPixelSize(13);

    Label1 = new QLabel(QStringLiteral("Games list:"), this);
    Label1->setGeometry(10, 10, 210, 18);
    lbAll = new C_TSortedListBox(this, kItemHeight);
    lbAll->setGeometry(10, 32, 210, 410);
    Label1->setBuddy(lbAll);
    Label2 = new QLabel(QStringLiteral("Favorite games:"), this);
    Label2->setGeometry(344, 10, 210, 18);
    lbSelected = new C_TSortedListBox(this, kItemHeight);
    lbSelected->setGeometry(343, 32, 210, 410);
    Label2->setBuddy(lbSelected);

    // The font is captured by reference, which holds because the lambda is used only inside this
    // constructor.
    auto button = [this, &font](const char* name, const QString& text, QRect geometry) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        b->setFont(font);
        // Without this, Enter pressed in one of the lists could trigger a button of the dialog.
        b->setAutoDefault(false);
        return b;
    };
    btnAdd = button("btnAdd", QStringLiteral("Add"), QRect(235, 36, 95, 23));
    btnRemove = button("btnRemove", QStringLiteral("Remove"), QRect(235, 69, 95, 23));
    btnRemoveAll = button("btnRemoveAll", QStringLiteral("Remove All"), QRect(235, 103, 95, 23));
    btnOK = button("btnOK", QStringLiteral("OK"), QRect(381, 453, 100, 23));
    btnCancel = button("btnCancel", QStringLiteral("Cancel"), QRect(488, 453, 66, 23));
    for (QLabel* label : {Label1, Label2})
        label->setFont(font);

    connect(btnAdd, &QPushButton::clicked, this, &TfrmJFavorite::btnAddClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmJFavorite::btnRemoveClick);
    connect(btnRemoveAll, &QPushButton::clicked, this, &TfrmJFavorite::btnRemoveAllClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmJFavorite::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmJFavorite::btnCancelClick);
    connect(lbAll, &QListWidget::itemClicked, this, &TfrmJFavorite::EnableButtons);
    // Both the current row and the selection are watched, because EnableButtons tests both and
    // either can change without the other.
    connect(lbAll, &QListWidget::currentRowChanged, this, &TfrmJFavorite::EnableButtons);
    connect(lbAll, &QListWidget::itemDoubleClicked, this, &TfrmJFavorite::btnAddClick);
    connect(lbSelected, &QListWidget::currentRowChanged, this, &TfrmJFavorite::EnableButtons);
    connect(lbSelected, &QListWidget::itemSelectionChanged, this, &TfrmJFavorite::EnableButtons);

    // Comes last because it fills the lists and sets the buttons, which must all exist by then.
    FormCreate();
}

void TfrmJFavorite::FormCreate()
{
    QStringList games;
    m_oEngine.fnFillStringsGames(games);
    lbAll->AddItems(games);
    QStringList favorites;
    fnReadFavoritesToList(m_oEngine, favorites, true);
    lbSelected->AddItems(favorites);
    EnableButtons();
}

// A list can have a current item that is not selected, so both are required. With three favourites
// and none selected, Remove is off while Remove All is on.
void TfrmJFavorite::EnableButtons()
{
    btnAdd->setEnabled(lbAll->currentItem() && lbAll->currentItem()->isSelected());
    btnRemove->setEnabled(lbSelected->currentItem() && lbSelected->currentItem()->isSelected());
    btnRemoveAll->setEnabled(lbSelected->count() > 0);
}

void TfrmJFavorite::btnAddClick()
{
    // Tested again here because a double click on the list arrives without passing through the
    // button and its enabled state.
    if (lbAll->currentItem() && lbAll->currentItem()->isSelected())
        lbSelected->AddItem(lbAll->currentItem()->text());
    EnableButtons();
}

void TfrmJFavorite::btnRemoveClick()
{
    // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
    if (QListWidgetItem* item = lbSelected->currentItem(); item && item->isSelected())
        delete lbSelected->takeItem(lbSelected->row(item));
    EnableButtons();
}

void TfrmJFavorite::btnRemoveAllClick()
{
    // clear() deletes the items itself, unlike takeItem above; the count of 0 then switches Remove
    // All off.
    lbSelected->clear();
    EnableButtons();
}

void TfrmJFavorite::btnOKClick()
{
    // A list that could not be stored keeps the window open with the edits.
    if (fnSaveFavoritesToList(m_oEngine, lbSelected->Texts(), true))
        accept();
}

// Nothing has been written before OK, so leaving here keeps the stored favourites as they were.
void TfrmJFavorite::btnCancelClick()
{
    reject();
}

void fnFavorite_ShowForm(const TMahJong_Base& engine, QWidget* owner)
{
    TfrmJFavorite form(engine, owner);
    form.exec();
}
