// Saving from the layout editor: the completeness checks, the layout name dialog and the question
// about unsaved changes when the editor is left.
#include "C_TMessages.h"
#include "C_TScreen.h"
#include "TMahJong_interface.h"
#include "Util1.h"

// A layout is saved only after its tile counts, and for a memory game its levels, have passed;
// then a name is found and fnSaveLayout writes it. fnLayoutSaveAndExit runs the same path with
// bSaveAs false when the player wants the changes kept. A false result, from a failed check, a
// cancelled dialog or a failed save, travels back through it and keeps the editor open.
bool TMahJong_interface::fnShowFormSaveLayout(bool bSaveAs)
{
    const int iAdd = fnMustAddTileNum();
    const int iRemove = fnMustRemoveTileNum();
    if (iAdd != 0 || iRemove != 0) {
        // Only what can be done is offered: a layout short of its first tiles can only grow.
        auto tiles = [](int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" tile") : QStringLiteral(" tiles")); };
        QString sWay;
        // With 1 to add and 3 to remove the text reads "Add 1 tile or delete 3 tiles"; the two are
        // alternatives.
        if (iAdd != 0 && iRemove != 0)
            sWay = QStringLiteral("Add ") + tiles(iAdd) + QStringLiteral(" or delete ") + tiles(iRemove);
        else if (iAdd != 0)
            sWay = QStringLiteral("Add ") + tiles(iAdd);
        else
            sWay = QStringLiteral("Delete ") + tiles(iRemove);
        Util1::fnMsg(QStringLiteral("The layout is not completed. To finish the layout:") + QLatin1Char('\n') + sWay + QLatin1Char('.'));
        return false;
    }
    if (fnIsMemoryTypeGame() && !fnMemoryTypeLayoutLevelsOK())
        return false;

    bool bSaved = false;
    // A name of blanks counts as no name, so the dialog comes up even for a plain save.
    if (fnRTrim(m_sLayoutFileName).isEmpty() || bSaveAs) {
        QString sName = fnRTrim(m_sLayoutFileName).isEmpty() ? QStringLiteral("My Layout") : fnRTrim(m_sLayoutFileName);
        // sName goes in as the proposal and is read back as the player's choice. Without a dialog
        // callback the save ends like a cancelled one.
        if (!m_oShowFormLayoutSave || !m_oShowFormLayoutSave(sName)) {
            if (m_oUpdateCaption)
                m_oUpdateCaption();
            return false;
        }
        m_sLayoutFileName = sName;
    }
    if (!fnIsMemoryTypeGame() || fnMemoryTypeLayoutLevelsOK()) {
        const C_TScreenBusy busy;
        fl_Wait(200, false);
        bSaved = fnSaveLayout(1, QString());
    }
    if (m_oUpdateCaption)
        m_oUpdateCaption();
    return bSaved;
}

bool TMahJong_interface::fnLayoutSaveAndExit()
{
    // Outside the editor there is nothing to save, and true lets the caller go on.
    if (!m_bStartLayoutEditor)
        return true;
    if (!m_bLayoutSaved) {
        const auto answer = fnMessageService().Question(QStringLiteral("Do you want to save the changes you made to the Layout?"), true);
        if (answer == C_TMessageService::Answer::Yes) {
            if (!fnShowFormSaveLayout(false))
                return false;
        } else if (answer != C_TMessageService::Answer::No) {
            // Neither Yes nor No means stay: the editor and its unsaved changes are left as they
            // are. No falls through and leaves without saving.
            return false;
        }
    }
    fnUpdateAllForms();
    return fnEndLayoutEditor();
}
