#pragma once
// The flow view of the game picker: every game as a cover of its cached preview in the cover-flow
// picker, filtered by the game picker's groups; "Play" hands back the chosen game. It stands on its
// arguments and on files only: the catalogue comes from the hand-off file "qxvgl.dat" that the menu
// command writes, the pictures from the preview cache, the results from the statistics file and the
// favourites from the settings file.
#include <QObject>
#include <QString>
#include <memory>

class QWidget;
class TMahJong_Base;
class TfrmSelectImageFlow;

class TSelectGameFlow {
public:
    // aPathData: the data folder; aPathPreviewFiles: the preview cache folder; aPlayer: the player
    // whose results the groups use; aImageSelected: the game shown first, as 5 digits.
    TSelectGameFlow(const QString& aPathData, const QString& aPathPreviewFiles, const QString& aPlayer, const QString& aImageSelected,
                    QWidget* owner = nullptr);
    ~TSelectGameFlow();
    TSelectGameFlow(const TSelectGameFlow&) = delete;
    TSelectGameFlow& operator=(const TSelectGameFlow&) = delete;

    // Why the picker cannot open (the hand-off file is missing or unreadable); empty when it can.
    const QString& Error() const { return m_sError; }
    void ShowForm();

    void lbGroupsChange();
    void btnOKClick();
    void FirstLoad();

    std::unique_ptr<TfrmSelectImageFlow> frmSelectImageFlow;
    QString fPathData;
    QString fPathPreviewFiles;
    QString fPlayer;
    QString fImageSelected;
    bool fBtnOKClicked = false;

private:
    bool FillGamesList();
    void FillGroups();
    void FillImageList(const QString& sGroup);
    // A cover's picture: from the cache when it is there, else drawn in the background.
    void RequestPicture(const QString& sCode);
    QString fl_PreviewFile(const QString& sCode) const;

    // Catalogue, custom-layout, favourites and results look-ups over the hand-off catalogue.
    std::unique_ptr<TMahJong_Base> m_oGames;
    QString m_sError;
    // Holds the connection to the preview loader for the life of the window.
    QObject m_oReceiver;
};

// Opens the flow view modally. The chosen game's 5-digit number after "Play"; a single blank when the
// window was closed otherwise; "ERROR: " and the reason when it could not open.
QString SelectGameFlow_ShowModal(const QString& aPathData, const QString& aPathPreviewFiles, const QString& aPlayer,
                                 const QString& aImageSelected, QWidget* owner = nullptr);
