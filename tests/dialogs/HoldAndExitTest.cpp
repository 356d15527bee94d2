/*
 * Checks two modal questions: whether to hold a running game when the program is closed, and the
 * advice box that can be switched off. Both are called through functions that block until the
 * window is gone, so a ModalDriver gets its steps first and makes the clicks from inside the call.
 * The first returns whether the program may close, which depends on the button and on the result
 * of the hold callback. The second keeps its switch as a key in the settings file, and the tests
 * read that key back.
 */
#include "DialogFixture.h"
#include "TfrmJHoldAndExit.h"
#include "ModalDriver.h"
#include "TfrmMsgAdviceOKCancel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

using HoldAndExitTest = DialogFixture;

TfrmJHoldAndExit* holdForm(QWidget* w)
{
    auto* form = qobject_cast<TfrmJHoldAndExit*>(w);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A window of
    // another type is reported and comes back as null.
    EXPECT_NE(form, nullptr);
    return form;
}

TEST_F(HoldAndExitTest, ChoicesDecideWhetherTheProgramCloses)
{
    struct Case {
        const char* name;
        std::function<void(TfrmJHoldAndExit*)> choose;
        bool holdSucceeds;
        bool closes;
        int holds;
    };
    // The three values after the click are what the hold callback returns, whether the program may
    // close, and how often the callback must have run.
    const Case cases[] = {
        {"hold", [](TfrmJHoldAndExit* f) { f->btnSave->click(); }, true, true, 1},
        {"post a loss", [](TfrmJHoldAndExit* f) { f->btnOK->click(); }, true, true, 0},
        {"close box", [](TfrmJHoldAndExit* f) { f->close(); }, true, false, 0},
        {"escape", [](TfrmJHoldAndExit* f) { f->reject(); }, true, false, 0},
        // A game that could not be held keeps the program open.
        {"hold fails", [](TfrmJHoldAndExit* f) { f->btnSave->click(); }, false, false, 1},
    };
    for (const Case& c : cases) {
        int holds = 0;
        bool hiddenWhileHolding = false;
        QWidget* shown = nullptr;
        ModalDriver driver;
        driver.then([&](QWidget* w) {
            shown = w;
            c.choose(holdForm(w));
        });
        const bool closes = fnHoldAndExitShowForm(nullptr, [&] {
            ++holds;
            // Runs inside the blocking call, while the window still exists, so its state can be
            // read here. The window has to be hidden before the hold begins.
            hiddenWhileHolding = shown && !shown->isVisible();
            return c.holdSucceeds;
        });
        EXPECT_EQ(closes, c.closes) << c.name;
        EXPECT_EQ(holds, c.holds) << c.name;
        // Without a hold the callback never ran, and the flag says nothing.
        if (c.holds) {
            EXPECT_TRUE(hiddenWhileHolding) << c.name;
        }
    }
}

TEST_F(HoldAndExitTest, HoldIsTheDefaultButton)
{
    TfrmJHoldAndExit form({});
    EXPECT_TRUE(form.btnSave->isDefault());
    EXPECT_EQ(form.windowTitle(), "Tessaline");
    // True before any button has been used.
    EXPECT_TRUE(form.m_bCancelClick);
}

class AdviceTest : public DialogFixture {
protected:
    // Shows the shuffle advice and answers it; the result and whether the box showed.
    std::pair<bool, bool> ask(bool showCancel, const std::function<void(TfrmMsgAdviceOKCancel*)>& answer)
    {
        bool shown = false;
        bool result = false;
        {
            ModalDriver driver;
            // Without an answer no step is queued: shown stays false, and a box that opens after
            // all is counted by unexpected().
            if (answer)
                driver.then([&](QWidget* w) {
                    auto* box = qobject_cast<TfrmMsgAdviceOKCancel*>(w);
                    ASSERT_NE(box, nullptr);
                    shown = true;
                    answer(box);
                });
            result = fnMsgAdviceOKCancel("Advice.", "Msg_info_Shuffle", iniFile(), showCancel);
            EXPECT_EQ(driver.unexpected(), 0);
        }
        return {result, shown};
    }
    static QString key() { return setting("Show_Confirmations", "Msg_info_Shuffle"); }
};

TEST_F(AdviceTest, AnswersAndTheSwitch)
{
    // OK without the tick: true, nothing written.
    EXPECT_EQ(ask(true, [](TfrmMsgAdviceOKCancel* b) { b->btnOK->click(); }), std::make_pair(true, true));
    EXPECT_EQ(key(), "<none>");
    // Cancel and the close box: false.
    EXPECT_EQ(ask(true, [](TfrmMsgAdviceOKCancel* b) { b->btnCancel->click(); }), std::make_pair(false, true));
    EXPECT_EQ(ask(true, [](TfrmMsgAdviceOKCancel* b) { b->close(); }), std::make_pair(false, true));
    EXPECT_EQ(key(), "<none>");
    // The tick with Cancel switches the advice off and still answers false...
    EXPECT_EQ(ask(true,
                  [](TfrmMsgAdviceOKCancel* b) {
                      b->chkNotDisplay->setChecked(true);
                      b->btnCancel->click();
                  }),
              std::make_pair(false, true));
    EXPECT_EQ(key(), "N");
    // ...and every later call answers true at once.
    EXPECT_EQ(ask(true, {}), std::make_pair(true, false));
}

TEST_F(AdviceTest, OnlyAnUpperCaseNSwitchesItOff)
{
    // The comparison minds the case, so n and Y both still bring up the box.
    setSetting("Show_Confirmations", "Msg_info_Shuffle", "n");
    EXPECT_EQ(ask(true, [](TfrmMsgAdviceOKCancel* b) { b->btnOK->click(); }), std::make_pair(true, true));
    setSetting("Show_Confirmations", "Msg_info_Shuffle", "Y");
    EXPECT_EQ(ask(true, [](TfrmMsgAdviceOKCancel* b) { b->btnOK->click(); }), std::make_pair(true, true));
}

TEST_F(AdviceTest, WithoutCancelOKSitsInTheMiddle)
{
    TfrmMsgAdviceOKCancel box("Advice.", false);
    // Shown first, so that the layout has placed the buttons before a position is read.
    box.show();
    EXPECT_FALSE(box.btnCancel->isVisible());
    const int centre = box.btnOK->geometry().center().x();
    // The two pixels allow for rounding when a width is halved.
    EXPECT_NEAR(centre, box.width() / 2, 2);
    EXPECT_EQ(box.windowTitle(), "Information");
    EXPECT_EQ(box.lblMessage->text(), "Advice.");
}

TEST_F(AdviceTest, WithoutASettingsFileItAsksAndRemembersNothing)
{
    bool shown = false;
    ModalDriver driver;
    driver.then([&](QWidget* w) {
        shown = true;
        auto* box = qobject_cast<TfrmMsgAdviceOKCancel*>(w);
        box->chkNotDisplay->setChecked(true);
        box->btnOK->click();
    });
    // OK answers true with the tick set, although there is no file to keep the switch in.
    EXPECT_TRUE(fnMsgAdviceOKCancel("Advice.", "Msg_info_Shuffle", QString(), true));
    EXPECT_TRUE(shown);
}

} // namespace
