/*
 * Builds and runs the About box. The constructor lays out a header with emblem, title and version
 * lines, then four rows of icon and link, then the OK button; clicking a link hands its address to
 * fnExecuteInternetCommand. event() waits for the first activation to play the box's sound through
 * the callback given at construction. The engine is kept by reference and read at that moment, so
 * it must outlive the box. fnAbout_ShowForm blocks until the box is closed.
 */
#include "TfrmJAbout.h"

#include "C_AppHooks.h"
#include "C_App_Config.h"
#include "C_InternetCommand.h"
#include "C_WebAddresses.h"
#include "Dlg_Icons.h"
#include "TDlgLinkLabel.h"
#include "C_ProgramInfo.h"
#include "TMahJong_Base.h"
#include "TGraphicsPack.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A missing configuration or a missing pack object counts as not installed.
bool graphicsPackInstalled()
{
    const TApplication_Config* config = fnAppConfig();
    return config && config->GraphicsPack && config->GraphicsPack->AreInstalled();
}

// The program's emblem: three stacked tiles.
QPixmap emblem(int size)
{
    // The pixmap holds twice the pixels in each direction: size 96 gives 192 by 192 pixels that
    // still take up 96 by 96 in the layout, which keeps the emblem sharp on dense screens.
    const qreal dpr = 2.0;
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined contents, so it must be cleared before the tiles are drawn over
    // it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 96-unit square; a size of 48 would draw them at half scale.
    p.scale(size / 96.0, size / 96.0);
    const QColor faces[] = {QColor(0x2a, 0x63, 0xc4), QColor(0x23, 0x8b, 0x45), QColor(0xbf, 0x2f, 0x27)};
    for (int i = 0; i < 3; ++i) {
        // Each tile lies 16 further right and 10 higher than the one before, with corners at (10,
        // 30), (26, 20) and (42, 10). Later tiles cover earlier ones, and within a tile the
        // shadow, the side and the face have to be drawn in that order. The lowest edge, 88 plus a
        // shadow offset of 4, still fits in 96.
        const QRectF body(10 + i * 16, 30 - i * 10, 44, 58);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawRoundedRect(body.translated(3, 4), 7, 7);
        p.setBrush(QColor(0xd8, 0xc9, 0xa8));
        p.drawRoundedRect(body.translated(4, 3), 7, 7);
        QLinearGradient ivory(body.topLeft(), body.bottomRight());
        ivory.setColorAt(0, QColor(0xff, 0xfd, 0xf6));
        ivory.setColorAt(1, QColor(0xee, 0xe6, 0xd2));
        p.setBrush(ivory);
        p.setPen(QPen(QColor(0xb8, 0xa8, 0x88), 1.2));
        p.drawRoundedRect(body, 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(faces[i]);
        p.drawEllipse(body.center(), 11, 11);
        p.setBrush(QColor(0xff, 0xfd, 0xf6));
        // The inner disc of radius 5 over the coloured one of 11 leaves a ring 6 units wide.
        p.drawEllipse(body.center(), 5, 5);
    }
    return pixmap;
}
}

TfrmJAbout::TfrmJAbout(const TMahJong_Base& engine, std::function<void(const QString&, bool)> playSound, QWidget* parent)
    : TDlgForm(parent, 560, 379), m_oEngine(engine), m_fnPlaySound(std::move(playSound))
{
    setWindowTitle(fnAppTransProgram(QStringLiteral("About [Program]")));

    auto* logo = new QLabel(this);
    logo->setPixmap(emblem(96));
    auto* title = new QLabel(fnAppTransProgram(QStringLiteral("[Program]")), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    title->setFont(big);
    lblVersion = new QLabel(fnProgramVersionLine(), this);
    lblGraphicsPack = new QLabel(fnGraphicsPackLine(graphicsPackInstalled()), this);
    QPalette muted = lblGraphicsPack->palette();
    muted.setColor(QPalette::WindowText, QColor(0x55, 0x5d, 0x66));
    lblGraphicsPack->setPalette(muted);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addStretch();
    heading->addWidget(title);
    heading->addWidget(lblVersion);
    heading->addWidget(lblGraphicsPack);
    heading->addStretch();
    auto* header = new QHBoxLayout;
    header->setSpacing(18);
    header->addWidget(logo);
    header->addLayout(heading, 1);

    const auto picture = [this](TDlgIcon icon) {
        auto* label = new QLabel(this);
        label->setPixmap(fnDlgPixmap(icon, 32));
        return label;
    };
    Image1 = picture(TDlgIcon::HomePage);
    Image2 = picture(TDlgIcon::Newsletter);
    Image3 = picture(TDlgIcon::Facebook);
    Image4 = picture(TDlgIcon::Twitter);
    lblWeb = new TDlgLinkLabel(fnWebHomePage(), this);
    lblNewsletter = new TDlgLinkLabel(QStringLiteral("Free Newsletter sign up"), this);
    lblFacebook = new TDlgLinkLabel(fnWebFacebook(), this);
    lblTwitter = new TDlgLinkLabel(fnWebTwitter(), this);

    auto* links = new QGridLayout;
    links->setHorizontalSpacing(12);
    links->setVerticalSpacing(8);
    links->setColumnStretch(1, 1);
    const std::pair<QLabel*, TDlgLinkLabel*> rows[] = {{Image1, lblWeb}, {Image2, lblNewsletter}, {Image3, lblFacebook}, {Image4, lblTwitter}};
    for (int row = 0; row < 4; ++row) {
        links->addWidget(rows[row].first, row, 0);
        links->addWidget(rows[row].second, row, 1);
    }
    auto* linkRow = new QHBoxLayout;
    // 114 is the emblem's width of 96 plus the header's spacing of 18, so the links start in line
    // with the title. Change it together with either of those.
    linkRow->addSpacing(114);
    linkRow->addLayout(links, 1);

    // For three of the links the visible text is itself the address. The newsletter link shows a
    // phrase instead, so its address is fetched separately.
    const auto open = [](const QString& address) { fnExecuteInternetCommand(QStringLiteral("HTTP"), address); };
    connect(lblWeb, &TDlgLinkLabel::clicked, this, [this, open] { open(lblWeb->text()); });
    connect(lblFacebook, &TDlgLinkLabel::clicked, this, [this, open] { open(lblFacebook->text()); });
    connect(lblTwitter, &TDlgLinkLabel::clicked, this, [this, open] { open(lblTwitter->text()); });
    connect(lblNewsletter, &TDlgLinkLabel::clicked, this, [open] { open(fnWebNewsletter()); });

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnOK->setMinimumWidth(90);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 16);
    layout->setSpacing(14);
    layout->addLayout(header);
    layout->addWidget(rule);
    layout->addLayout(linkRow);
    // Spare height goes in here, which keeps the OK button at the bottom edge.
    layout->addStretch();
    layout->addLayout(buttons);
}

QString TfrmJAbout::fnGraphicsPackLine(bool bInstalled)
{
    return bInstalled ? QStringLiteral("Graphics Pack installed: Yes") : QStringLiteral("Graphics Pack not installed.");
}

bool TfrmJAbout::event(QEvent* event)
{
    // The flag is cleared before the sound is started, so switching away and back does not play it
    // again. The event goes on to the base class in either case.
    if (event->type() == QEvent::WindowActivate && FFirstActivate) {
        FFirstActivate = false;
        // Calling an empty std::function throws, so a box made without a sound routine stays
        // silent.
        if (m_fnPlaySound)
            m_fnPlaySound(QStringLiteral("sound_about"), m_oEngine.m_bSounds_About);
    }
    return TDlgForm::event(event);
}

void fnAbout_ShowForm(const TMahJong_Base& engine, const std::function<void(const QString&, bool)>& playSound, QWidget* owner)
{
    TfrmJAbout box(engine, playSound, owner);
    box.exec();
}
