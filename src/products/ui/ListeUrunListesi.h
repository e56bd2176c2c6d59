#pragma once

#include "core/Servisler.h"
#include "widgets/ListeSayfasi.h"

namespace kv {

// A list page whose rows carry stok_kodu and stok_adi, as the list the picture window steps
// through: stepping moves the page's current row.
class TListeUrunListesi : public IUrunListesi
{
public:
    explicit TListeUrunListesi(TListeSayfasi* liste) : m_liste(liste) {}
    int satirSayisi() const override { return m_liste->model()->rowCount(); }
    int cariSatir() const override { return m_liste->cariSatir(); }
    void setCariSatir(int satir) override { m_liste->setCariSatir(satir); }
    QString stokKodu(int satir) const override { return m_liste->model()->metin(satir, QStringLiteral("stok_kodu")); }
    QString stokAdi(int satir) const override { return m_liste->model()->metin(satir, QStringLiteral("stok_adi")); }

private:
    TListeSayfasi* m_liste;
};

} // namespace kv
