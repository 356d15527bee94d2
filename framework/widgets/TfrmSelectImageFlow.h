#pragma once
// The cover-flow picker: pictures shown as covers in a strip, the chosen one facing the player in the
// middle; a group list on the left filters them, a track bar under the strip moves through them and an
// OK button hands the chosen item to the host. The window does nothing with the choice itself: a host
// fills its item list, sets its options, calls CreateVars, reacts to its events and reads
// fImageSelected afterwards.
#include "C_TCoverFlowStrip.h"
#include "TSelImageList.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class C_TBusyIndicator;
class C_TStretchedBar;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

class TfrmSelectImageFlow : public QDialog {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TfrmSelectImageFlow* Sender)>;

    static inline const QString kAllImages = QStringLiteral("All Images");
    static inline const QString kMyImages = QStringLiteral("My Images");
    static constexpr int kDesignWidth = 1013;
    static constexpr int kDesignHeight = 614;
    static constexpr int kBottomBarHeight = 52;
    static constexpr int kLeftPanelWidth = 210;
    // Covers kept each side of the chosen one in the quick first display.
    static constexpr int kReducedReach = 8;

    explicit TfrmSelectImageFlow(QWidget* parent = nullptr);
    ~TfrmSelectImageFlow() override;

    // ---- state and options, set by the host before CreateVars
    int CoverIndex = 0;
    // The chosen item's ID: set before showing, read after OK.
    QString fImageSelected;
    double FFactor = 0.8;
    double FDivFac = 2.0;
    double FFactorCoverWidth = 0.8;
    double FFactorCoverHeight = 1.5;
    Qt::WindowStates FWindowState = Qt::WindowNoState;
    bool FFirstLoad = true;
    bool fCreateAllImagesFolder = false;
    bool fDisplayImageName = true;
    QString fIniFileName;
    QString fIniSection;
    QString fIniIdent;
    TNotifyEvent FOnBtnOKClick;
    TNotifyEvent FOnBtnImportImageClick;
    TNotifyEvent FOnBtnDeleteImageClick;
    TNotifyEvent FOnFirstLoad;
    // Takes the group list's change in place of the window's own handler (GroupsChange).
    TNotifyEvent FOnGroupsChange;
    QStringList fGroups;
    // The host fills the group list and the displayed list itself.
    bool fCustomLoadImages = false;
    bool fAllowEnlargePreview = false;
    bool fEnableImportImages = true;
    TSelImageList fSelImageList;
    // IDs shown as covers, in display order.
    QStringList fImagesDisplayed;
    QStringList fImagesDisplayedSave;

    // ---- operations of the hosts
    // Shows or hides the import panel, reads the saved size, builds the group and displayed lists and
    // the covers, and sets the buttons.
    void CreateVars();
    void LoadImages();
    // Builds one cover per displayed ID.
    void AddFiles();
    // OK only while the group shows covers; Delete only for a picture of "My Images".
    void EnableControls();
    // Shows the covers near the chosen one first, lets the window paint, then the whole strip.
    void FirstDisplayReduced(const QString& aImageSelected);
    void FirstDisplayItems(bool bReduce, const QString& aImageSelected);
    void SetCoverIndex(int AIndex, bool Animate);
    void ShowLabelImageName(const QString& sDesc);
    // The cover of that ID, or nullptr; its display position (-1 when none).
    C_TCoverFlowStrip::TCover* GetCoverByID(const QString& ID) const;
    int ImageGetTag(const QString& ID) const;
    bool VisibleFalseItem(const QString& aSelected, const QString& aItem) const;
    void LoadFromINI();
    void SaveToINI();
    // The window's own reaction to a change of group.
    void GroupsChange();
    bool Busy() const;
    void SetBusy(bool bBusy);

    // ---- handlers
    void TrackBar1Change();
    void btnOKClick();
    void btnImportImageClick();
    void btnDeleteImportedImageClick();
    void lbGroupsChange();

    // ---- controls
    C_TCoverFlowStrip* Viewport3D1;
    QLabel* lblImageName;
    C_TStretchedBar* RectangleBottom;
    QFrame* TrackBarPanel;
    QSlider* TrackBar1;
    QPushButton* btnOK;
    QFrame* RectangleLeft;
    QListWidget* lbGroups;
    QFrame* RectangleImportImage;
    QPushButton* btnImportImage;
    QPushButton* btnDeleteImportedImage;
    C_TBusyIndicator* AniIndicator1;

    // The group selected in the list, empty when none.
    QString SelectedGroup() const;
    // Selects a group row without running the change handler.
    void SelectGroup(const QString& sGroup);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void fl_ApplyFactors();
    void fl_LayOut();
    void fl_SetTrackBar(int iMaximum, int iValue);
    void fl_CoverMouseDown(const QString& sID, int iTag, bool bOnPicture);
    void fl_RequestPicture(const QString& sID);

    bool m_bSaved = false;
};
