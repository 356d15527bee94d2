// The bookmark: one position of the running game kept in the data folder, to go back to as often as
// the player likes until another game starts.
#include "C_App_Config.h"
#include "C_TMessages.h"
#include "Jong_Constants.h"
#include "TMahJong_interface.h"

namespace {
constexpr int kSaveBookmark = 5;
} // namespace

QString TMahJong_interface::fnBookmarkFileName()
{
    const TApplication_Config* config = fnAppConfig();
    return config ? config->m_sDataFolder + QStringLiteral("stat_b01.dat") : QString();
}

bool TMahJong_interface::fnSaveBookMark()
{
    if (!m_bStartGame || fnIsBusy())
        return false;
    if (!fnMessageService().ConfirmWithSign(QStringLiteral("Insert bookmark?"), C_TMessageService::Sign::Information))
        return false;
    const QString sFile = fnBookmarkFileName();
    // The name is set only once the file holds this game: a file left by an earlier game must never
    // be gone to.
    if (sFile.isEmpty() || !fnSaveLayout(kSaveBookmark, sFile))
        return false;
    m_sBookMark_FileName = sFile;
    if (m_oUpdateGameMenus)
        m_oUpdateGameMenus();
    return true;
}

bool TMahJong_interface::fnGotoBookMark()
{
    if (!m_bStartGame || m_sBookMark_FileName.isEmpty() || fnIsBusy())
        return false;
    if (!fnMessageService().ConfirmWithSign(QStringLiteral("Go to bookmark?"), C_TMessageService::Sign::Information))
        return false;
    const TBusy busy(*this);
    // A bookmark that does not load leaves the running game as it was, lists included.
    const QStringList slUndo = m_slUndo;
    const QStringList slRedo = m_slRedo;
    m_slUndo.clear();
    m_slRedo.clear();
    fl_RemoveHover();
    if (!fnLoadLayout(kLoadBookmark, m_sBookMark_FileName, -1)) {
        m_slUndo = slUndo;
        m_slRedo = slRedo;
        return false;
    }
    fl_ClearSelection();
    m_bIsSuggestingMove = false;
    fnAfterLoadLayout(false);
    return true;
}
