// The flow picker's hand-off file "qxvgl.dat": the catalogue the menu command writes for the cover-flow
// view. It opens on any readable file; every group shows only games the file (or the custom-layout
// index) lists, each once, and a choice handed back is one of them.
#include "C_SelectGameItems.h"
#include "FuzzSupport.h"
#include "FuzzWindows.h"
#include "Jong_GameCatalogueLines.h"
#include "TSelectGameFlow.h"
#include "TfrmSelectImageFlow.h"

#include <QListWidget>
#include <QPushButton>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::fnStartWindows();
    fuzz::fnWriteInput(QStringLiteral("qxvgl.dat"), fuzz::fnBytes(data, size));
    TSelectGameFlow flow(fuzz::fnDataFolder(), fuzz::fnPreviewFolder(), QStringLiteral("Ann"), QStringLiteral("00000"));
    FUZZ_CHECK(flow.Error().isEmpty());
    TfrmSelectImageFlow& form = *flow.frmSelectImageFlow;

    QSet<QString> listed;
    for (int i = 0; i < form.fSelImageList.Count(); ++i)
        listed.insert(form.fSelImageList.Code.at(i));
    FUZZ_CHECK(listed.size() == form.fSelImageList.Count());
    auto checkShown = [&] {
        QSet<QString> shown;
        for (const QString& sCode : form.fImagesDisplayed) {
            FUZZ_CHECK(listed.contains(sCode));
            FUZZ_CHECK(!shown.contains(sCode));
            shown.insert(sCode);
        }
    };
    checkShown();
    for (int row = 0; row < form.lbGroups->count(); ++row) {
        form.lbGroups->setCurrentRow(row);
        checkShown();
    }
    if (!form.fImagesDisplayed.isEmpty()) {
        form.fImageSelected = form.fImagesDisplayed.constFirst();
        form.btnOK->click();
        FUZZ_CHECK(flow.fBtnOKClicked && listed.contains(form.fImageSelected));
    }
    return 0;
}
