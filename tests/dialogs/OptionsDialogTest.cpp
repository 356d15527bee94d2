// The options dialog: what it shows for the settings and the engine, what OK writes and sets, what
// Cancel keeps, the tile size rebuilt on closing, and the buttons that reach out (clear statistics,
// test sound, winning-animation preview).
#include "DialogFixture.h"
#include "TMahJong_interface.h"
#include "TfrmJOptions.h"

#include <QToolButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <vector>

// Gives each test its own engine, with fixed screen, window and tile measures, and at most one
// dialog built on it. The dialog's outside actions are replaced by recorders that store what they
// received in the members below.
class OptionsDialog : public DialogFixture {
protected:
    // The screen and window measures and the size "C" are fixed here, so the sizes checked later
    // do not depend on the machine's display. Tests compare against this start: a tile width of 58
    // means the set loaded here is still in place.
    void SetUp() override
    {
        DialogFixture::SetUp();
        m_jong = std::make_unique<TMahJong_interface>();
        m_jong->m_iScreenWidth = 1280;
        m_jong->m_iScreenHeight = 800;
        m_jong->m_iWindowClientWidth = 1100;
        m_jong->m_iWindowBoardHeight = 700;
        m_jong->m_sTileSet_Size = "C";
        m_jong->m_bAutomaticTileSet_Size = false;
        m_jong->fnLoadTilesSet(4, "C");
    }
    // The dialog goes first because it was built on a reference to the engine, and the engine goes
    // before the base fixture takes its own state down.
    void TearDown() override
    {
        m_form.reset();
        m_jong.reset();
        DialogFixture::TearDown();
    }
    // Builds a new dialog on the same engine and drops the previous one, so a reference from an
    // earlier call dangles afterwards. Settings and engine fields must be set before the call,
    // since the tests read the controls straight after it.
    TfrmJOptions& open()
    {
        TOptionsActions actions;
        // m_form is looked up when the button is pressed, not when the lambda is made, so it is
        // already filled although the assignment comes later in this method.
        actions.ClearStatistics = [this](QWidget* owner) {
            m_clearedOver = owner;
            m_formVisibleDuringClear = m_form->isVisible();
        };
        actions.PlaySound = [this](const QString& sound) { m_sounds << sound; };
        m_form = std::make_unique<TfrmJOptions>(*m_jong, actions);
        return *m_form;
    }
    // Gives nullptr when no row has exactly this text. The tests use the result unchecked, so a
    // renamed sound crashes them instead of failing an expectation.
    QListWidgetItem* soundItem(const QString& text)
    {
        const auto found = m_form->lsbSounds->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }

    std::unique_ptr<TMahJong_interface> m_jong;
    std::unique_ptr<TfrmJOptions> m_form;
    QWidget* m_clearedOver = nullptr;
    // Starts as true, so a test expecting false also fails when the callback never ran.
    bool m_formVisibleDuringClear = true;
    QStringList m_sounds;
};

TEST_F(OptionsDialog, OpensOnTheSettingsPageWithTheDefaults)
{
    // The fixture starts with a fixed size; the first entry of the size list is expected only with
    // the automatic size on.
    m_jong->m_bAutomaticTileSet_Size = true;
    TfrmJOptions& f = open();
    EXPECT_EQ(f.windowTitle(), "Options");
    EXPECT_EQ(f.size(), QSize(765, 458));
    EXPECT_EQ(f.pages->currentIndex(), TfrmJOptions::kPageSettings);
    EXPECT_TRUE(f.btnPages.at(TfrmJOptions::kPageSettings)->isChecked());
    EXPECT_EQ(f.cboTileSize->currentText(), "Automatic (recommended)");
    EXPECT_TRUE(f.rbUndoUnlimited->isChecked());
    EXPECT_FALSE(f.chkDisableStatistics->isChecked());
    EXPECT_FALSE(f.chkConfirmOnExit->isChecked());
    EXPECT_TRUE(f.chkConfirmGameWon->isChecked());
    EXPECT_TRUE(f.rbSaveAndExitNone->isChecked());
    EXPECT_EQ(f.cboSaveAndExitNone->currentText(), "Finish the game later (no loss)");
    EXPECT_TRUE(f.cboSaveAndExitNone->isEnabled());
    EXPECT_EQ(f.cboWinningAnim->currentText(), "(Random)");
    EXPECT_EQ(f.edtWinningTime->value(), 30);
    EXPECT_TRUE(f.edtWinningTime->isEnabled());
    EXPECT_FALSE(f.chkMainPopupMenu->isVisible());
    // Fatal on a mismatch, because the loop below uses the row number as the index into
    // SoundItems().
    ASSERT_EQ(f.lsbSounds->count(), 8);
    for (int i = 0; i < f.lsbSounds->count(); ++i) {
        const TfrmJOptions::TSoundItem& item = TfrmJOptions::SoundItems()[i];
        EXPECT_EQ(f.lsbSounds->item(i)->text(), item.sText);
        // pSwitch is a pointer to a member of the engine, so each row's tick is compared with the
        // very flag that row stands for.
        EXPECT_EQ(f.lsbSounds->item(i)->checkState() == Qt::Checked, (*m_jong).*item.pSwitch) << item.sText;
    }
    f.ShowPage(TfrmJOptions::kPageSounds);
    EXPECT_EQ(f.pages->currentIndex(), TfrmJOptions::kPageSounds);
}

// Shows that the yes/no settings go by their first character, each with its own fallback, and that
// unusable numbers or names do not stop the dialog from opening or saving.
TEST_F(OptionsDialog, FirstCharacterTestsAndValuesOutOfRange)
{
    struct Case {
        QString confirmQuit, disableStatistics, gameWon, saveAndExit;
        bool confirmTicked, disableTicked, gameWonTicked, signalChosen;
    };
    // Each option tests for one capital letter. Disable_Statistics is ticked for "Yes" but not for
    // "y", so it needs a "Y"; Show_Game_Won_Dialog_Box is cleared by "No" but not by "n", so it
    // needs an "N". ConfirmQuit and ConfirmSaveAndExit count an empty value as yes. For
    // ConfirmQuit that differs from a missing key, which leaves the box clear in the defaults
    // test.
    for (const Case& c : {Case{"No", "Yes", "No", "No", false, true, false, false}, Case{"yes", "y", "", "", true, false, true, true},
                          Case{"1", "", "Y", "Yes", true, false, true, true}, Case{"", "N", "n", "N", true, false, true, false}}) {
        setSetting("Preference", "ConfirmQuit", c.confirmQuit);
        setSetting("Preference", "Disable_Statistics", c.disableStatistics);
        setSetting("Preference", "Show_Game_Won_Dialog_Box", c.gameWon);
        setSetting("Preference", "ConfirmSaveAndExit", c.saveAndExit);
        // A new dialog for every row, as the stored values have to be read afresh.
        TfrmJOptions& f = open();
        const std::string label = (c.confirmQuit + "|" + c.disableStatistics + "|" + c.gameWon + "|" + c.saveAndExit).toStdString();
        EXPECT_EQ(f.chkConfirmOnExit->isChecked(), c.confirmTicked) << label;
        EXPECT_EQ(f.chkDisableStatistics->isChecked(), c.disableTicked) << label;
        EXPECT_EQ(f.chkConfirmGameWon->isChecked(), c.gameWonTicked) << label;
        EXPECT_EQ(f.rbSaveAndExitSignal->isChecked(), c.signalChosen) << label;
        // The list belongs to the "no signal" choice, so it is enabled exactly when the signal is
        // not chosen.
        EXPECT_EQ(f.cboSaveAndExitNone->isEnabled(), !c.signalChosen) << label;
    }

    // Three values the dialog cannot use: an index past the end of the list, a pattern name it
    // does not have, and a time that is not a number. The first two leave their lists with no
    // selection, the third falls back to 30.
    setSetting("Preference", "ConfirmSaveAndExitType", "7");
    setSetting("Preference", "Winning_Animations", "lines");
    setSetting("Preference", "Winning_Animations_Time", "soon");
    TfrmJOptions& f = open();
    EXPECT_EQ(f.cboSaveAndExitNone->currentIndex(), -1);
    EXPECT_EQ(f.cboWinningAnim->currentIndex(), -1);
    EXPECT_TRUE(f.edtWinningTime->isEnabled()) << "enabled when nothing is selected";
    EXPECT_EQ(f.edtWinningTime->value(), 30);
    f.btnOK->click();
    // The index is written as it stands, so no selection is stored as -1, while the animation name
    // below is skipped and keeps its old text.
    EXPECT_EQ(setting("Preference", "ConfirmSaveAndExitType"), "-1");
    EXPECT_EQ(setting("Preference", "Winning_Animations"), "lines") << "nothing selected leaves the key";
    EXPECT_EQ(setting("Preference", "Winning_Animations_Time"), "30");

    // "(None)" is a real entry and switches the time off, unlike the empty selection above, which
    // leaves it enabled.
    setSetting("Preference", "Winning_Animations", "(None)");
    TfrmJOptions& none = open();
    EXPECT_FALSE(none.edtWinningTime->isEnabled());
}

// Covers closing with OK when the size list was not touched, first with the size in use on the
// list, then with a size remembered from before the board shrank it.
TEST_F(OptionsDialog, TileSizeUnchangedRebuildsNothing)
{
    // Together with the engine's size "C" this makes the dialog open on a fixed entry, "Size 5",
    // instead of the automatic one.
    setSetting("Preference", "Automatic_Tile_Size", "N");
    TfrmJOptions& f = open();
    EXPECT_EQ(f.cboTileSize->currentText(), "Size 5");
    f.btnOK->click();
    EXPECT_FALSE(f.ml_bReLoadLayout);
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), "C");
    EXPECT_EQ(setting("Preference", "Automatic_Tile_Size"), "N");
    EXPECT_EQ(m_iUpdates, 1) << "only the repaint of closing";

    // A size the board had to shrink shows no item; OK keeps the player's own size.
    m_jong->m_sOldTileSet_Size = "T";
    // With a remembered size the list selects nothing. OK then takes "T" from m_sOldTileSet_Size,
    // stores it, gives it to the engine and empties the remembered value, which counts as a change
    // and rebuilds the layout.
    TfrmJOptions& shrunk = open();
    EXPECT_EQ(shrunk.cboTileSize->currentIndex(), -1);
    shrunk.btnOK->click();
    EXPECT_TRUE(shrunk.ml_bReLoadLayout);
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), "T");
    EXPECT_EQ(m_jong->m_sTileSet_Size, "T");
    EXPECT_TRUE(m_jong->m_sOldTileSet_Size.isEmpty());
}

TEST_F(OptionsDialog, AutomaticSizeIsStoredAndTheBoardRebuilt)
{
    // Starting from a fixed size makes the choice of entry 0 a real change.
    setSetting("Preference", "Automatic_Tile_Size", "N");
    TfrmJOptions& f = open();
    f.cboTileSize->setCurrentIndex(0);
    f.btnOK->click();
    EXPECT_TRUE(f.ml_bReLoadLayout);
    EXPECT_EQ(setting("Preference", "Automatic_Tile_Size"), "Y");
    // The size stored beside the automatic flag is the one the engine works out for the current
    // window, not the "C" that was in use.
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), m_jong->fnTileSetSizeDefault());
    EXPECT_TRUE(m_jong->m_bAutomaticTileSet_Size);

    // A fixed size of the list: the tiles are loaded at it when the dialog closes.
    TfrmJOptions& small = open();
    small.cboTileSize->setCurrentText("Size 1 (Small)");
    small.btnOK->click();
    // This "N" is the code of the smallest size and has nothing to do with the yes/no "N" of
    // Automatic_Tile_Size. The engine's tile measures of 31 by 44 show that the set was really
    // loaded again.
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), "N");
    EXPECT_EQ(m_jong->m_sTileSet_Size, "N");
    EXPECT_FALSE(m_jong->m_bAutomaticTileSet_Size);
    EXPECT_EQ(m_jong->m_iTileWidth, 31);
    EXPECT_EQ(m_jong->m_iTileHeight, 44);
}

// Moves the controls away from their defaults, presses OK and checks each result twice where the
// engine has a field for it: as text in the settings and as a value in the engine.
TEST_F(OptionsDialog, OkWritesEveryOptionAndSetsTheEngine)
{
    TfrmJOptions& f = open();
    f.rbUndoOne->setChecked(true);
    f.chkPartialHiddenCard->setChecked(false);
    f.chkDisableStatistics->setChecked(true);
    f.chkConfirmOnExit->setChecked(true);
    f.chkConfirmQuitGame->setChecked(true);
    f.chkConfirmEnterHiScores->setChecked(false);
    f.chkConfirmGameWon->setChecked(false);
    // click() is used here because, unlike setChecked(), it also emits clicked, as a press by the
    // player would.
    f.rbSaveAndExitSignal->click();
    EXPECT_FALSE(f.cboSaveAndExitNone->isEnabled());
    f.chkRemoveTilesAnimation->setChecked(false);
    f.rbDealAnimationNo->setChecked(true);
    f.cboWinningAnim->setCurrentText("Up to down");
    // Zero is not kept: the box corrects it to 10 at once, and 10 is what OK writes below.
    f.edtWinningTime->setValue(0);
    EXPECT_EQ(f.edtWinningTime->value(), 10) << "0 seconds becomes 10";
    // Ticking this box turns sounds off, despite its name: the expected results are Sounds_Enabled
    // "N" and m_bSounds_Enabled false.
    f.chkSoundsEnabled->setChecked(true);
    soundItem("Undo")->setCheckState(Qt::Unchecked);
    soundItem("Pairing tiles")->setCheckState(Qt::Unchecked);
    f.btnOK->click();
    EXPECT_FALSE(f.m_bBtnCancel);
    EXPECT_FALSE(f.isVisible());

    // Untouched options are written too. Sounds_NewGame and Sounds_GameWon keep their "Y", and
    // ConfirmSaveAndExitType gets the index of its list although choosing the signal has disabled
    // that list.
    const std::vector<std::pair<const char*, const char*>> written = {
        {"Undo_Enabled", "1"},          {"Show_Partial_Hidden_Tile", "N"}, {"Disable_Statistics", "Y"},   {"ConfirmQuit", "Y"},
        {"ConfirmQuitGame", "Y"},       {"ConfirmEnterHiScores", "N"},     {"Show_Game_Won_Dialog_Box", "N"},
        {"ConfirmSaveAndExit", "Y"},    {"ConfirmSaveAndExitType", "1"},   {"Effects_Tile_Removing", "N"},
        {"Deal_Animation_Type", "0"},   {"Winning_Animations", "Up to down"}, {"Winning_Animations_Time", "10"},
        {"Sounds_Enabled", "N"},        {"Sounds_Undo", "N"},              {"Sounds_Pairing", "N"},       {"Sounds_NewGame", "Y"},
        {"Sounds_GameWon", "Y"},        {"Show_Main_PopUp_Menu", "N"},     {"Automatic_Tile_Size", "Y"},
    };
    for (const auto& [key, value] : written)
        EXPECT_EQ(setting("Preference", key), value) << key;
    EXPECT_EQ(setting("Preference", "Tile_Set_Size"), m_jong->fnTileSetSizeDefault()) << "the automatic size with no size saved";
    EXPECT_EQ(m_jong->m_iUndoEnabled, 1);
    EXPECT_FALSE(m_jong->m_bShowPartialHiddenTile);
    EXPECT_EQ(m_jong->m_iDisableStatistics, 1);
    EXPECT_TRUE(m_jong->m_bConfirmQuitGame);
    EXPECT_FALSE(m_jong->m_bConfirmEnterHiScores);
    EXPECT_FALSE(m_jong->m_bRemoveTilesAnimation);
    EXPECT_EQ(m_jong->m_iDealAnimationType, 0);
    EXPECT_FALSE(m_jong->m_bSounds_Enabled);
    EXPECT_FALSE(m_jong->m_bSounds_Undo);
    EXPECT_FALSE(m_jong->m_bSounds_Pairing);
    EXPECT_TRUE(m_jong->m_bSound_New_Game);
}

// Leaves the dialog in three ways, by the button, by closing the window and by reject(), and
// expects the same outcome from each: m_bBtnCancel set, no settings file and an unchanged engine.
TEST_F(OptionsDialog, CancelKeepsEverything)
{
    const bool sounds = m_jong->m_bSounds_Enabled;
    // The plus sign turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    for (const auto close : {+[](TfrmJOptions& f) { f.btnCancel->click(); }, +[](TfrmJOptions& f) { f.close(); },
                             +[](TfrmJOptions& f) { f.reject(); }}) {
        TfrmJOptions& f = open();
        f.show();
        f.cboTileSize->setCurrentText("Size 8 (Extra large)");
        f.rbUndoDisable->setChecked(true);
        // Flips the box, since a tick means sounds off. If the engine has sounds on, the box opens
        // clear and is ticked here; if off, it opens ticked and is cleared.
        f.chkSoundsEnabled->setChecked(sounds);
        f.chkDisableStatistics->setChecked(true);
        close(f);
        EXPECT_TRUE(f.m_bBtnCancel);
        EXPECT_FALSE(f.isVisible());
    }
    // The file itself must be missing, so even writing back an unchanged value would fail the
    // test.
    EXPECT_FALSE(QFile::exists(iniFile())) << "nothing was written";
    EXPECT_EQ(m_jong->m_sTileSet_Size, "C");
    EXPECT_EQ(m_jong->m_iTileWidth, 58);
    EXPECT_EQ(m_jong->m_iUndoEnabled, 0);
    EXPECT_EQ(m_jong->m_bSounds_Enabled, sounds);
    EXPECT_EQ(m_jong->m_iDisableStatistics, 0);
}

// A widget created without a parent and never placed in a layout is a top-level widget of its own,
// so one forgotten by the dialog shows up as a higher count after the dialog is gone.
TEST_F(OptionsDialog, AClosedDialogLeavesNoWindowBehind)
{
    const qsizetype before = QApplication::topLevelWidgets().size();
    open();
    m_form.reset();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << "a widget of the dialog without a parent outlived it";
}

// The test button depends on the selected row alone: neither that row's tick nor the box that
// mutes all sounds holds it back.
TEST_F(OptionsDialog, TestSoundPlaysTheSelectedSoundWhateverItsTick)
{
    TfrmJOptions& f = open();
    f.btnSoundsPlay->click();
    EXPECT_TRUE(m_sounds.isEmpty()) << "no sound selected";
    QListWidgetItem* undo = soundItem("Undo");
    undo->setCheckState(Qt::Unchecked);
    f.lsbSounds->setCurrentItem(undo);
    // Ticked means muted, so both sounds expected below are played in spite of it.
    f.chkSoundsEnabled->setChecked(true);
    f.btnSoundsPlay->click();
    f.lsbSounds->setCurrentItem(soundItem("Game won (applause)"));
    f.btnSoundsPlay->click();
    EXPECT_EQ(m_sounds, QStringList({"sound_undo", "sound_won"}));
}

// The dialog has to be hidden while the callback runs and back on screen once it returns, and it
// passes itself as the owner.
TEST_F(OptionsDialog, ClearStatisticsStepsAsideForTheChooser)
{
    TfrmJOptions& f = open();
    f.show();
    f.btnClearStatistics->click();
    EXPECT_EQ(m_clearedOver, &f);
    EXPECT_FALSE(m_formVisibleDuringClear);
    EXPECT_TRUE(f.isVisible());
    f.reject();
}

TEST_F(OptionsDialog, WinningPreviewRunsOnTheBoardWhileTheDialogStepsAside)
{
    QString pattern;
    // The three result variables start with values the checks below reject, so a hook that is
    // never called cannot pass.
    int seconds = -1;
    bool visibleDuring = true;
    // Set to 1 so that both steps can be seen: the hook must find 0, and the 1 must be back after
    // the preview.
    m_jong->m_iShowGameWonDialogAfterWinningAnimation = 1;
    int pendingDuring = -1;
    m_jong->m_oStartWinningAnimationPreview = [&](const QString& name, int iSeconds) {
        pattern = name;
        seconds = iSeconds;
        visibleDuring = m_form->isVisible();
        pendingDuring = m_jong->m_iShowGameWonDialogAfterWinningAnimation;
        // The flag says that an animation is running. The timer that clears it needs an event
        // loop, so it fires during the preview only if the button's handler processes events while
        // it waits.
        m_jong->m_bWinningAnimations = true;
        // A click on the board ends it a little later.
        QTimer::singleShot(60, [this] { m_jong->m_bWinningAnimations = false; });
        return true;
    };
    TfrmJOptions& f = open();
    f.show();
    f.cboWinningAnim->setCurrentText("Open order");
    f.edtWinningTime->setValue(5);
    f.btnWinningPreview->click();
    EXPECT_EQ(pattern, "Open order");
    EXPECT_EQ(seconds, 5);
    EXPECT_FALSE(visibleDuring);
    EXPECT_EQ(pendingDuring, 0) << "a stopped preview opens no game-won window";
    EXPECT_EQ(m_jong->m_iShowGameWonDialogAfterWinningAnimation, 1);
    EXPECT_TRUE(f.isVisible());
    f.reject();
    EXPECT_FALSE(QFile::exists(iniFile())) << "a preview stores nothing";
}

// Saves one picture per page and checks it in both directions: the page's own controls are
// painted, and those of the other pages are not visible.
TEST_F(OptionsDialog, Pictures)
{
    TfrmJOptions& f = open();
    // A selected row makes the picture of the sounds page show a selection.
    f.lsbSounds->setCurrentRow(1);
    // Each page's picture shows its own controls and the buttons, and none of another page.
    const struct {
        const char* name;
        std::vector<const QWidget*> shown;
    } pages[] = {
        {"options_settings", {f.cboTileSize, f.rbUndoUnlimited, f.chkPartialHiddenCard, f.chkDisableStatistics, f.btnClearStatistics}},
        {"options_dialogs", {f.chkConfirmOnExit, f.chkConfirmQuitGame, f.chkConfirmGameWon, f.rbSaveAndExitSignal, f.cboSaveAndExitNone}},
        {"options_animations", {f.chkRemoveTilesAnimation, f.rbDealAnimationYes, f.cboWinningAnim, f.edtWinningTime, f.btnWinningPreview}},
        {"options_sounds", {f.chkSoundsEnabled, f.lsbSounds, f.btnSoundsPlay}},
    };
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(pages[page].name);
        f.ShowPage(page);
        const QImage picture = savePicture(&f, pages[page].name);
        // OK and Cancel lie outside the pages, so they are expected in every picture.
        fnExpectPictureShows(picture, &f, {f.btnOK, f.btnCancel});
        for (int other = 0; other < 4; ++other)
            for (const QWidget* w : pages[other].shown) {
                // isVisibleTo() also counts hidden parents between the widget and the dialog, so
                // it tells which page a control is on even though the dialog itself is never shown
                // here.
                if (other == page)
                    fnExpectPictureShows(picture, &f, {w});
                else
                    EXPECT_FALSE(w->isVisibleTo(&f)) << fnWidgetName(w) << " of " << pages[other].name;
            }
    }
    f.reject();
}
