// The layout name dialog's checks, the layout options dialog, and the layout manager's list,
// preview, delete, rename, duplicate, export and import on a catalogue of real files.
#include "DialogFixture.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "RowLayoutWriter.h"

#include "C_Files.h"
#include "TMahJong_interface.h"
#include "TfrmJLayoutManager.h"
#include "TfrmJLayoutOptions.h"
#include "TfrmJLayoutSave.h"
#include "Util1.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using A = C_TMessageService::Answer;

// Google Test builds a new fixture object for each test, so m_jong starts afresh every time and
// nothing a test changes in it reaches the next one.
class LayoutDialogs : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        m_jong.fnCreateArrayGames();
        m_jong.m_iGridMax = 199;
    }

    // A custom layout of iTiles tiles in a row, saved through the catalogue; its number.
    static int addLayout(const QString& sName, int iTiles = 4) { return fnSaveRowLayout(sName, iTiles); }
    QString layoutFile(int iGame) const { return m_jong.fnCustomGame_FileName(iGame); }
    // The raw bytes of the index, so a test can prove that a refused or failed action changed
    // nothing, not even the order or padding of the lines.
    QByteArray index() const { return fnReadWholeFile(m_jong.fnCustomGame_Folder() + "cl.dat"); }
    // The rows come back in display order, so comparing the result checks the sorting as well as
    // the names.
    static QStringList listed(const TfrmJLayoutManager& form)
    {
        QStringList names;
        for (int i = 0; i < form.lbLayouts->count(); ++i)
            names << form.lbLayouts->item(i)->text();
        return names;
    }
    // The name dialog with its caption and label; null, after a failure, when another window opened.
    static TfrmJLayoutSave* nameDialog(QWidget* w, const QString& sTitle, const QString& sLabel)
    {
        // The cast gives null for a window of another class. Only EXPECT can be used here, because
        // ASSERT needs a function that returns void, so callers make their own null check before
        // they touch the dialog.
        auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_EQ(dialog->windowTitle(), sTitle);
            EXPECT_EQ(dialog->lblName->text(), sLabel);
        }
        return dialog;
    }
    // The name dialog's answer: a name typed and OK pressed (and the dialog closed when it took it).
    static ModalDriver::Action typeName(const QString& sName)
    {
        // The name is captured by value: the action runs later, from the driver's timer, when the
        // caller's string may be gone.
        return [sName](QWidget* w) {
            auto* dialog = qobject_cast<TfrmJLayoutSave*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->edtName->setText(sName);
            dialog->btnOK->click();
            // A refused name leaves the dialog open. It has to be cancelled here, because the
            // driver has marked this window as seen and would neither serve it again nor time it
            // out, and the test would hang in the modal loop.
            if (dialog->isVisible())
                dialog->btnCancel->click();
        };
    }

    TMahJong_interface m_jong;
};

// ---------------------------------------------------------------- the name dialog

TEST_F(LayoutDialogs, TheNameDialogRefusesWhatCannotBeALayoutName)
{
    addLayout("Castle");
    // Every refused character is named ("+" too), the list unbroken.
    const QString sChars = "A Layout name cannot contain any of the following characters: "
                           + QString("\\ / : * ? \" < > | ; = +").replace(' ', QChar(QChar::Nbsp)) + "\nPlease rename the Layout name:  ";
    // The twelve listed characters are joined by no-break spaces, so the message cannot wrap
    // inside the list. The typed text follows the shared part unchanged, quotes included, as in
    // Tom "T".
    const struct {
        QString sTyped;
        QString sMessage; // empty: refused without a message
    } cases[] = {
        {"", ""},
        {"    ", ""},
        {"a;b", sChars + "a;b"},
        {"a=b", sChars + "a=b"},
        {"a+b", sChars + "a+b"},
        {"a/b", sChars + "a/b"},
        {"Tom \"T\"", sChars + "Tom \"T\""},
        {"Standard", "There is already a built-in game with this name."},
        {"[Mine]", "The layout name cannot contain \"[\" or \"]\"."},
        {QString::fromUtf8("Tower \u4e00"), "The layout name contains characters that cannot be stored."},
    };
    for (const auto& t : cases) {
        TfrmJLayoutSave form(m_jong);
        form.show();
        form.edtName->setText(t.sTyped);
        // The message list belongs to the fixture and outlives each dialog, so it is emptied to
        // hold just this case's message for the comparison below.
        m_messages->messages.clear();
        form.btnOK->click();
        EXPECT_FALSE(form.m_bOKClick) << t.sTyped.toStdString();
        EXPECT_TRUE(form.isVisible()) << t.sTyped.toStdString();
        EXPECT_EQ(m_messages->messages, t.sMessage.isEmpty() ? QStringList() : QStringList{t.sMessage}) << t.sTyped.toStdString();
    }
    // The field holds at most 50 characters.
    TfrmJLayoutSave form(m_jong);
    // A line edit cuts text set by code at its maximum length too: of 60 letters 50 remain, which
    // is also the width of the name column in a line of cl.dat.
    form.edtName->setText(QString(60, 'x'));
    EXPECT_EQ(form.edtName->text().size(), 50);
    form.edtName->setText("My Layout");
    savePicture(&form, "layout_save");
}

TEST_F(LayoutDialogs, AnExistingNameIsReplacedOnlyAfterYes)
{
    addLayout("Castle");
    TfrmJLayoutSave form(m_jong);
    form.show();
    // The catalogue holds "Castle". The blanks and the small c check that the name is trimmed and
    // then looked up without regard to case.
    form.edtName->setText("  castle ");
    m_messages->answers = {A::No};
    form.btnOK->click();
    EXPECT_FALSE(form.m_bOKClick);
    EXPECT_TRUE(form.isVisible());
    // The question quotes the trimmed text as typed, not the spelling stored in the catalogue.
    EXPECT_EQ(m_messages->messages, QStringList{"The layout: castle already exists. Do you want to replace the existing layout?"});
    m_messages->answers = {A::Yes};
    // After No the same dialog can be used again: a second OK repeats the whole check and asks
    // once more, this time answered with Yes.
    form.btnOK->click();
    EXPECT_TRUE(form.m_bOKClick);
    EXPECT_FALSE(form.isVisible());
    // The caller gets the new spelling "castle", so replacing a layout can also change the case of
    // its name.
    EXPECT_EQ(form.fnName(), "castle");
}

TEST_F(LayoutDialogs, RenamingToTheSameNameKeepsTheDialogOpen)
{
    addLayout("Castle");
    TfrmJLayoutSave form(m_jong);
    // Both fields are set before the dialog is shown: the first switches it to renaming, the
    // second is the name that counts as unchanged.
    form.m_bRenameFile = true;
    form.m_sOldFileName = "Castle";
    form.show();
    // A child of a window not yet shown is never visible, so this check says something only after
    // show().
    EXPECT_FALSE(form.btnOptions->isVisible());
    form.edtName->setText("Castle");
    form.btnOK->click();
    // OK on the unchanged name neither accepts nor asks. Without the comparison with the old name,
    // the layout would be reported as already existing because of its own entry.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(m_messages->messages.isEmpty());
    // In other letters it is asked about as an existing layout.
    form.edtName->setText("CASTLE");
    m_messages->answers = {A::Yes};
    form.btnOK->click();
    EXPECT_TRUE(form.m_bOKClick);
    // The count covers both presses of OK, so one message means that the first press asked
    // nothing.
    EXPECT_EQ(m_messages->messages.size(), 1);
}

TEST_F(LayoutDialogs, TheSaveDialogProposesTheNameAndHandsBackTheChosenOne)
{
    ModalDriver driver;
    // Both actions are queued before the calls below, because each call blocks in its modal loop
    // until the dialog closes. The first action serves the first call, the second the next one.
    driver.then([](QWidget* w) {
        auto* dialog = nameDialog(w, "Save Layout", "Layout Name:");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->edtName->text(), "My Layout");
        EXPECT_TRUE(dialog->btnOptions->isVisible());
        dialog->edtName->setText("  Garden  ");
        dialog->btnOK->click();
    });
    driver.then([](QWidget* w) { qobject_cast<TfrmJLayoutSave*>(w)->btnCancel->click(); });
    QString sName = "My Layout";
    // sName goes in as the proposal and comes back as the trimmed choice: "My Layout" goes in, "
    // Garden  " is typed, "Garden" comes out.
    EXPECT_TRUE(fnLayoutSave_ShowForm(m_jong, sName, false, nullptr));
    EXPECT_EQ(sName, "Garden");
    // Cancel returns false and leaves the caller's name alone, so "Garden" from the first call is
    // still there.
    EXPECT_FALSE(fnLayoutSave_ShowForm(m_jong, sName, true, nullptr));
    EXPECT_EQ(sName, "Garden");
}

// ---------------------------------------------------------------- the options dialog

TEST_F(LayoutDialogs, OptionsOkWritesBothRulesAndMarksTheLayoutChanged)
{
    m_jong.m_bStartLayoutEditor = true;
    int iPanelUpdates = 0;
    // The callback refers to the local counter, so it must not run after this test body has ended.
    m_jong.m_oUpdateLayoutEditorPanel = [&](const TLayoutEditorInfo& info) {
        ++iPanelUpdates;
        EXPECT_EQ(info.sGameType, "Rudedo-Vo");
    };
    TfrmJLayoutOptions form(m_jong);
    savePicture(&form, "layout_options");
    form.show();
    // The buttons are set from the rules in m_jong when the dialog is built. Untouched rules give
    // face up and no tiles touching, while the value 1 gives the other choice of each pair, as the
    // Cancel test shows.
    EXPECT_TRUE(form.rbFaceUp->isChecked());
    EXPECT_TRUE(form.rbNoTilesTouching->isChecked());
    EXPECT_EQ(form.windowTitle(), "Layout Options");
    form.rbFaceDown->setChecked(true);
    form.rbAlways->setChecked(true);
    // Both can be on together only if the two pairs are separate groups. In one group, checking
    // rbAlways would have switched rbFaceDown off.
    EXPECT_TRUE(form.rbFaceDown->isChecked() && form.rbAlways->isChecked());
    form.btnOK->click();
    EXPECT_EQ(m_jong.m_iRule_Show_Faces, 1);
    EXPECT_EQ(m_jong.m_iRule_Tile_Delete_Condition, 1);
    // Clearing this flag makes the new rules count as an unsaved change of the layout.
    EXPECT_FALSE(m_jong.m_bLayoutSaved);
    // Two rules change, but the panel is told once per OK and not once per rule.
    EXPECT_EQ(iPanelUpdates, 1);
}

TEST_F(LayoutDialogs, OptionsCancelPutsAllSixRulesBack)
{
    // The rules get their values before the dialog exists, because it must have noted what Cancel
    // restores by the time it is shown. A value set after that, such as the 2 below, is
    // overwritten by the noted 3.
    m_jong.m_iRule_Match_Num = 3;
    m_jong.m_iRule_Matches_There_Are = 1;
    m_jong.m_iRule_Tile_Delete_Condition = 1;
    m_jong.m_iRule_Tiles_Size = 2;
    m_jong.m_iRule_MahJong_Matching_Type = 1;
    m_jong.m_iRule_Show_Faces = 1;
    TfrmJLayoutOptions form(m_jong);
    form.show();
    EXPECT_TRUE(form.rbFaceDown->isChecked());
    EXPECT_TRUE(form.rbAlways->isChecked());
    form.rbFaceUp->setChecked(true);
    form.rbNoTilesTouching->setChecked(true);
    m_jong.m_iRule_Match_Num = 2; // whatever else changed meanwhile goes back too
    form.btnCancel->click();
    EXPECT_EQ(m_jong.m_iRule_Match_Num, 3);
    EXPECT_EQ(m_jong.m_iRule_Matches_There_Are, 1);
    EXPECT_EQ(m_jong.m_iRule_Tile_Delete_Condition, 1);
    EXPECT_EQ(m_jong.m_iRule_Tiles_Size, 2);
    EXPECT_EQ(m_jong.m_iRule_MahJong_Matching_Type, 1);
    EXPECT_EQ(m_jong.m_iRule_Show_Faces, 1);
    // Cancel must not mark the layout as changed, unlike OK, since every rule is back at its old
    // value.
    EXPECT_TRUE(m_jong.m_bLayoutSaved);
}

// ---------------------------------------------------------------- the manager

TEST_F(LayoutDialogs, AnEmptyCatalogueListsNothingAndDisablesTheLayoutButtons)
{
    TfrmJLayoutManager form(m_jong);
    EXPECT_EQ(form.windowTitle(), "Layout Manager");
    EXPECT_EQ(form.lbLayouts->count(), 0);
    // These buttons act on the selected layout and there is none. New and Import need no selection
    // and stay enabled, otherwise an empty catalogue could never be filled from here.
    for (QWidget* control : std::initializer_list<QWidget*>{form.btnPlay, form.tbEdit, form.tbDelete, form.tbDuplicate, form.tbRename,
                                                            form.tbExport})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(form.tbNew->isEnabled());
    EXPECT_TRUE(form.tbImport->isEnabled());
    EXPECT_TRUE(form.lblTilesNumber->text().isEmpty());
    savePicture(&form, "layout_manager_empty");
}

TEST_F(LayoutDialogs, TheListShowsTheCustomLayoutsAndTheSelectionItsPreview)
{
    // The two are added out of order and in mixed case. A plain comparison of character codes
    // would put "Tower" before "castle", so the expected list proves a sort that ignores case.
    addLayout("Tower", 8);
    addLayout("castle", 4);
    // Blank lines and numbers below 10000 are not layouts of the player.
    QByteArray bytes = index();
    // A line of the index is a name padded to 50 characters, a number of five digits and a line
    // break. "Odd" plus 47 blanks makes 50, "00012" makes 55, and the blank line has the same 55
    // characters.
    bytes += QByteArray(55, ' ') + "\r\n" + "Odd" + QByteArray(47, ' ') + "00012\r\n";
    ASSERT_TRUE(fnWriteFileAtomic(m_jong.fnCustomGame_Folder() + "cl.dat", bytes));

    TfrmJLayoutManager form(m_jong);
    EXPECT_EQ(listed(form), (QStringList{"castle", "Tower"}));
    // The preview is kept from before the first selection, so that the later comparison shows that
    // selecting a layout really draws something.
    const QImage blank = form.imgPreview->pixmap().toImage();
    form.lbLayouts->setCurrentRow(1);
    EXPECT_EQ(form.lblLayoutName->text(), "Tower");
    // All 8 tiles lie in one row, so they fill a single level.
    EXPECT_EQ(form.lblTilesNumber->text(), "8");
    EXPECT_EQ(form.lblLevels->text(), "1");
    EXPECT_NE(form.imgPreview->pixmap().toImage(), blank);
    for (QWidget* control : std::initializer_list<QWidget*>{form.btnPlay, form.tbEdit, form.tbDelete, form.tbDuplicate, form.tbRename,
                                                            form.tbExport})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    savePicture(&form, "layout_manager");
}

TEST_F(LayoutDialogs, DeletingSelectsTheNextEntryAndTheLastLeavesNone)
{
    const int iA = addLayout("Alpha");
    const int iB = addLayout("Beta");
    const int iC = addLayout("Gamma");
    // A favourite holds the layout's number in five digits and then its name: number 10001 would
    // give "0110001Beta". The entry is there to show that deleting a layout also removes the
    // favourite that points to it.
    C_TIni().WriteString("Favorite Games", "Game0000", "01" + fnIntToStrZero(iB, 5) + "Beta");
    TfrmJLayoutManager form(m_jong);
    form.lbLayouts->setCurrentRow(1);

    m_messages->answers = {A::No};
    form.tbDelete->click();
    EXPECT_EQ(m_messages->messages, QStringList{"Are you sure you want to delete the Layout: Beta?"});
    EXPECT_TRUE(fnFileExists(layoutFile(iB)));

    m_messages->answers = {A::Yes};
    form.tbDelete->click();
    EXPECT_EQ(listed(form), (QStringList{"Alpha", "Gamma"}));
    // "Gamma" moves up into the deleted row 1 and is selected, so pressing Delete again hits the
    // next layout without a new click.
    EXPECT_EQ(form.fnSelectedName(), "Gamma");
    EXPECT_FALSE(fnFileExists(layoutFile(iB)));
    EXPECT_FALSE(index().contains("Beta"));
    EXPECT_EQ(setting("Favorite Games", "Game0000"), "<none>");

    m_messages->answers = {A::Yes};
    form.tbDelete->click();
    EXPECT_EQ(listed(form), QStringList{"Alpha"});
    // "Gamma" was in the last row, so nothing follows it. The selection is dropped rather than
    // moved up to "Alpha", and Delete is disabled with it.
    EXPECT_TRUE(form.fnSelectedName().isEmpty());
    EXPECT_FALSE(form.tbDelete->isEnabled());
    EXPECT_FALSE(fnFileExists(layoutFile(iC)));
    EXPECT_TRUE(fnFileExists(layoutFile(iA)));
}

TEST_F(LayoutDialogs, RenamingOntoAnotherLayoutReplacesIt)
{
    const int iCastle = addLayout("Castle", 4);
    const int iTower = addLayout("Tower", 8);
    TfrmJLayoutManager form(m_jong);
    form.fnSelectName("Castle");
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dialog = nameDialog(w, "Rename Layout", "New Layout Name:");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->edtName->text(), "Castle");
        // typeName only builds an action, which is called at once here on the window just checked.
        typeName("Tower")(w);
    });
    // The answer must be in place before the click, because the question about replacing "Tower"
    // comes up while the rename is still running.
    m_messages->answers = {A::Yes};
    form.tbRename->click();
    EXPECT_EQ(listed(form), QStringList{"Tower"});
    EXPECT_EQ(form.fnSelectedName(), "Tower");
    // The renamed layout keeps its own number and file and takes over the name. The entry and file
    // that "Tower" had before are removed.
    EXPECT_EQ(m_jong.fnCustomGame_NameToNum("Tower"), iCastle);
    EXPECT_TRUE(fnFileExists(layoutFile(iCastle)));
    EXPECT_FALSE(fnFileExists(layoutFile(iTower)));
    // The old "Tower" had 8 tiles. A count of 4 shows that the name now leads to the contents of
    // "Castle".
    EXPECT_EQ(form.lblTilesNumber->text(), "4");
}

TEST_F(LayoutDialogs, DuplicatingCopiesTheLayoutUnderANewNumber)
{
    const int iCastle = addLayout("Castle", 4);
    TfrmJLayoutManager form(m_jong);
    form.fnSelectName("Castle");
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dialog = nameDialog(w, "Duplicate Layout", "New duplicate Layout Name:");
        ASSERT_NE(dialog, nullptr);
        dialog->edtName->setText("Castle 2");
        dialog->btnOK->click();
    });
    form.tbDuplicate->click();
    const int iCopy = m_jong.fnCustomGame_NameToNum("Castle 2");
    // The copy gets the number after the only one in use, so it can never share a file with its
    // source.
    EXPECT_EQ(iCopy, iCastle + 1);
    EXPECT_EQ(fnReadWholeFile(layoutFile(iCopy)), fnReadWholeFile(layoutFile(iCastle)));
    EXPECT_EQ(listed(form), (QStringList{"Castle", "Castle 2"}));
    EXPECT_EQ(form.fnSelectedName(), "Castle 2");

    // A source whose file is gone is reported, and nothing is added.
    ASSERT_TRUE(fnDeleteFile(layoutFile(iCastle)));
    // The list still has the entry although its file is gone, so it can be selected and duplicated
    // as before.
    form.fnSelectName("Castle");
    driver.then(typeName("Castle 3"));
    form.tbDuplicate->click();
    EXPECT_EQ(m_messages->messages.last(), "File not found: " + layoutFile(iCastle));
    // -1 means that the index has no such name. A failed copy must not leave a line that points to
    // a missing file.
    EXPECT_EQ(m_jong.fnCustomGame_NameToNum("Castle 3"), -1);
}

TEST_F(LayoutDialogs, ExportWritesTheFileAndImportReadsItBackWithEveryCheck)
{
    const int iCastle = addLayout("Castle", 4);
    TfrmJLayoutManager form(m_jong);
    form.fnSelectName("Castle");
    // Import takes the layout's name from the file name without folder and ending, so this file
    // comes back as "Saved Castle" and not as "Castle".
    const QString sExport = m_home.path() + "/Exports/Saved Castle.mjl";
    QDir().mkpath(m_home.path() + "/Exports");
    // This stands in for the file dialog's answer. It stays set, so the import below reads the
    // very file that the export wrote.
    m_messages->fileName = sExport;
    form.tbExport->click();
    EXPECT_EQ(fnReadWholeFile(sExport), fnReadWholeFile(layoutFile(iCastle)));

    // Importing it makes a layout "Saved Castle" with the same lines.
    form.tbImport->click();
    const int iKeep = m_jong.fnCustomGame_NameToNum("Saved Castle");
    // The player's layouts are numbered from 10000, and a missing name gives -1. The test stops
    // here on failure, since the file name below is built from this number, and prints the
    // messages shown so far.
    ASSERT_GE(iKeep, 10000) << m_messages->messages.join('|').toStdString();
    EXPECT_EQ(fnReadWholeFile(layoutFile(iKeep)), fnReadWholeFile(sExport));
    EXPECT_EQ(form.fnSelectedName(), "Saved Castle");

    // The same file again: replacing is asked, and No changes nothing.
    const QByteArray before = index();
    m_messages->answers = {A::No};
    form.tbImport->click();
    EXPECT_EQ(m_messages->messages.last(), "The layout: Saved Castle already exists. Do you want to replace the existing layout?");
    EXPECT_EQ(index(), before);

    // A damaged file, a foreign file and a file named like a built-in game are refused.
    const struct {
        QString sFile;
        QByteArray bytes;
        QString sMessage;
    } refused[] = {
        {"/Exports/Cut.mjl", fnReadWholeFile(sExport).left(300), "Error loading the file: "},
        {"/Exports/Photo.mjl", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x'), "Error loading the file: "},
        {"/Exports/Standard.mjl", fnReadWholeFile(sExport), "There is already a built-in game with this name."},
    };
    for (const auto& t : refused) {
        ASSERT_TRUE(fnWriteFileAtomic(m_home.path() + t.sFile, t.bytes));
        m_messages->fileName = m_home.path() + t.sFile;
        form.tbImport->click();
        // Only the start is compared, because the loading errors go on after the colon with text
        // that differs from file to file.
        EXPECT_TRUE(m_messages->messages.last().startsWith(t.sMessage)) << m_messages->messages.last().toStdString();
        EXPECT_EQ(index(), before) << t.sFile.toStdString();
    }
    EXPECT_EQ(listed(form), (QStringList{"Castle", "Saved Castle"}));
}

TEST_F(LayoutDialogs, ExportingALayoutWhoseFileIsGoneSaysSo)
{
    const int iCastle = addLayout("Castle", 4);
    // Only the file goes, its line in the index stays. The manager built afterwards still lists
    // "Castle", so the list comes from the index and not from the files on disk.
    ASSERT_TRUE(fnDeleteFile(layoutFile(iCastle)));
    TfrmJLayoutManager form(m_jong);
    form.fnSelectName("Castle");
    m_messages->fileName = m_home.path() + "/Out.mjl";
    form.tbExport->click();
    EXPECT_EQ(m_messages->messages.last(), "File not found: " + layoutFile(iCastle));
    // The source has to be checked before the target is created, or a failed export would leave an
    // empty file behind.
    EXPECT_FALSE(fnFileExists(m_home.path() + "/Out.mjl"));
}

TEST_F(LayoutDialogs, AWriteThatFailsLeavesTheCatalogueAsItWas)
{
    const int iCastle = addLayout("Castle", 4);
    const int iTower = addLayout("Tower", 4);
    C_TIni().WriteString("Favorite Games", "Game0000", "01" + fnIntToStrZero(iCastle, 5) + "Castle");
    TfrmJLayoutManager form(m_jong);
    const QByteArray before = index();
    const QByteArray layout = fnReadWholeFile(layoutFile(iCastle));
    // The limit of 250 used below must be smaller than the layout file, otherwise the write meant
    // to fail would succeed and the test would prove nothing.
    ASSERT_GT(layout.size(), 300);

    // The index cannot be rewritten: the layout stays, with its file and its favourite.
    form.fnSelectName("Castle");
    m_messages->answers = {A::Yes};
    {
        // The index line left after the delete takes 57 bytes, far more than 8. The limit object
        // lives only in this block, so it is gone before the checks.
        const FileSizeLimit full(8);
        form.tbDelete->click();
    }
    EXPECT_EQ(m_messages->messages.last(), "Error saving the file: " + m_jong.fnCustomGame_Folder() + "cl.dat");
    EXPECT_EQ(index(), before);
    EXPECT_EQ(fnReadWholeFile(layoutFile(iCastle)), layout);
    EXPECT_EQ(listed(form), (QStringList{"Castle", "Tower"}));
    // The file and the favourite may go only once the index is written, or a failure would leave a
    // listed layout without its file.
    EXPECT_NE(setting("Favorite Games", "Game0000"), "<none>");

    // The index takes the copy's line but its layout file cannot be written: the line goes again.
    ModalDriver driver;
    driver.then(typeName("Castle 2"));
    {
        // This limit lies between the two sizes: three index lines of 57 bytes take 171 and fit,
        // while the layout file of more than 300 does not. So the first write succeeds and the
        // second fails.
        const FileSizeLimit full(250);
        form.tbDuplicate->click();
    }
    // The name in the message starts with "cl_" and not "cl.dat", which shows that the layout file
    // failed and not the index.
    EXPECT_TRUE(m_messages->messages.last().startsWith("Error saving the file: " + m_jong.fnCustomGame_Folder() + "cl_"));
    EXPECT_EQ(index(), before);
    EXPECT_EQ(listed(form), (QStringList{"Castle", "Tower"}));
    // The pattern leaves out cl.dat, and entryList sorts by name, so the lower number of "Castle"
    // comes first. A partly written file of the copy would show up as a third entry.
    EXPECT_EQ(QDir(m_jong.fnCustomGame_Folder()).entryList({"cl_*.dat"}),
              (QStringList{QFileInfo(layoutFile(iCastle)).fileName(), QFileInfo(layoutFile(iTower)).fileName()}));

    // The same for an import.
    const QString sFile = m_home.path() + "/Gift.mjl";
    // The source file is written before the limit applies, since it is itself longer than 250
    // bytes.
    ASSERT_TRUE(fnWriteFileAtomic(sFile, layout));
    m_messages->fileName = sFile;
    {
        const FileSizeLimit full(250);
        form.tbImport->click();
    }
    EXPECT_EQ(index(), before);
    EXPECT_EQ(listed(form), (QStringList{"Castle", "Tower"}));
}

} // namespace
