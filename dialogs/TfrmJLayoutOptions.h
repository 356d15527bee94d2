#pragma once
// The layout options dialog: whether the layout's tiles are shown face up or face down (a memory
// game), and whether a tile needs a free side to be removed. It works on the engine's rules directly
// and puts them back unless OK is pressed.
#include "TDlgForm.h"

class QPushButton;
class QRadioButton;
class TMahJong_interface;

class TfrmJLayoutOptions : public TDlgForm {
    Q_OBJECT
public:
    explicit TfrmJLayoutOptions(TMahJong_interface& oJong, QWidget* parent = nullptr);

    QRadioButton* rbFaceUp;
    QRadioButton* rbFaceDown;
    QRadioButton* rbNoTilesTouching;
    QRadioButton* rbAlways;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void FormActivate();
    void btnOKClick();

    // The rules as they were when the dialog opened.
    int ml_Old_iRule_Match_Num;
    int ml_Old_iRule_Tiles_There_Are;
    int ml_Old_iRule_Tile_Delete_Condition;
    int ml_Old_iRule_Tiles_Size;
    int ml_Old_iRule_MahJOng_Matching_Type;
    int ml_Old_iRule_Show_Faces;
    bool ml_bOKClick = false;
    bool ml_FirstActivate = true;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMahJong_interface& m_oJong;
};

void fnLayoutOptions_ShowForm(TMahJong_interface& oJong, QWidget* owner);
