// The layout export and import file (".mjl") through the layout manager's Import and Export buttons,
// over a catalogue that already holds a layout. A refused file changes no layout and no index; a
// file taken becomes a layout the engine loads, and that layout exported and imported again is the
// same layout.
#include "C_Files.h"
#include "C_TMessages.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "TMahJong_interface.h"
#include "TfrmJLayoutManager.h"

#include <QDirIterator>
#include <QMap>
#include <QToolButton>

#include <memory>

namespace {

// Answers the file dialogs with the names set; every question is answered No.
class TFileAnswers final : public C_TMessageService {
public:
    QString sOpen;
    QString sSave;
    void Information(const QString&) override {}
    void Plain(const QString&) override {}
    Answer Question(const QString&, bool withCancel) override { return withCancel ? Answer::Cancel : Answer::No; }
    bool Confirm(const QString&) override { return false; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return sOpen; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return sSave; }
};

// The custom-layout folder's files (index, counter, layouts) by path.
QMap<QString, QByteArray> catalogueFiles()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(TMahJong_Base().fnCustomGame_Folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, fnReadWholeFile(path));
    }
    return files;
}

// The catalogue the import meets: one layout of four tiles, "Castle".
void writeCatalogue()
{
    static QMap<QString, QByteArray> files;
    if (files.isEmpty()) {
        if (fuzz::fnSaveFourTileLayout(QStringLiteral("Castle")) < 0)
            fuzz::fnFail("the catalogue could not be written", __FILE__, __LINE__);
        files = catalogueFiles();
        return;
    }
    fuzz::fnClearDataFolder();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        fuzz::fnWriteInput(QDir(fuzz::fnDataFolder()).relativeFilePath(it.key()), it.value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    static const auto answers = std::make_shared<TFileAnswers>();
    fnSetMessageService(answers);
    fuzz::fnClearDataFolder();
    writeCatalogue();
    TMahJong_interface& jong = fuzz::fnEngine();
    answers->sOpen = fuzz::fnWriteInput(QStringLiteral("Outside/Fuzz Import.mjl"), fuzz::fnBytes(data, size));
    const QMap<QString, QByteArray> before = catalogueFiles();

    TfrmJLayoutManager form(jong);
    form.tbImport->click();
    const int iGame = jong.fnCustomGame_NameToNum(QStringLiteral("Fuzz Import"));
    if (iGame < 10000) {
        FUZZ_CHECK(catalogueFiles() == before);
        return 0;
    }
    const QByteArray imported = fnReadWholeFile(jong.fnCustomGame_FileName(iGame));
    {
        TMahJong_Base player;
        player.m_iScreenWidth = player.m_iWidthMaxCanvas = 1920;
        player.m_iScreenHeight = player.m_iHeightMaxCanvas = 1080;
        FUZZ_CHECK(player.fnLoadLayout(kStartNewGame, QString(), iGame));
    }

    answers->sSave = fuzz::fnDataFolder() + QStringLiteral("Outside/Fuzz Again.mjl");
    form.fnSelectName(QStringLiteral("Fuzz Import"));
    form.tbExport->click();
    FUZZ_CHECK(fnReadWholeFile(answers->sSave) == imported);
    answers->sOpen = answers->sSave;
    form.tbImport->click();
    const int iAgain = jong.fnCustomGame_NameToNum(QStringLiteral("Fuzz Again"));
    FUZZ_CHECK(iAgain >= 10000 && iAgain != iGame);
    FUZZ_CHECK(fnReadWholeFile(jong.fnCustomGame_FileName(iAgain)) == imported);
    return 0;
}
