#include "products/ui/UrunModulu.h"

#include "products/ui/UrunIliskiServisi.h"

#include <QStyle>
#include <QWidget>

namespace kv {

void TUrunModulu::kur(IKabuk& kabuk)
{
    QStyle* stil = kabuk.pencere()->style();

    TSayfaTanimi stok;
    stok.buton = QStringLiteral("btnStok");
    stok.sayfa = QStringLiteral("tabStok");
    stok.yazi = tr("Stok");
    stok.simge = stil->standardIcon(QStyle::SP_DirIcon);
    stok.sira = 40;
    kabuk.sayfaEkle(stok);

    TSayfaTanimi katalog;
    katalog.buton = QStringLiteral("btnKatalog");
    katalog.sayfa = QStringLiteral("tabKatalog");
    katalog.yazi = tr("Kataloglar");
    katalog.simge = stil->standardIcon(QStyle::SP_FileDialogListView);
    katalog.sira = 60;
    kabuk.sayfaEkle(katalog);

    TButonTanimi denetle;
    denetle.ad = QStringLiteral("btnTakipDenetle");
    denetle.ipucu = tr("Takip Listesi Denetle");
    denetle.simge = stil->standardIcon(QStyle::SP_BrowserReload);
    denetle.yer = TButonTanimi::YardimCubugu;
    denetle.sira = 40;
    kabuk.butonEkle(denetle);

    TZamanlayiciTanimi takip;
    takip.ad = QStringLiteral("tmrTakipListesi");
    takip.aralik = 3600000;
    takip.acilistaBasla = true;
    kabuk.zamanlayiciEkle(takip);

    // Equivalents, complements, pictures and stock movements.
    (new TUrunIliskiServisi(kabuk, this))->kur();
}

} // namespace kv
