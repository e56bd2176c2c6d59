/*
 * Shows the catalogue list beside a web view. Selecting a row checks its address through
 * TUrunListeleri::katalogAdresi and opens it either in the embedded view or in the system's
 * browser, as chosen at construction. The two openers are the function members icYukle and disAc,
 * assigned in the constructor.
 */
#include "products/ui/KatalogSayfasi.h"

#include "core/Notices.h"
#include "products/UrunListeleri.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/WebGorunumu.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTableView>

namespace kv {

TKatalogSayfasi::TKatalogSayfasi(TSirketBaglanti& db, bool tarayicida, QWidget* parent)
    : QWidget(parent), m_db(db), m_tarayicida(tarayicida)
{
    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    auto* bolucu = new QSplitter(this);
    d->addWidget(bolucu);
    // The address column is loaded with the list so katalogAc can read it from the model by name.
    m_liste = new TListeSayfasi(QStringLiteral("grdKataloglar"),
                                {{QStringLiteral("katalogisim"), tr("Katalog Adresleri"), TBicim::Metin, 0, 240, true},
                                 {QStringLiteral("katalogadres"), QStringLiteral("katalogadres"), TBicim::Metin, 0, 0, false}},
                                bolucu);
    m_web = new TWebGorunumu(QStringLiteral("wbKatalog"), bolucu);
    m_web->setObjectName(QStringLiteral("pnlKatalogWeb"));
    bolucu->addWidget(m_liste);
    bolucu->addWidget(m_web);
    bolucu->setStretchFactor(1, 1);
    bolucu->setSizes({260, 700});
    connect(m_liste, &TListeSayfasi::satirSecildi, this, [this] { katalogAc(); });

    // Assigned after m_web exists, since icYukle uses it.
    icYukle = [this](const QUrl& adres) { m_web->yukle(adres); };
    disAc = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
}

void TKatalogSayfasi::yukle()
{
    m_liste->yukle(TUrunListeleri::kataloglar(m_db));
}

bool TKatalogSayfasi::katalogAc()
{
    const int r = m_liste->cariSatir();
    // With no selected row nothing opens and false is returned.
    if (r < 0)
        return false;
    const QString adres = m_liste->model()->metin(r, QStringLiteral("katalogadres"));
    const std::optional<QUrl> url = TUrunListeleri::katalogAdresi(adres);
    if (!url) {
        // An invalid address is reported with its text and is not opened in either place.
        MesajGoster(tr("Katalog adresi geçersiz, açılmadı: %1").arg(adres), mtDikkat);
        return false;
    }
    if (m_tarayicida)
        disAc(*url);
    else
        icYukle(*url);
    return true;
}

} // namespace kv
