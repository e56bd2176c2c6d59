/*
 * Builds the search page, puts it into the main window and connects it to the window's hooks: page
 * switching, the activity stopwatch, the opening steps, the server settings and the saving of the
 * layout. Column widths are read from the layout store once, here, and a saver pushed onto
 * yerlesimKaydet writes all akKolonSayisi widths back whenever the window saves its layout.
 */
#include "catalog/KatalogBaglantisi.h"

#include "app/YerlesimDeposu.h"
#include "app/frmListeMain.h"
#include "catalog/AramaKolonlari.h"
#include "catalog/AramaSayfasi.h"

#include <QTableView>

namespace kv {

namespace {

// "hh:nn:ss" of the activity stopwatch (hours may run past two digits) as seconds.
qint64 saniyeOlarak(const QString& metin)
{
    // Anything but three colon-separated parts gives 0, and a part that is not a number reads 0
    // through toLongLong; "125:03:10" gives 125*3600 + 3*60 + 10 = 450190.
    const QStringList p = metin.split(QLatin1Char(':'));
    if (p.size() != 3)
        return 0;
    return p.at(0).toLongLong() * 3600 + p.at(1).toLongLong() * 60 + p.at(2).toLongLong();
}

const QString genislikAnahtari = QStringLiteral("grdArama/genislikler");

} // namespace

TAramaSayfasi* katalogSayfasiniKur(TfrmListeMain& pencere, TSirketBaglanti& db)
{
    auto* sayfa = new TAramaSayfasi(db, pencere.programUser(), pencere.properties());
    pencere.sayfayaYerlestir(QStringLiteral("tabArama"), sayfa);
    TfrmListeMain* w = &pencere;
    sayfa->SayfayiEtkinlestir = [w] { w->sayfaGoster(QStringLiteral("tabArama")); };
    sayfa->SayfaEtkinMi = [w] { return w->aktifSayfa() == QLatin1String("tabArama"); };
    sayfa->setAktifSaniye([w] { return saniyeOlarak(w->aktifSure()); });
    // F3, Ctrl+F and F12 work from every page.
    pencere.addActions({sayfa->actTemizle(), sayfa->ackHizliAramaEylemi(), sayfa->ackIskonto()});

    pencere.acilis.markalariYukle = [sayfa] {
        sayfa->actTedarikciLoad();
        sayfa->actMarkaLoad();
    };
    pencere.acilis.kolonAyarlari = [sayfa] { sayfa->GetGridValues(); };
    pencere.ayarlarYuklendi.push_back([sayfa](const TSunucuAyarlari& s) {
        sayfa->setFiyatPaneliGorunur(s.fiyatSekmesiGoster);
        if (s.aramaPaneliDaralt)
            sayfa->setUstPanelYuksekligi(64);
    });

    // Column widths of the search grid live in the per-user layout store.
    const QList<int> genislik = pencere.yerlesim().genislikler(genislikAnahtari);
    // Only as many stored widths as the grid has columns are used, and a stored 0 or negative
    // width keeps the width the page set for itself.
    for (int i = 0; i < genislik.size() && i < akKolonSayisi; ++i)
        if (genislik.at(i) > 0)
            sayfa->grid()->setColumnWidth(i, genislik.at(i));
    pencere.yerlesimKaydet.push_back([sayfa](TYerlesimDeposu& depo) {
        QList<int> g;
        for (int i = 0; i < akKolonSayisi; ++i)
            g << sayfa->grid()->columnWidth(i);
        depo.setGenislikler(genislikAnahtari, g);
    });
    return sayfa;
}

} // namespace kv
