/*
 * Shows a customer's debt ageing report in a print preview, and refuses to start a second report
 * while one is still under way.
 */
#include "account/ui/HesapServisi.h"

#include "account/HesapRaporlari.h"
#include "account/HesapToplam.h"
#include "account/Yaslandirma.h"
#include "account/ui/frmRaporOnizleme.h"
#include "core/Notices.h"

#include <QCoreApplication>

namespace kv {

void THesapServisi::yaslandirmaRaporuGoster(const QString& cariKodu)
{
    const TCariToplam t = cariToplamOku(m_db, cariKodu);
    // The negated test also turns away a NaN balance, because NaN fails every comparison.
    if (!(t.acikBorc() > 0)) {
        MesajGoster(QCoreApplication::translate("THesap", "Borcunuz bulunmamaktadır.."), mtOlumlu);
        return;
    }
    yaslandirmaGoster(cariKodu, t.acikBorc());
}

bool THesapServisi::yaslandirmaGoster(const QString& cariKodu, double borc)
{
    if (m_calisiyor || !(borc > 0))
        return false;
    // The flag stays set through the modal preview below, so any call made from its event loop is
    // refused; TBitince clears it on every way out of this function.
    m_calisiyor = true;
    struct TBitince
    {
        bool& b;
        ~TBitince() { b = false; }
    } bitince{m_calisiyor};

    QString html;
    {
        TBeklemeGosterici bekle;
        html = yaslandirmaRaporuHtml(TYaslandirmaRaporu(m_db).hesapla(cariKodu, borc));
    }
    TfrmRaporOnizleme d(QCoreApplication::translate("THesap", "Borç Yaşlandırma Listesi"), html,
                        m_ustPencere ? m_ustPencere() : nullptr);
    d.exec();
    return true;
}

} // namespace kv
