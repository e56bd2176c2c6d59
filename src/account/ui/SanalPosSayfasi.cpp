/*
 * Shows the virtual POS payment page either in an embedded web view or in the system browser,
 * chosen from PosExternal at each opening. Every showing of the widget asks for a direct payment
 * number and builds the payment address from SanalPosUrl. siparisOdemesi opens an address it is
 * given and sets a one-shot mark so that the showing that follows makes no request of its own.
 * "Sayfayı Yenile" loads the customer's entry page, always in the embedded view.
 */
#include "account/ui/SanalPosSayfasi.h"

#include "account/OdemeSayfasi.h"
#include "core/Kurulum.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "widgets/WebGorunumu.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TSanalPosSayfasi::TSanalPosSayfasi(TSirketBaglanti& db, TOturum& oturum, QWidget* parent)
    : QWidget(parent), m_db(db), m_oturum(oturum)
{
    setObjectName(QStringLiteral("SanalPosSayfasi"));
    m_duzen = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    m_yenile = new QPushButton(tr("Sayfayı Yenile"), this);
    m_yenile->setObjectName(QStringLiteral("btnSayfayiYenile"));
    ust->addWidget(m_yenile);
    ust->addStretch();
    m_duzen->addLayout(ust);
    m_disMesaj = new QLabel(tr("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), this);
    m_disMesaj->setObjectName(QStringLiteral("lblTarayici"));
    m_disMesaj->setAlignment(Qt::AlignCenter);
    m_disMesaj->hide();
    m_duzen->addWidget(m_disMesaj, 1);
    connect(m_yenile, &QPushButton::clicked, this, &TSanalPosSayfasi::yenile);

    // The embedded view is made on the first internal load and reused after; while m_gorunum is
    // null the cast gives null, so the first call creates it and adds it under the message label.
    icYukle = [this](const QUrl& adres) {
        auto* v = qobject_cast<TWebGorunumu*>(m_gorunum);
        if (!v) {
            v = new TWebGorunumu(QStringLiteral("wbSanalPos"), this);
            m_gorunum = v;
            m_duzen->addWidget(v, 1);
        }
        v->yukle(adres);
    };
    disAc = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
}

void TSanalPosSayfasi::ac(const QUrl& adres)
{
    // PosExternal is read on every opening, so a changed setting applies to the next one; in
    // external mode the waiting message shows and the refresh button hides.
    const bool dis = m_oturum.properties().PosExternal;
    m_disMesaj->setVisible(dis);
    m_yenile->setVisible(!dis);
    if (dis)
        disAc(adres);
    else
        icYukle(adres);
}

void TSanalPosSayfasi::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // A mark left by siparisOdemesi uses up this showing: it is cleared and no payment request is
    // made.
    if (m_isaret) {
        m_isaret = false;
        return;
    }
    const QVariant no = direkOdemeIstegi(m_db, m_oturum.user());
    const std::optional<QUrl> adres = odemeAdresi(m_oturum.properties().SanalPosUrl, no);
    if (!adres) {
        MesajGoster(tr("Ödeme sayfası açılamadı: ödeme numarası ya da sanal pos adresi geçersiz."), mtDikkat);
        return;
    }
    ac(*adres);
}

bool TSanalPosSayfasi::siparisOdemesi(const QUrl& adres)
{
    if (!odemeAdresiGecerliMi(adres)) {
        MesajGoster(tr("Ödeme sayfası açılamadı: sanal pos adresi geçersiz."), mtDikkat);
        return false;
    }
    // Already on screen: no showing follows that would clear the mark.
    m_isaret = !isVisible();
    ac(adres);
    return true;
}

void TSanalPosSayfasi::yenile()
{
    const std::optional<QUrl> adres = girisAdresi(m_oturum.properties().SanalPosUrl,
                                                  m_oturum.kurulum().programAnahtari(), m_oturum.user().CariKodu);
    if (!adres) {
        MesajGoster(tr("Ödeme sayfası açılamadı: sanal pos adresi geçersiz."), mtDikkat);
        return;
    }
    // Refresh goes to the embedded view even in external mode, where its button is hidden.
    icYukle(*adres);
}

} // namespace kv
