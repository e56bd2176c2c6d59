/*
 * Describes each lookup kind (its view, columns, returned field and sort field) and turns a
 * description plus per-column filter texts into a parameterised SELECT. RehberTanimi gives the
 * description. RehberSorgusu builds the statement from it, binds the filter values and appends an
 * optional restriction. RehberMetinleri builds one statement per kind for the preparation test.
 * Every FROM part ends in where 1=1, so each added condition can start with and.
 */
#include "signin/Rehber.h"

namespace kv {

// A kind missing from the switch gets a default TRehberTanim: empty table, no columns and a window
// width of 700.
TRehberTanim RehberTanimi(TRehberListType tur)
{
    TRehberTanim t;
    switch (tur) {
    case rbCari:
        t.baslik = QStringLiteral("Cari Rehber");
        t.TableName = QStringLiteral("tb_carisabit where 1=1");
        t.kolonlar = {{QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80},
                      {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200},
                      {QStringLiteral("tel1"), QStringLiteral("Telefon"), 80},
                      {QStringLiteral("fax"), QStringLiteral("Fax"), 80},
                      {QStringLiteral("il"), QStringLiteral("İl"), 80},
                      {QStringLiteral("ilce"), QStringLiteral("İlçe"), 80},
                      {QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 80}};
        t.ReturnField = QStringLiteral("cari_kod");
        t.SortField = QStringLiteral("cari_kod");
        t.FocusControlName = QStringLiteral("cari_isim");
        t.pencereGenisligi = 880;
        break;
    case rbStok:
        t.baslik = QStringLiteral("Stok Rehber");
        t.TableName = QStringLiteral("vw_liste where 1=1");
        t.kolonlar = {{QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80},
                      {QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200},
                      {QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80},
                      {QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80},
                      {QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80},
                      {QStringLiteral("MUADIL_GRUP"), QStringLiteral("Muadil Grup"), 80}};
        t.ReturnField = QStringLiteral("stok_kodu");
        t.SortField = QStringLiteral("stok_kodu");
        t.pencereGenisligi = 800;
        break;
    case rbPlsAcikSepet:
        t.baslik = QStringLiteral("Plasiyer Açık Sepet Rehberi");
        t.TableName = QStringLiteral("vw_pls_aciksepet where 1=1");
        t.kolonlar = {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 100},
                      {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 400}};
        t.ReturnField = QStringLiteral("cari_kodu");
        t.SortField = QStringLiteral("cari_kodu");
        t.pencereGenisligi = 700;
        break;
    case rbTumAcikSepet:
        t.baslik = QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi");
        t.TableName = QStringLiteral("vw_pls_aciksepet where 1=1");
        t.kolonlar = {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80},
                      {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300},
                      {QStringLiteral("plasiyer_kodu"), QStringLiteral("Plasiyer Kodu"), 80}};
        t.ReturnField = QStringLiteral("cari_kodu");
        t.SortField = QStringLiteral("plasiyer_kodu");
        t.pencereGenisligi = 700;
        break;
    case rbMusteriAcikSepet:
        t.baslik = QStringLiteral("Müşteri Açık Sepet Rehberi");
        t.TableName = QStringLiteral("vw_musteri_aciksepet where 1=1");
        t.kolonlar = {{QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80},
                      {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300}};
        t.ReturnField = QStringLiteral("cari_kodu");
        t.SortField = QStringLiteral("cari_kodu");
        t.pencereGenisligi = 600;
        break;
    case rbBekleyenSip:
        t.baslik = QStringLiteral("Bekleyen Sipariş Rehberi");
        t.TableName = QStringLiteral("VW_SIPARIS_TESLIM where 1=1");
        t.kolonlar = {{QStringLiteral("sipno"), QStringLiteral("Sipariş No"), 120},
                      {QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 100},
                      {QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 220},
                      {QStringLiteral("Tarih"), QStringLiteral("Tarih"), 100}};
        t.ReturnField = QStringLiteral("sipno");
        // SortField goes verbatim after ORDER BY, so it may carry a direction; newest orders come
        // first here.
        t.SortField = QStringLiteral("TARIH DESC");
        t.pencereGenisligi = 700;
        break;
    case rbMusteriSiparis:
        t.baslik = QStringLiteral("Müşteri Sipariş Rehberi");
        t.TableName = QStringLiteral("VW_MUSTERI_SIPARIS where 1=1");
        t.kolonlar = {{QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120},
                      {QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100},
                      {QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220},
                      {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100}};
        t.ReturnField = QStringLiteral("FATIRS_NO");
        t.SortField = QStringLiteral("TARIH DESC");
        t.FocusControlName = QStringLiteral("TARIH");
        t.pencereGenisligi = 700;
        break;
    }
    return t;
}

TRehberKisit TRehberKisit::plasiyerKodu(const QString& kod)
{
    // The condition has no leading space; RehberSorgusu puts it on its own line, so the newline
    // separates it from the text before it.
    return {{QStringLiteral("and plasiyer_kodu=:plasiyer_kodu")}, {{QStringLiteral("plasiyer_kodu"), kod}}};
}

QString HarfCevir(const QString& metin)
{
    QString out = metin;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case u'Ş': c = QChar(u'þ'); break;
        case u'ş': c = QChar(u'Þ'); break;
        case u'İ': c = QChar(u'Ý'); break;
        case u'ı': c = QChar(u'ý'); break;
        case u'Ğ': c = QChar(u'Ð'); break;
        case u'ğ': c = QChar(u'ð'); break;
        default: break;
        }
    }
    return out;
}

TRehberSorgu RehberSorgusu(const TRehberTanim& tanim, const QStringList& filtreler, const TRehberKisit& kisit)
{
    QStringList adlar;
    for (const TRehberKolon& k : tanim.kolonlar)
        adlar << k.ad;
    // Asks for kRehberSatirSiniri + 1 rows, i.e. top 1001, so the caller can tell the list was cut
    // at 1000.
    QStringList satirlar{QStringLiteral("select top %1 ").arg(kRehberSatirSiniri + 1) + adlar.join(QLatin1Char(',')) +
                         QStringLiteral(" from ") + tanim.TableName};
    TRehberSorgu s;
    for (int i = 0; i < tanim.kolonlar.size(); ++i) {
        // A missing filter text counts as empty, and texts beyond the column count are never read.
        const QString f = i < filtreler.size() ? filtreler.at(i) : QString();
        if (f.isEmpty())
            continue;
        // Parameters are numbered by the filters actually used, not by column: for rbCari, filters
        // {"", "ab", "", "c"} give cari_isim LIKE :f1 bound to %ab% and fax LIKE :f2 bound to %c%.
        const QString ad = QStringLiteral("f%1").arg(s.params.size() + 1);
        satirlar << QStringLiteral(" and ") + tanim.kolonlar.at(i).ad + QStringLiteral(" LIKE :") + ad;
        // The value is wrapped in % on both sides, so the text matches anywhere in the column.
        s.params.append({ad, QStringLiteral("%") + HarfCevir(f) + QStringLiteral("%")});
    }
    // Restriction lines are joined with no separator and placed after the filters with their own
    // values; their parameter names must not clash with f1, f2 and so on.
    const QString kisitMetni = kisit.satirlar.join(QString());
    if (!kisitMetni.isEmpty()) {
        satirlar << kisitMetni;
        s.params.append(kisit.params);
    }
    // An empty SortField adds no ORDER BY; every kind in the switch above sets one.
    if (!tanim.SortField.isEmpty())
        satirlar << QStringLiteral(" ORDER BY ") + tanim.SortField;
    s.sql = satirlar.join(QLatin1Char('\n'));
    return s;
}

TSqlMetinleri RehberMetinleri()
{
    TSqlMetinleri out;
    static const TRehberListType turler[] = {rbCari,        rbStok,        rbPlsAcikSepet,  rbTumAcikSepet,
                                             rbMusteriAcikSepet, rbBekleyenSip, rbMusteriSiparis};
    for (TRehberListType tur : turler) {
        const TRehberTanim t = RehberTanimi(tur);
        QStringList hepsi;
        for (int i = 0; i < t.kolonlar.size(); ++i)
            hepsi << QStringLiteral("x");
        // Every column gets the dummy filter x so that each LIKE line appears; only the
        // representative's open-basket kind gets the bound plasiyer restriction.
        const TRehberKisit kisit = tur == rbPlsAcikSepet ? TRehberKisit::plasiyerKodu(QStringLiteral("x"))
                                                         : TRehberKisit{};
        // Each entry is named from the window caption, for example "Rehber Stok Rehber".
        out.append({QStringLiteral("Rehber ") + t.baslik, RehberSorgusu(t, hepsi, kisit).sql});
    }
    return out;
}

} // namespace kv
