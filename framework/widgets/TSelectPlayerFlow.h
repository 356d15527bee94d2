#pragma once
// The player-picture chooser: the standard pictures, those of the player-picture graphics pack and the
// player's own imported pictures ("My Images") as covers of the cover-flow picker. Pictures can be
// imported from a file and the player's own ones deleted.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TfrmSelectImageFlow;

class TSelectPlayerFlow {
public:
    static constexpr int kWidth = 930;
    static constexpr int kHeight = 500;
    static inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete the selected image? ?");

    // aImageSelected: the player's present picture id ("stnd_", "gpst_" or "cust_" and 5 digits).
    explicit TSelectPlayerFlow(const QString& aImageSelected, QWidget* owner = nullptr);
    ~TSelectPlayerFlow();
    TSelectPlayerFlow(const TSelectPlayerFlow&) = delete;
    TSelectPlayerFlow& operator=(const TSelectPlayerFlow&) = delete;

    void btnOKClick();
    void btnImportImageClick();
    void btnDeleteImageClick();
    void FirstLoad();
    // The picture id of the chosen cover: its kind's prefix and its last 5 characters.
    QString SelectedImageId() const;
    // The question before an imported picture is deleted, naming the players it belongs to.
    static QString fnDeleteQuestion(const QStringList& slPlayers);

    std::unique_ptr<TfrmSelectImageFlow> frmSelectImageFlow;
    bool fBtnOKClicked = false;
    // The players whose picture has this id; they are named before their picture is deleted.
    std::function<QStringList(const QString& sImageId)> fPlayersUsingImage;

private:
    void fl_FillList();
    // Shows "My Images" with that picture in the middle.
    void fl_ShowMyImages(const QString& sCode);
};

// Opens the chooser modally: the chosen picture's id, empty when it was closed without choosing, or
// "ERROR: " and a message when it failed.
QString SelectPlayerFlow_ShowModal(const QString& aImageSelected, QWidget* owner = nullptr,
                                   const std::function<QStringList(const QString& sImageId)>& fnPlayersUsingImage = {});
