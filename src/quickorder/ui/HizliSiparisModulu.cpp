/*
 * Sets the quick order up in the shell and opens it. kur adds a tools-bar button with Ctrl+Shift+H
 * and, on the search and basket pages that exist and have a layout, a strip with a button showing
 * that same key. ac opens the window modally, but only once a customer is chosen. kur must run
 * before ac, because ac reaches the session, the database and the main window through the stored
 * shell.
 */
#include "quickorder/ui/HizliSiparisModulu.h"

#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "quickorder/ui/frmHizliSiparis.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

namespace kv {

void THizliSiparisModulu::kur(IKabuk& kabuk)
{
    m_kabuk = &kabuk;
    // One key sequence serves as the shortcut of the tools-bar button and is written into the text
    // of the page buttons.
    const QKeySequence tus(Qt::CTRL | Qt::SHIFT | Qt::Key_H);

    TButonTanimi b;
    b.ad = QStringLiteral("btnHizliSiparis");
    b.yazi = tr("Hızlı Sipariş");
    b.ipucu = tr("Hızlı Sipariş");
    b.simge = kabuk.pencere()->style()->standardIcon(QStyle::SP_FileDialogListView);
    b.yer = TButonTanimi::AraclarCubugu;
    b.sira = 15;
    b.kisayol = tus;
    b.is = [this] { ac(); };
    kabuk.butonEkle(b);

    // A button under the search results and under the basket.
    const struct
    {
        const char* sayfa;
        const char* ad;
    } sayfalar[] = {{"tabArama", "btnHizliSiparisArama"}, {"tabSepet", "btnHizliSiparisSepet"}};
    for (const auto& s : sayfalar) {
        // A page that is absent, or has no layout to append to, simply gets no button.
        QWidget* tab = kabuk.sayfa(QLatin1String(s.sayfa));
        if (!tab || !tab->layout())
            continue;
        // The strip goes at the end of the page's layout, and its stretch pushes the button to the
        // right edge.
        auto* serit = new QWidget(tab);
        auto* l = new QHBoxLayout(serit);
        l->setContentsMargins(4, 0, 4, 2);
        l->addStretch(1);
        auto* btn = new QPushButton(
            tr("Hızlı Sipariş") + QStringLiteral(" (") + tus.toString(QKeySequence::NativeText) + QStringLiteral(")"), serit);
        btn->setObjectName(QLatin1String(s.ad));
        // The button is not made a default button, so Enter on the page does not open the window.
        btn->setAutoDefault(false);
        connect(btn, &QPushButton::clicked, this, [this] { ac(); });
        l->addWidget(btn);
        tab->layout()->addWidget(serit);
    }
}

void THizliSiparisModulu::ac()
{
    TOturum& o = m_kabuk->oturum();
    // Matching is done for the session's customer code, so without a logged-in customer the window
    // is not opened.
    if (!o.girisYapildi() || o.user().CariKodu.isEmpty()) {
        MesajGoster(tr("Önce bir müşteri seçiniz."), mtDikkat);
        return;
    }
    // The window lives on the stack and exec blocks until it closes, so each opening starts with
    // an empty list.
    TfrmHizliSiparis f(m_kabuk->db(), o.user(), o.servisler().sepet, o.ayar().EnFazlaMiktar, m_kabuk->pencere());
    f.exec();
}

} // namespace kv
