#pragma once
// "Add Favorite": adds the game being played to the favourites as it opens, and shows the list it
// now holds as confirmation. OK only closes; the favourite is stored already.
#include "TDlgForm.h"

class C_TSortedListBox;
class QLabel;
class QPushButton;
class TMahJong_Base;

class TfrmJFavoriteAdd : public TDlgForm {
    Q_OBJECT
public:
    explicit TfrmJFavoriteAdd(const TMahJong_Base& engine, QWidget* parent = nullptr);

    // The name of the game added.
    QString FGameName;
    bool m_bMsgExistShowed = false;

    QLabel* Image1;
    QLabel* lblName;
    QLabel* Label3;
    QLabel* Label1;
    C_TSortedListBox* lsbGames;
    QPushButton* btnOK;

private:
    void FormCreate(const TMahJong_Base& engine);
};

void fnFavoriteAdd_ShowForm(const TMahJong_Base& engine, QWidget* owner);
