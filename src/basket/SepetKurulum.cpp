/*
 * Wires the basket page into the main window: fills a missing login check from the window's
 * GirisYapildi, places the page in tabSepet, adds its shortcuts to the window, and gives the
 * window callbacks for the close question, the overdue warning and the due-date calculator button.
 */
#include "basket/SepetKurulum.h"

#include "app/frmListeMain.h"
#include "basket/SepetSayfasi.h"
#include "basket/frmVade.h"

#include <QAction>

namespace kv {

TSepetSayfasi* sepetiKur(TfrmListeMain& anaPencere, const TSepetOrtami& ortam)
{
    TSepetOrtami o = ortam;
    TfrmListeMain* pencere = &anaPencere;
    if (!o.girisYapildi)
        o.girisYapildi = [pencere] { return pencere->GirisYapildi; };
    auto* sayfa = new TSepetSayfasi(o);
    anaPencere.sayfayaYerlestir(QStringLiteral("tabSepet"), sayfa);
    // The shortcuts work from every page.
    for (QAction* a : sayfa->kisayollar())
        anaPencere.addAction(a);
    anaPencere.sepetDoluMu = [sayfa] { return sayfa->sepetteSatirVarMi(); };
    anaPencere.acilis.vadeUyarisi = [sayfa] { sayfa->VadeKontrol(); };
    anaPencere.setButonIsi(QStringLiteral("btnVade"), [pencere] {
        TFrmVade f(pencere);
        f.exec();
    });
    return sayfa;
}

} // namespace kv
