#pragma once

#include "core/Servisler.h"
#include "widgets/Kabuk.h"

#include <QObject>

namespace kv {

class TAramaSayfasi;

// The catalogue search as a feature of the shell: the search page with the customer-name bar
// in tabArama, its keys, its steps of the first showing, the server switches it follows, the
// widths of its columns in the layout store, and the search repeated after a quiet reconnect.
class TKatalogModulu : public QObject, public IModul, public IUrunServisi
{
    Q_OBJECT
public:
    void kur(IKabuk& kabuk) override;
    TAramaSayfasi* sayfa() const { return m_sayfa; }

    // IUrunServisi
    void urunGoster(const QString& stokKodu) override;
    void muadilAra(const QString& muadilKod) override;
    void tamamlayiciAra(const QString& kodListesi) override;

private:
    // The grid's doors to equivalents, complements, pictures and stock movements.
    void iliskiKomutlari();
    void filtreIleAra(const char* alan, const QString& deger);

    IKabuk* m_kabuk = nullptr;
    TAramaSayfasi* m_sayfa = nullptr;
};

} // namespace kv
