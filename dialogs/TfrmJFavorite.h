#pragma once
// "Favorite games": the favourites edited as a whole, every game on the left and the favourites on
// the right; stored only by OK.
#include "TDlgForm.h"

class C_TSortedListBox;
class QLabel;
class QPushButton;
class TMahJong_Base;

class TfrmJFavorite : public TDlgForm {
    Q_OBJECT
public:
    explicit TfrmJFavorite(const TMahJong_Base& engine, QWidget* parent = nullptr);

    void btnAddClick();
    void btnRemoveClick();
    void btnRemoveAllClick();
    void btnOKClick();
    void btnCancelClick();
    void EnableButtons();

    QLabel* Label1;
    C_TSortedListBox* lbAll;
    QLabel* Label2;
    C_TSortedListBox* lbSelected;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnRemoveAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void FormCreate();

    const TMahJong_Base& m_oEngine;
};

void fnFavorite_ShowForm(const TMahJong_Base& engine, QWidget* owner);
