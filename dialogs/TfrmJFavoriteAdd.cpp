/*
 * Adds the game being played to the stored favourites while the window is being built, then shows
 * the resulting list. The constructor creates the widgets and hands over to FormCreate, which
 * reads the favourites, adds the game if it is missing and writes the list back. Constructing the
 * form is therefore enough to change the favourites, whichever way it is closed.
 */
#include "TfrmJFavoriteAdd.h"

#include "C_FavoriteGames.h"
#include "C_TSortedListBox.h"
#include "Dlg_Icons.h"
#include "TMahJong_Base.h"

#include <QLabel>
#include <QPushButton>

TfrmJFavoriteAdd::TfrmJFavoriteAdd(const TMahJong_Base& engine, QWidget* parent) : TDlgForm(parent, 342, 304)
{
    setWindowTitle(QStringLiteral("Add Favorite"));
    setWindowFlag(Qt::WindowContextHelpButtonHint);

    Image1 = new QLabel(this);
    Image1->setGeometry(17, 11, 50, 50);
    Image1->setPixmap(fnDlgPixmap(TDlgIcon::Favorite, 50, devicePixelRatioF()));

    lblName = new QLabel(QStringLiteral("has been added"), this);
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    lblName->setGeometry(78, 14, 252, 15);
    Label3 = new QLabel(QStringLiteral("to your Favorites list."), this);
    Label3->setGeometry(78, 30, 252, 15);
    Label1 = new QLabel(QStringLiteral("Favorites List:"), this);
    Label1->setGeometry(10, 73, 200, 17);

    lsbGames = new C_TSortedListBox(this);
    lsbGames->setGeometry(12, 92, 313, 165);
    lsbGames->setAlternatingRowColors(true);
    Label1->setBuddy(lsbGames);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(132, 270, 95, 23);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last because it fills lblName and lsbGames, which must exist by then.
    FormCreate(engine);
}

void TfrmJFavoriteAdd::FormCreate(const TMahJong_Base& engine)
{
    m_bMsgExistShowed = false;
    FGameName = engine.fnGameNumToName(engine.m_iGameNum);
    // The name goes before the text set in the constructor: "Dragon" gives "Dragon has been
    // added".
    lblName->setText(FGameName + QLatin1Char(' ') + lblName->text());
    QStringList favorites;
    fnReadFavoritesToList(engine, favorites, true);
    lsbGames->AddItems(favorites);
    // A game that is a favourite already is not listed twice; the match is exact, including case.
    if (!lsbGames->Texts().contains(FGameName))
        lsbGames->AddItem(FGameName);
    // Stored at once, in the order shown.
    fnSaveFavoritesToList(engine, lsbGames->Texts(), true);
}

void fnFavoriteAdd_ShowForm(const TMahJong_Base& engine, QWidget* owner)
{
    TfrmJFavoriteAdd form(engine, owner);
    form.exec();
}
