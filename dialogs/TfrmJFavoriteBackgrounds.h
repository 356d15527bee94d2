#pragma once
// The favourite-backgrounds window "Favorite Backgrounds": one checked list of every background
// picture (built-in, graphics pack and the player's own), a preview of the one selected, and
// "Random Favorites", which switches the random rotation on. OK stores the marks for the rotation
// and starts it afresh; Cancel stores nothing.
#include "C_RandomBackgroundSettings.h"
#include "TDlgForm.h"

#include <QColor>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TMahJong_interface;

class TfrmJFavoriteBackgrounds : public TDlgForm {
    Q_OBJECT
public:
    TfrmJFavoriteBackgrounds(TMahJong_interface& engine, QColor oBackground, QWidget* parent = nullptr);

    // Lists the catalogue's pictures and the player's own ones, sorted by text.
    void fnAddTreeViewItems();
    // Prepares the preview and reads the marks from the favourites file.
    void fnFormCreate();

    void trvBackgroundsChange();
    void btnSelectAllClick();
    void btnClearAllClick();
    void btnOKClick();
    void btnCancelClick();

    // The list as shown, with the marks as ticked.
    QList<TFavoriteBackground> Backgrounds() const;

    bool m_bBtnCancel = false;
    QColor m_iColorBackground;
    QListWidget* trvBackgrounds = nullptr;
    QGroupBox* grpPreview = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnClearAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkRandomFavorites = nullptr;

private:
    void fl_SetAll(bool bChecked);
    TMahJong_interface& m_oEngine;
    QImage Fbmp32Shadow;
};

// Opens the window modally over the owner; true when the favourites were saved (OK).
bool fnFavoriteBackgrounds_ShowForm(TMahJong_interface& engine, QColor oBackground, QWidget* AOwner);
