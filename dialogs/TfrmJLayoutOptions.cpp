/*
 * Six rules of the engine are copied when the dialog is built, and two of them are offered as
 * radio buttons. OK writes those two into the engine; closing any other way puts all six copies
 * back. Both ways end in done(), which then has the layout editor refresh its info from the rules
 * that now hold.
 */
#include "TfrmJLayoutOptions.h"

#include "TMahJong_interface.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The buttons arrive as children of the dialog; adding them to this layout makes the group box
// their parent.
QGroupBox* radioGroup(const QString& sTitle, QRadioButton* first, QRadioButton* second, QWidget* parent)
{
    auto* group = new QGroupBox(sTitle, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    layout->addWidget(first);
    layout->addWidget(second);
    // Each group is a choice of its own.
    auto* buttons = new QButtonGroup(group);
    buttons->addButton(first);
    buttons->addButton(second);
    return group;
}
} // namespace

TfrmJLayoutOptions::TfrmJLayoutOptions(TMahJong_interface& oJong, QWidget* parent) : TDlgForm(parent, 322, 286), m_oJong(oJong)
{
    setObjectName(QStringLiteral("frmJLayoutOptions"));
    setWindowTitle(QStringLiteral("Layout Options"));
    // These copies must be taken before anything can change the rules, since done() relies on
    // them. ml_Old_iRule_Tiles_There_Are holds m_iRule_Matches_There_Are, and done() pairs the two
    // the same way.
    ml_Old_iRule_Match_Num = oJong.m_iRule_Match_Num;
    ml_Old_iRule_Tiles_There_Are = oJong.m_iRule_Matches_There_Are;
    ml_Old_iRule_Tile_Delete_Condition = oJong.m_iRule_Tile_Delete_Condition;
    ml_Old_iRule_Tiles_Size = oJong.m_iRule_Tiles_Size;
    ml_Old_iRule_MahJOng_Matching_Type = oJong.m_iRule_MahJong_Matching_Type;
    ml_Old_iRule_Show_Faces = oJong.m_iRule_Show_Faces;

    rbFaceUp = new QRadioButton(QStringLiteral("Face up (MahJong games)"), this);
    rbFaceUp->setObjectName(QStringLiteral("rbFaceUp"));
    rbFaceDown = new QRadioButton(QStringLiteral("Face down (Rudedo-Vo games)"), this);
    rbFaceDown->setObjectName(QStringLiteral("rbFaceDown"));
    rbNoTilesTouching = new QRadioButton(
        QStringLiteral("There are no tiles touching it on the right") + QLatin1Char('\n') + QStringLiteral("or on the left side (MahJong games)"),
        this);
    rbNoTilesTouching->setObjectName(QStringLiteral("rbNoTilesTouching"));
    rbAlways = new QRadioButton(QStringLiteral("Always (Rudedo-Vo games)"), this);
    rbAlways->setObjectName(QStringLiteral("rbAlways"));
    btnOK = fnDialogButton(QStringLiteral("OK"), "btnOK", true, this);
    btnCancel = fnDialogButton(QStringLiteral("Cancel"), "btnCancel", false, this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(radioGroup(QStringLiteral("Show the tiles: "), rbFaceUp, rbFaceDown, this));
    layout->addWidget(radioGroup(QStringLiteral("A tile can be removed when: "), rbNoTilesTouching, rbAlways, this));
    layout->addStretch();
    layout->addLayout(buttons);

    // OK needs its own slot because the rules must be written before the dialog closes; Cancel has
    // nothing to write and goes straight to reject().
    connect(btnOK, &QPushButton::clicked, this, &TfrmJLayoutOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmJLayoutOptions::showEvent(QShowEvent* event)
{
    TDlgForm::showEvent(event);
    FormActivate();
}

void TfrmJLayoutOptions::FormActivate()
{
    // Later showings skip the setup, so they keep the buttons as the player left them.
    if (!ml_FirstActivate)
        return;
    ml_FirstActivate = false;
    (m_oJong.m_iRule_Show_Faces == 0 ? rbFaceUp : rbFaceDown)->setChecked(true);
    (m_oJong.m_iRule_Tile_Delete_Condition == 0 ? rbNoTilesTouching : rbAlways)->setChecked(true);
}

void TfrmJLayoutOptions::btnOKClick()
{
    // The flag has to be set before accept(), which calls done() at once; otherwise the old rules
    // would overwrite the new ones.
    ml_bOKClick = true;
    // Any value other than 0 was shown as the second button, so a rule that held 2 comes back as 1
    // after OK.
    m_oJong.m_iRule_Show_Faces = rbFaceUp->isChecked() ? 0 : 1;
    m_oJong.m_iRule_Tile_Delete_Condition = rbNoTilesTouching->isChecked() ? 0 : 1;
    // The layout now counts as changed.
    m_oJong.m_bLayoutSaved = false;
    accept();
}

void TfrmJLayoutOptions::done(int result)
{
    // Escape and the window's close button end here too, so they restore the rules just as Cancel
    // does.
    if (!ml_bOKClick) {
        m_oJong.m_iRule_Match_Num = ml_Old_iRule_Match_Num;
        m_oJong.m_iRule_Matches_There_Are = ml_Old_iRule_Tiles_There_Are;
        m_oJong.m_iRule_Tile_Delete_Condition = ml_Old_iRule_Tile_Delete_Condition;
        m_oJong.m_iRule_Tiles_Size = ml_Old_iRule_Tiles_Size;
        m_oJong.m_iRule_MahJong_Matching_Type = ml_Old_iRule_MahJOng_Matching_Type;
        m_oJong.m_iRule_Show_Faces = ml_Old_iRule_Show_Faces;
    }
    // This follows the restore so that the editor reads the final rules in both cases.
    m_oJong.fnLayoutEditorUpdateInfo();
    TDlgForm::done(result);
}

void fnLayoutOptions_ShowForm(TMahJong_interface& oJong, QWidget* owner)
{
    // A new form for each call means the copies are taken afresh at each opening.
    TfrmJLayoutOptions form(oJong, owner);
    form.exec();
}
