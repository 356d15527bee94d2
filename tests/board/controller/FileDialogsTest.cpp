// The open and save dialogs: what each kind shows, the folder it remembers, and which files it takes.
#include "ControllerFixture.h"
#include "Jong_FileDialogs.h"

namespace {

// Keeps what each dialog was shown with.
class DialogRecordingService : public RecordingMessageService {
public:
    struct TShown {
        QString sCaption;
        QString sFolder;
        QString sFilter;
    };
    std::vector<TShown> shown;
    // Returns the inherited fileName, so a test sets the user's choice before it opens the dialog.
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        shown.push_back({caption, folder, filter});
        return fileName;
    }
    QString SaveFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        shown.push_back({caption, folder, filter});
        return fileName;
    }
};

// Puts the recording service in place of the fixture's own for the length of a test, so messages
// must be looked for in m_dialogs and not in the fixture's recorder.
class FileDialogs : public ControllerFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because its service is the one replaced here and kept in
        // m_previous; a fatal failure there ends the set-up.
        ASSERT_NO_FATAL_FAILURE(ControllerFixture::SetUp());
        m_previous = fnSetMessageService(m_dialogs);
    }
    void TearDown() override
    {
        // Undone in reverse order: the earlier service is back before the base fixture is torn
        // down.
        fnSetMessageService(m_previous);
        ControllerFixture::TearDown();
    }
    // Creates the folder on disk and returns it with a closing slash, the form in which the
    // settings are expected to hold it.
    QString folder(const QString& sName) const
    {
        const QString path = m_files.path() + "/" + sName + "/";
        QDir().mkpath(path);
        return path;
    }
    std::shared_ptr<DialogRecordingService> m_dialogs = std::make_shared<DialogRecordingService>();
    std::shared_ptr<C_TMessageService> m_previous;
    QTemporaryDir m_files;
};

TEST_F(FileDialogs, EachOpenKindShowsItsFilterAndTitleAndRemembersItsFolder)
{
    struct TCase {
        int iKind;
        QString sFile;
        QString sTitle;
        QString sFilter;
        QString sKey;
    };
    // The extensions are in mixed case on purpose: a.MJL must be accepted although the filter
    // lists *.mjl.
    const TCase cases[] = {
        {7, "a.MJL", "Import Layout", "Tessaline Layouts (*.mjl)", "Dir_Save"},
        {20, "b.Png", "Add a Background", "Image files (*.bmp *.jpg *.jpeg *.png)", "Dir_Customized_Backgrounds"},
        {21, "c.jpeg", "Import Image", "Image files (*.bmp *.jpg *.jpeg *.png)", "Dir_Player_Image"},
    };
    for (const TCase& k : cases) {
        // Each key gets a folder of its own, so a folder remembered under the wrong key would show
        // up.
        const QString chosen = folder(k.sKey) + k.sFile;
        m_dialogs->fileName = chosen;
        m_dialogs->shown.clear();
        QString sFile;
        EXPECT_TRUE(fnShowOpenDialogBox(c, k.iKind, sFile)) << k.iKind;
        EXPECT_EQ(sFile, chosen);
        ASSERT_EQ(m_dialogs->shown.size(), 1u);
        EXPECT_EQ(m_dialogs->shown[0].sCaption, k.sTitle);
        EXPECT_EQ(m_dialogs->shown[0].sFilter, k.sFilter);
        // Only the folder is stored, without the file name.
        EXPECT_EQ(C_TIni().ReadString("Parameters", k.sKey, ""), folder(k.sKey));
        // The next dialog of that key starts there.
        EXPECT_TRUE(fnShowOpenDialogBox(c, k.iKind, sFile));
        EXPECT_EQ(m_dialogs->shown[1].sFolder, folder(k.sKey));
    }
    EXPECT_TRUE(m_dialogs->messages.isEmpty()) << m_dialogs->messages.join(" | ").toStdString();
}

TEST_F(FileDialogs, UnknownKindsSaySoAndStillOpen)
{
    m_dialogs->fileName = folder("x") + "layout.mjl";
    QString sFile;
    EXPECT_TRUE(fnShowOpenDialogBox(c, 99, sFile));
    fnShowSaveDialogBox(c, 99, "name", sFile);
    // Only the first two messages are compared, so others may follow them.
    EXPECT_EQ(m_dialogs->messages.mid(0, 2), (QStringList{"ODB - Error SH1", "SDB - Error ST1"}));
    EXPECT_EQ(m_dialogs->shown.size(), 2u);
}

TEST_F(FileDialogs, SaveProposesTheGivenNameWithItsExtensionAndExportsOnlyTheName)
{
    m_dialogs->fileName = folder("out") + "Turtle.mjl";
    QString sFile;
    EXPECT_TRUE(fnShowSaveDialogBox(c, 4, "Turtle", sFile));
    EXPECT_EQ(sFile, m_dialogs->fileName);
    ASSERT_EQ(m_dialogs->shown.size(), 1u);
    EXPECT_EQ(m_dialogs->shown[0].sCaption, "Export Layout");
    // The proposed name travels in the folder argument, as a path ending in the name with .mjl
    // added.
    EXPECT_TRUE(m_dialogs->shown[0].sFolder.endsWith("/Turtle.mjl")) << m_dialogs->shown[0].sFolder.toStdString();
    // Export hands the name back; the layout manager copies the file.
    EXPECT_FALSE(fnFileExists(sFile));
    // The same key as the layout import, kind 7, so exporting a layout also sets where the next
    // import starts.
    EXPECT_EQ(C_TIni().ReadString("Parameters", "Dir_Save", ""), folder("out"));
}

} // namespace
