/*
 * Builds the common layout of the analysis tabs: optional month combos and a "Getir" button in a
 * top row, then a splitter holding the given grid beside a chart drawn from that grid's model. The
 * created widgets come back in TAnalizSekmesi, so callers can connect "Getir", read the months and
 * insert more controls into the top row. markaListesi makes the brand and sales grid these tabs
 * hold, with a summed footer and Excel export.
 */
#include "account/ui/AnalizSekmesi.h"

#include "account/ui/GridGrafigi.h"
#include "widgets/ListeSayfasi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace kv {

namespace {

// All analysis pages share the "TPlasiyerSayfasi" translation context.
QString ceviri(const char* s) { return QCoreApplication::translate("TPlasiyerSayfasi", s); }

QComboBox* aylar(const QString& ad, int secili, QWidget* ust)
{
    // Item data runs 1 to 12 and the index is the month minus one, so secili must be 1 to 12: 12
    // selects index 11.
    static const char* adlar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                  "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    for (int i = 0; i < 12; ++i)
        c->addItem(ceviri(adlar[i]), i + 1);
    c->setCurrentIndex(secili - 1);
    return c;
}

} // namespace

TAnalizSekmesi analizSekmesi(const QString& onek, TListeSayfasi* liste, const QString& kategori, const QString& deger,
                             QWidget* ust, bool aylarla)
{
    TAnalizSekmesi s;
    s.sayfa = new QWidget(ust);
    auto* duzen = new QVBoxLayout(s.sayfa);
    // The top row has no parent until it is added to duzen below; it is returned so callers can
    // insert widgets at its front.
    s.ust = new QHBoxLayout;
    if (aylarla) {
        s.bas = aylar(QStringLiteral("cmb") + onek + QStringLiteral("Baslangic"), 1, s.sayfa);
        s.bit = aylar(QStringLiteral("cmb") + onek + QStringLiteral("Bitis"), 12, s.sayfa);
        s.ust->addWidget(new QLabel(ceviri("Başlangıç"), s.sayfa));
        s.ust->addWidget(s.bas);
        s.ust->addWidget(new QLabel(ceviri("Bitiş"), s.sayfa));
        s.ust->addWidget(s.bit);
    }
    s.getir = new QPushButton(ceviri("Getir"), s.sayfa);
    s.getir->setObjectName(QStringLiteral("btn") + onek + QStringLiteral("Getir"));
    s.ust->addWidget(s.getir);
    s.ust->addStretch();
    duzen->addLayout(s.ust);
    auto* bolme = new QSplitter(s.sayfa);
    // Reparents the grid into the splitter, whatever parent it was created with.
    liste->setParent(bolme);
    bolme->addWidget(liste);
    // The chart reads the grid's own model by category and value column names, so both show the
    // same rows.
    s.grafik = new TGridGrafigi(QStringLiteral("chart") + onek, liste->model(), kategori, deger, bolme);
    bolme->addWidget(s.grafik);
    // Stretch 1 gives the splitter all height left below the top row.
    duzen->addWidget(bolme, 1);
    return s;
}

TListeSayfasi* markaListesi(const QString& ad, QWidget* ust)
{
    auto* l = new TListeSayfasi(ad,
                                {{QStringLiteral("marka"), ceviri("MARKA"), TBicim::Metin, 0, 160},
                                 {QStringLiteral("satis_tutari"), ceviri("SATIŞ TUTARI"), TBicim::Ondalik, 2, 130}},
                                ust);
    // Only the sales amount is summed in the footer.
    l->setToplamAlanlari({QStringLiteral("satis_tutari")});
    l->setExcelAktarim(ceviri("Marka Satış Analizi"));
    return l;
}

} // namespace kv
